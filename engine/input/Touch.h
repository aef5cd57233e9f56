#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// Where a touch is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One current touch as the frame sees it. Positions are pixels, origin at the
/// bottom-left of the window.
struct Touch {
  /// The platform's id for the finger; stable for the life of the touch, unrelated
  /// to the touch's index in the list.
  int fingerId = 0;
  glm::vec2 position{0.0f};
  /// Movement since the previous frame, pixels; zero in the Began frame.
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
