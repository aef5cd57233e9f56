/*
 * Scales the default velocity by a force and passes the definition to the channel, which copies
 * what it needs, so later edits leave impulses already sent unchanged.
 */
#include "engine/camera/ImpulseDefinition.h"

#include "engine/camera/ImpulseChannel.h"

namespace engine {

void ImpulseDefinition::GenerateImpulse(ImpulseChannel& channel, glm::vec3 position, float force,
                                    float now) const {
  GenerateImpulseWithVelocity(channel, position, defaultVelocity * force, now);
}

void ImpulseDefinition::GenerateImpulseWithVelocity(ImpulseChannel& channel, glm::vec3 position,
                                                glm::vec3 velocity, float now) const {
  channel.Add(*this, position, velocity, now);
}

}  // namespace engine
