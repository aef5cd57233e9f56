/*
 * Keeps preferences in a map that mirrors one JSON file. The constructor loads the file once;
 * after that, reads are answered from the map alone, and each change rewrites the whole file from
 * it. File trouble goes to the log rather than to the caller, so a store can always be built and
 * used, if need be with nothing in it.
 */
#include "engine/platform/FilePreferenceStore.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "engine/platform/Files.h"

namespace engine {

FilePreferenceStore::FilePreferenceStore(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log) {
  Load();
}

std::string FilePreferenceStore::GetString(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void FilePreferenceStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  Save();
}

// Tells a stored empty text from a missing key, which GetString answers alike.
bool FilePreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void FilePreferenceStore::DeleteAll() {
  values_.clear();
  Save();
}

void FilePreferenceStore::Load() {
  std::error_code error;
  // A temporary file is only ever a write that did not reach its rename: the live
  // file still holds the last complete save.
  std::filesystem::remove(TemporaryPathFor(file_), error);

  if (!std::filesystem::exists(file_, error)) {
    // A file that is merely missing sets no error, so a first run starts empty without a log
    // entry.
    if (error) log_.Error("Preferences file " + file_.string() + " cannot be read: " + error.message());
    return;
  }
  FileReadResult read = ReadWholeFile(file_);
  if (!read.text) {
    log_.Error("Preferences file " + file_.string() + " cannot be read: " + read.error);
    return;
  }
  JsonParseResult parsed = ParseJson(*read.text);
  if (!parsed.ok()) return MoveAside("it is not valid JSON (" + parsed.error + ")");
  if (!parsed.value->IsObject()) {
    return MoveAside("its top level is " + std::string(JsonKindName(parsed.value->kind())) +
                     ", not an object");
  }
  // Filled separately and moved into values_ only once every member has proved to be a text; a bad
  // member halfway through therefore leaves the store empty, not partly loaded.
  std::map<std::string, std::string> values;
  for (const Json::Member& member : parsed.value->Members()) {
    if (!member.second.IsString()) {
      return MoveAside("the value of \"" + member.first + "\" is " +
                       std::string(JsonKindName(member.second.kind())) + ", not a text");
    }
    values[member.first] = member.second.AsString();
  }
  values_ = std::move(values);
}

void FilePreferenceStore::MoveAside(const std::string& problem) {
  std::filesystem::path aside = file_;
  aside += ".corrupt";
  std::error_code error;
  // Never overwrite an earlier bad file: it may be the only copy someone can recover.
  for (int n = 1; std::filesystem::exists(aside, error) && n < 1000; ++n) {
    // Start again from the plain name, or the suffixes would pile up. With ".corrupt" and
    // ".corrupt.1" taken, the loop ends on ".corrupt.2".
    aside = file_;
    aside += ".corrupt." + std::to_string(n);
  }
  std::filesystem::rename(file_, aside, error);
  std::string outcome =
      error ? "could not move it aside (" + error.message() + ")" : "kept as " + aside.string();
  log_.Error("Preferences file " + file_.string() + " is damaged: " + problem + "; " + outcome +
             "; starting with no saved preferences");
}

void FilePreferenceStore::Save() {
  Json object = Json::Object();
  // The map is ordered, so members are set in key order whatever the order of the changes.
  for (const auto& [key, value] : values_) object.Set(key, value);
  if (std::optional<std::string> failure = WriteFileAtomically(file_, DumpJson(object))) {
    log_.Error("Preferences file " + file_.string() + " was not saved: " + *failure);
  }
}

}  // namespace engine
