/*
 * Binds the serialized `pelkoSdk` reference as an instance in the installer's container.
 */
#include "services/Scripts/Installers/PelkoSdkInstaller.h"

#include "engine/core/Container.h"

namespace pelko {

void PelkoSdkInstaller::InstallBindings() { container().BindInstance(pelkoSdk); }

ENGINE_COMPONENT(PelkoSdkInstaller);

}  // namespace pelko
