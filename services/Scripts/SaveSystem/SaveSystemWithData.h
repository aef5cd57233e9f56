#pragma once

#include <string>

#include "services/Scripts/SaveSystem/SaveSystem.h"

namespace engine {
class Log;
class PreferenceStore;
}  // namespace engine

namespace pelko {

/// The save system over the device's preference store: the record is one JSON text
/// under "saveLocal", checked before it is read.
class SaveSystemWithData : public SaveSystem {
 public:
  /// Where a stored text that passes the check but cannot be read is kept, so that a
  /// damaged save is never lost when the next save writes a fresh record.
  static constexpr const char* kUnreadableKey = "saveLocal.unreadable";

  SaveSystemWithData(Platform platform, engine::PreferenceStore& store, engine::Log& log);

  void Init() override;
  void ResetData() override;

 protected:
  pelko::PlayerData LoadPlayerData() override;
  void SavePlayerData(const pelko::PlayerData& data, bool forcePushOnServer) override;

 private:
  /// Whether `text` is worth reading; logs exactly one warning line whatever the outcome.
  bool IsValidJson(const std::string& text) const;
  /// The check, then the read or the defaults (the same road for a cloud copy, which
  /// nothing hands in).
  pelko::PlayerData LoadFromText(const std::string& text);
  void PushCloudCopy(const std::string& json);

  engine::PreferenceStore& store_;
  engine::Log& log_;
};

}  // namespace pelko
