/*
 * Reads particle bursts and shape names from JSON values. Unknown members, unknown names and
 * negative numbers throw std::invalid_argument, and the caller's object is written only after its
 * value has passed the checks.
 */
#include "engine/fx/ParticleTypes.h"

#include <stdexcept>
#include <string>

namespace engine {

void FieldIO<ParticleBurst>::Read(ParticleBurst& out, const Json& value, LoadContext& context) {
  if (!value.IsObject()) throw std::invalid_argument("a burst is {\"time\": seconds, \"count\": particles}");
  for (const auto& member : value.Members()) {
    if (member.first != "time" && member.first != "count") {
      throw std::invalid_argument("a burst has no item '" + member.first + "'");
    }
  }
  // Filled as a local so that a throw below leaves `out` untouched; a member that is absent keeps
  // its default of 0.
  ParticleBurst burst;
  if (const Json* time = value.Find("time")) FieldIO<float>::Read(burst.time, *time, context);
  if (const Json* count = value.Find("count")) FieldIO<int>::Read(burst.count, *count, context);
  // The negated >= also rejects NaN, which `time < 0` would let through.
  if (!(burst.time >= 0.0f)) throw std::invalid_argument("a burst's time must be 0 or more seconds");
  if (burst.count < 0) throw std::invalid_argument("a burst's count must be 0 or more");
  out = burst;
}

void FieldIO<ParticleShape>::Read(ParticleShape& out, const Json& value, LoadContext&) {
  const std::string& name = value.AsString();
  if (name == "cone") {
    out = ParticleShape::Cone;
  } else if (name == "sphere") {
    out = ParticleShape::Sphere;
  } else {
    throw std::invalid_argument("unknown particle shape '" + name + "' (cone, sphere)");
  }
}

}  // namespace engine
