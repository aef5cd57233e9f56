/*
 * Lists one folder below the root, keeps the files with the wanted ending, sorts them and reads
 * each into memory. Problems go to the log and not to the caller, who gets whatever could be
 * loaded. The folder name is checked before the disk is touched.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Judges the path by its text alone, so "a/../b" is refused too. A rooted path must be refused
// because joining it to root_ could replace the root.
bool StaysInsideRoot(const std::filesystem::path& folder) {
  if (folder.has_root_path()) return false;
  return std::none_of(folder.begin(), folder.end(),
                      [](const std::filesystem::path& part) { return part == ".."; });
}

bool EndsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() &&
         text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

}  // namespace

Resources::Resources(std::filesystem::path resourcesRoot, Log& log)
    : root_(std::move(resourcesRoot)), log_(log) {}

std::vector<ResourceText> Resources::LoadAllText(const std::string& folder,
                                                 const std::string& extension) const {
  std::vector<ResourceText> loaded;
  std::filesystem::path relative(folder);
  if (!StaysInsideRoot(relative)) {
    log_.Error("Resources: folder \"" + folder + "\" is outside the resources root " + root_.string());
    return loaded;
  }
  std::filesystem::path directory = root_ / relative;
  std::error_code error;
  if (!std::filesystem::exists(directory, error)) return loaded;
  if (!std::filesystem::is_directory(directory, error)) {
    log_.Error("Resources: " + directory.string() + " is not a folder");
    return loaded;
  }

  std::vector<std::filesystem::path> files;
  std::filesystem::directory_iterator it(directory, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::string name = it->path().filename().string();
    if (!EndsWith(name, extension)) continue;
    std::error_code typeError;
    if (it->is_directory(typeError)) continue;
    files.push_back(it->path());
  }
  // A listing that breaks off is logged, but the files found up to then are still loaded.
  if (error) log_.Error("Resources: cannot list " + directory.string() + ": " + error.message());
  // Directory order is the file system's; the loader promises file-name order.
  std::sort(files.begin(), files.end(), [](const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.filename().string() < b.filename().string();
  });

  for (const std::filesystem::path& file : files) {
    FileReadResult read = ReadWholeFile(file);
    if (!read.text) {
      log_.Error("Resources: skipped " + file.string() + ": " + read.error);
      continue;
    }
    std::string name = file.filename().string();
    // EndsWith has already ensured the name is long enough: "level.json" with ".json" shrinks from
    // 10 to 5 characters, "level".
    name.resize(name.size() - extension.size());
    // With no extension given, the resize removed nothing, so only the last suffix is dropped:
    // "a.b.txt" becomes "a.b".
    if (extension.empty()) name = file.stem().string();
    loaded.push_back({std::move(name), file, std::move(*read.text)});
  }
  return loaded;
}

}  // namespace engine
