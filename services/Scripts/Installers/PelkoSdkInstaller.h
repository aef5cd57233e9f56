#pragma once

#include "engine/core/Installer.h"
#include "engine/core/Schema.h"
#include "services/Scripts/Managers/PelkoSdk.h"

namespace pelko {

/// Binds the scene's services facade for every injected PelkoSdk field.
class PelkoSdkInstaller : public engine::Installer {
 public:
  static void Describe(engine::Schema<PelkoSdkInstaller>& s) { s.Field("pelkoSdk", &PelkoSdkInstaller::pelkoSdk); }

  void InstallBindings() override;

 private:
  engine::Ref<PelkoSdk> pelkoSdk;
};

}  // namespace pelko
