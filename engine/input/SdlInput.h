#pragma once

#include <glm/vec2.hpp>

union SDL_Event;

namespace engine {

class Input;

/// Queues on `input` what one SDL event means: keys (auto-repeat dropped), mouse
/// motion, buttons and wheel, fingers and the game controller's left stick. Other
/// events are ignored. `windowSizePixels` is the drawable size: fingers arrive
/// normalised and are scaled to it; mouse coordinates are scaled from window units
/// to pixels when the event's window is known. y is flipped so the origin is the
/// bottom-left. Mouse events SDL makes up from touches (and touches it makes up from
/// the mouse) are dropped, since Input simulates the mouse from touches itself.
/// Opening game controllers is the caller's business.
void FeedSdlEvent(Input& input, const SDL_Event& event, glm::ivec2 windowSizePixels);

}  // namespace engine
