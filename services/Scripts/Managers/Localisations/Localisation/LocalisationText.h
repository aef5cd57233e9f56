#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"
#include "engine/core/Task.h"

namespace pelko {

class PelkoSdk;

/// Puts the wording of its key, in the player's language, into the label on its
/// object once the services are ready.
class LocalisationText : public engine::Component {
 public:
  static void Describe(engine::Schema<LocalisationText>& s);

  void Start() override;

 private:
  engine::Task<> FillWhenServicesAreReady();

  std::string _key;
  engine::Ref<PelkoSdk> sdk;
};

}  // namespace pelko
