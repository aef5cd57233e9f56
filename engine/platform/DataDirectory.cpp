#include "engine/platform/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

std::string HomeFolder(const Environment& environment) {
  if (std::optional<std::string> home = environment("HOME"); home && !home->empty()) return *home;
  // A service manager may start the game without HOME; the account database still knows.
  if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) return account->pw_dir;
  return ".";
}

}  // namespace

std::filesystem::path DataDirectory(std::optional<std::string> flag, const Environment& environment) {
  if (flag && !flag->empty()) return std::filesystem::path(*flag);
  // Relative values are to be ignored, as the base-directory convention says.
  if (std::optional<std::string> xdg = environment("XDG_DATA_HOME");
      xdg && !xdg->empty() && std::filesystem::path(*xdg).is_absolute()) {
    return std::filesystem::path(*xdg) / "larnwick";
  }
  return std::filesystem::path(HomeFolder(environment)) / ".local" / "share" / "larnwick";
}

}  // namespace engine
