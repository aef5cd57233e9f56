#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Environment.h"

namespace engine {

/// The languages the game tells apart.
enum class SystemLanguage { Russian, English, Other };

/// The running application as the game sees it: frame rate, language, web
/// addresses and quitting. A plain object owned by the caller.
class Application {
 public:
  /// `environment` is read by systemLanguage() each time it is asked.
  explicit Application(Environment environment = ProcessEnvironment());

  /// Frames per second the loop aims for; 30 until set.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  /// The override when one is set ("ru" Russian, "en" English, anything else Other),
  /// else the first non-empty of LC_ALL, LC_MESSAGES, LANG: language "ru" Russian,
  /// "en" English, "C" or "POSIX" English, any other Other; none set gives English.
  SystemLanguage systemLanguage() const;
  /// The value of `--lang`.
  void SetLanguageOverride(std::string language) { languageOverride_ = std::move(language); }

  /// Records the address and hands it to urlOpener when one is set.
  void OpenURL(const std::string& url);
  /// Every address opened, in order.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  /// Set by a desktop run to show an address in a browser; nothing by default.
  std::function<void(const std::string&)> urlOpener;

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  Environment environment_;
  int targetFrameRate_ = 30;
  std::optional<std::string> languageOverride_;
  std::vector<std::string> openedUrls_;
  bool quitRequested_ = false;
};

}  // namespace engine
