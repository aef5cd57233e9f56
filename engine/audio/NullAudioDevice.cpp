/*
 * Advances the mixer by the pumped time without rendering samples.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/Mixer.h"

namespace engine {

void NullAudioDevice::Pump(double seconds) { mixer_.Advance(seconds); }

}  // namespace engine
