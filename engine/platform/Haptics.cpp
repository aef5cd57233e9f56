/*
 * Counts a pulse before calling rumble, so pulses() already includes it there.
 */
#include "engine/platform/Haptics.h"

namespace engine {

void Haptics::MediumPulse() {
  ++pulses_;
  if (rumble) rumble();
}

}  // namespace engine
