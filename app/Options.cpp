/*
 * Turns the argument list into an Options value in a single pass from left to right, stopping at
 * the first bad argument. Flags that take a value fetch it through one local helper that also
 * moves the loop forward, and numbers go through ParseNumber. Rules that involve two flags are
 * checked after the loop, as flags may come in any order. When a flag is repeated, the last value
 * stands.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>

namespace larnwick {

namespace {

// Accepts the text only if the whole of it is a number that fits T: "12" passes, while "12x", ""
// and " 12" fail. For an unsigned T, "-1" fails as well.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::string Usage() {
  return "usage: larnwick [--headless] [--frames N] [--fixed-dt S] [--data-dir DIR] [--lang en|ru]\n"
         "                [--seed N] [--script FILE] [--screenshot FILE] [--assets DIR]\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error) {
  Options options;
  options.assets = LARNWICK_ASSETS_DIR;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Returns the argument after the flag and steps i onto it, so the loop's own ++i then skips
    // it: for "--frames 10" at i = 0, i becomes 1 and the next flag is read at 2. At the end of
    // the list it sets the error itself and returns null.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= arguments.size()) {
        error = flag + " needs a value";
        return nullptr;
      }
      return &arguments[++i];
    };
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--frames") {
      const std::string* v = value();
      long frames = 0;
      if (!v || !ParseNumber(*v, frames) || frames < 0) {
        // With v null, value() has already written "--frames needs a value", and that message must
        // not be replaced. The other numeric flags do the same.
        if (v) error = "--frames takes a whole number of frames, 0 or more";
        return std::nullopt;
      }
      options.frames = frames;
    } else if (flag == "--fixed-dt") {
      const std::string* v = value();
      float seconds = 0;
      // std::from_chars also reads "nan" and "inf". A NaN would slip through both range
      // comparisons, as each is false for it, so isfinite has to reject it.
      if (!v || !ParseNumber(*v, seconds) || !std::isfinite(seconds) || seconds <= 0.0f || seconds > 1.0f) {
        if (v) error = "--fixed-dt takes seconds per frame, more than 0 and at most 1";
        return std::nullopt;
      }
      options.fixedDt = seconds;
    } else if (flag == "--data-dir") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      options.dataDir = *v;
    } else if (flag == "--lang") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (*v != "en" && *v != "ru") {
        error = "--lang takes en or ru";
        return std::nullopt;
      }
      options.language = *v;
    } else if (flag == "--seed") {
      const std::string* v = value();
      if (!v || !ParseNumber(*v, options.seed)) {
        if (v) error = "--seed takes a whole number";
        return std::nullopt;
      }
    } else if (flag == "--script") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      options.script = *v;
    } else if (flag == "--screenshot") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      options.screenshot = *v;
    } else if (flag == "--assets") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      options.assets = *v;
    } else {
      error = "unknown argument '" + flag + "'";
      return std::nullopt;
    }
  }
  if (options.screenshot && options.headless) {
    error = "--screenshot needs the window: leave out --headless";
    return std::nullopt;
  }
  return options;
}

}  // namespace larnwick
