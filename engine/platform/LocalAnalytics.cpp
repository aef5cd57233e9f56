/*
 * Appends events to a local file as they are logged, while the dependency check's answer waits in
 * reports_ until Tick delivers it.
 */
#include "engine/platform/LocalAnalytics.h"

#include <chrono>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "engine/platform/Files.h"

namespace engine {

LocalAnalytics::LocalAnalytics(std::filesystem::path file, Log& log)
    : file_(std::move(file)), log_(log), reports_(log) {}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
  reports_.Post("the analytics dependency check's continuation", [continuation = std::move(continuation)] {
    if (continuation) continuation(DependencyStatus::Available);
  });
}

void LocalAnalytics::LogEvent(const std::string& name) {
  // The system clock gives calendar time, comparable between runs; the cast below drops the
  // fraction, so 12.9 seconds is written as 12.
  auto now = std::chrono::system_clock::now().time_since_epoch();
  Json line = Json::Object();
  line.Set("event", name);
  line.Set("time", static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
  // The newline ends the record, so the next append starts on its own line.
  if (std::optional<std::string> failure = AppendToFile(file_, DumpJson(line) + "\n")) {
    log_.Error("Analytics file " + file_.string() + " did not get event \"" + name + "\": " + *failure);
  }
}

}  // namespace engine
