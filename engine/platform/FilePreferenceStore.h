#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/PreferenceStore.h"

namespace engine {

class Log;

/// A preference store kept in one JSON object file of texts. Every change is written
/// through at once and atomically, so a process killed at any instant leaves either
/// the old or the new file, never a half-written one.
class FilePreferenceStore : public PreferenceStore {
 public:
  /// Opens the store in `file`. A missing file is an empty store; a file that is not
  /// a JSON object of texts is logged as one error, moved aside (to `<file>.corrupt`,
  /// or `.corrupt.1`, ...) and the store starts empty; a leftover temporary file of an
  /// interrupted write is removed. `log` must outlive the store.
  FilePreferenceStore(std::filesystem::path file, Log& log);

  std::string GetString(const std::string& key) const override;
  /// Keeps the text in memory and writes the file; a failed write logs an error
  /// naming the file, keeps the new text in memory and leaves the old file intact.
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteAll() override;

  const std::filesystem::path& file() const { return file_; }

 private:
  void Load();
  void MoveAside(const std::string& problem);
  void Save();

  std::filesystem::path file_;
  Log& log_;
  std::map<std::string, std::string> values_;
};

}  // namespace engine
