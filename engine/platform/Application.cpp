/*
 * Works out the system language from an override or the environment, and keeps a record of opened
 * addresses.
 */
#include "engine/platform/Application.h"

#include <string_view>

namespace engine {

namespace {

/// A locale name is language[_territory][.codeset][@modifier]; only the language counts.
SystemLanguage FromLocale(std::string_view locale) {
  // With no separator the search gives npos and the whole name is kept; "ru_RU.UTF-8" is cut at
  // index 2 to "ru".
  std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  if (language == "ru") return SystemLanguage::Russian;
  if (language == "en" || language == "C" || language == "POSIX") return SystemLanguage::English;
  return SystemLanguage::Other;
}

}  // namespace

Application::Application(Environment environment) : environment_(std::move(environment)) {}

SystemLanguage Application::systemLanguage() const {
  // The override must match exactly: "ru_RU" gives Other here, though the same text in LANG gives
  // Russian.
  if (languageOverride_) {
    if (*languageOverride_ == "ru") return SystemLanguage::Russian;
    if (*languageOverride_ == "en") return SystemLanguage::English;
    return SystemLanguage::Other;
  }
  if (environment_) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      std::optional<std::string> value = environment_(name);
      // An empty variable counts as unset, so the search goes on to the next name.
      if (value && !value->empty()) return FromLocale(*value);
    }
  }
  return SystemLanguage::English;
}

void Application::OpenURL(const std::string& url) {
  openedUrls_.push_back(url);
  if (urlOpener) urlOpener(url);
}

}  // namespace engine
