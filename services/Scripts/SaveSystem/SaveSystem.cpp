/*
 * Names the local preference key and turns the cloud flag on for YANDEX_GAMES only.
 */
#include "services/Scripts/SaveSystem/SaveSystem.h"

namespace pelko {

SaveSystem::SaveSystem(Platform platform)
    : _keyLocalSave("saveLocal"),
      _isCloudSaveAvailable(platform == Platform::YANDEX_GAMES),
      _keySaveTimeGamePush("SAVE_TIME") {}

}  // namespace pelko
