/*
 * Keeps the player's record as one JSON text in a preference store. Loading fetches the text,
 * screens it and then reads it into a record; a text that fails the screening gives the defaults,
 * and one that fails the reading is first copied to a second key. Saving overwrites the main key
 * with the whole record.
 */
#include "services/Scripts/SaveSystem/SaveSystemWithData.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "engine/platform/PreferenceStore.h"

namespace pelko {

namespace {

bool IsWhiteSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Trim(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

SaveSystemWithData::SaveSystemWithData(Platform platform, engine::PreferenceStore& store, engine::Log& log)
    : SaveSystem(platform), store_(store), log_(log) {}

void SaveSystemWithData::Init() {
  log_.Info("INIT SAVESYSTEM WITH DATA");
  // Inside the class, PlayerData names the inherited member, so the type needs its namespace. Load
  // ends in the LoadPlayerData override below.
  PlayerData = Load<pelko::PlayerData>();
}

// This also erases the text kept under kUnreadableKey; the copy in PlayerData stays as it is.
void SaveSystemWithData::ResetData() { store_.DeleteAll(); }

pelko::PlayerData SaveSystemWithData::LoadPlayerData() { return LoadFromText(store_.GetString(_keyLocalSave)); }

pelko::PlayerData SaveSystemWithData::LoadFromText(const std::string& text) {
  if (!IsValidJson(text)) return pelko::PlayerData();
  try {
    return pelko::PlayerData::FromJson(text);
  } catch (const RecordReadError& e) {
    // A damaged record must neither stop the start-up nor be lost: keep the text
    // aside and carry on from the defaults.
    store_.SetString(kUnreadableKey, text);
    // The main key is left alone here, so each load repeats this until a save replaces the damaged
    // text.
    log_.Error(std::string("Load: the saved record cannot be read (") + e.what() + "); it is kept under \"" +
               kUnreadableKey + "\" and the defaults are used");
    return pelko::PlayerData();
  }
}

void SaveSystemWithData::SavePlayerData(const pelko::PlayerData& data, bool /*forcePushOnServer*/) {
  std::string json = data.ToJson();
  store_.SetString(_keyLocalSave, json);
  PushCloudCopy(json);
}

// There is no cloud storage on any build target.
void SaveSystemWithData::PushCloudCopy(const std::string& /*json*/) {}

bool SaveSystemWithData::IsValidJson(const std::string& text) const {
  std::string trimmed = Trim(text);
  if (trimmed.empty()) {
    log_.Warning("IsValidJson: false - IsNullOrWhiteSpace");
    return false;
  }
  bool object = trimmed.front() == '{' && trimmed.back() == '}';
  // An array root passes this check, but FromJson refuses it, so "[1]" ends up under
  // kUnreadableKey.
  bool array = trimmed.front() == '[' && trimmed.back() == ']';
  if (!object && !array) {
    log_.Warning("IsValidJson: false - json doesn't starts or ends with { or [ symbols");
    return false;
  }
  engine::JsonParseResult parsed = engine::ParseJson(trimmed);
  if (!parsed.value) {
    log_.Warning("IsValidJson: false - json cannot parse");
    return false;
  }
  // "{}" gives the defaults without being kept aside.
  if (parsed.value->IsObject() && parsed.value->Members().empty()) {
    log_.Warning("IsValidJson: false - json has no value or object");
    return false;
  }
  log_.Warning("IsValidJson: true");
  return true;
}

}  // namespace pelko
