#pragma once

#include <chrono>
#include <string>
#include <type_traits>

#include "services/Scripts/SaveSystem/PlayerData.h"
#include "services/Scripts/SaveSystem/ServiceTypes.h"

namespace pelko {

/// The save service: stores the player's record under one preference key and reads
/// it back. The record type is always PlayerData.
class SaveSystem {
 public:
  explicit SaveSystem(Platform platform);
  virtual ~SaveSystem() = default;

  /// The stored record, or a new record with its defaults.
  template <class T>
  T Load() {
    static_assert(std::is_same_v<T, pelko::PlayerData>, "the save system stores PlayerData");
    return LoadPlayerData();
  }
  /// Stores `data`, replacing the stored text. `forcePushOnServer` has no effect.
  template <class T>
  void Save(const T& data, bool forcePushOnServer) {
    static_assert(std::is_same_v<T, pelko::PlayerData>, "the save system stores PlayerData");
    SavePlayerData(data, forcePushOnServer);
  }
  /// Prepares the service and loads its own copy of the record.
  virtual void Init() = 0;
  /// Erases every key of the preference store.
  virtual void ResetData() = 0;

  /// The copy loaded by Init; nothing reads it.
  pelko::PlayerData PlayerData;

 protected:
  virtual pelko::PlayerData LoadPlayerData() = 0;
  virtual void SavePlayerData(const pelko::PlayerData& data, bool forcePushOnServer) = 0;

  static constexpr const char* KEY_SAVE_GAMEPUSH = "save";
  std::string _keyLocalSave;
  static inline std::string _cloudStringData;
  bool _isCloudSaveAvailable = false;
  std::chrono::system_clock::time_point _lastSaveTime;
  std::chrono::seconds _timeForSave{0};

 private:
  std::string _keySaveTimeGamePush;
};

}  // namespace pelko
