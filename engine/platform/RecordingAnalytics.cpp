/*
 * Answers a dependency check through the report queue, copying the status at the call so a later
 * SetStatus cannot change it.
 */
#include "engine/platform/RecordingAnalytics.h"

namespace engine {

void RecordingAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
  ++checks_;
  reports_.Post("the analytics dependency check's continuation",
                [status = status_, continuation = std::move(continuation)] {
                  if (continuation) continuation(status);
                });
}

}  // namespace engine
