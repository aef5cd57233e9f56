#pragma once

#include <string_view>

namespace engine {

/// The outcome of the analytics service's dependency check; 0 is success.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

/// The enumerator's name: "Available", "UnavailableDisabled", ...
std::string_view DependencyStatusName(DependencyStatus status);

}  // namespace engine
