/*
 * Parses the arguments and hands over to RunGame: bad arguments print the error and usage to
 * stderr and exit with 2, --help exits with 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  auto options = larnwick::ParseOptions(arguments, error);
  if (!options) {
    std::fprintf(stderr, "larnwick: %s\n%s", error.c_str(), larnwick::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(larnwick::Usage().c_str(), stdout);
    return 0;
  }
  return larnwick::RunGame(*options);
}
