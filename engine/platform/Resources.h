#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Log;

/// One text asset read from a resources folder.
struct ResourceText {
  /// The file name without its extension.
  std::string name;
  std::filesystem::path path;
  std::string text;
};

/// Loads assets by folder from the resources root (assets/Resources).
class Resources {
 public:
  /// `log` receives the errors of later loads and must outlive this object.
  Resources(std::filesystem::path resourcesRoot, Log& log);

  /// Every file directly in `folder` (relative to the root) whose name ends with
  /// `extension` (every file when it is empty), in byte-wise order of the file names.
  /// A missing folder gives an empty list; a file that cannot be read is logged as an
  /// error and skipped; a folder that is absolute or climbs out of the root ("..")
  /// is refused with an error and gives an empty list.
  std::vector<ResourceText> LoadAllText(const std::string& folder,
                                        const std::string& extension = ".json") const;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  Log& log_;
};

}  // namespace engine
