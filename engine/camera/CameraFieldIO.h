#pragma once

#include "engine/camera/AxisState.h"
#include "engine/camera/ImpulseDefinition.h"
#include "engine/camera/Light.h"
#include "engine/camera/OrbitSpline.h"
#include "engine/core/FieldIO.h"

namespace engine {

// How scene files write the camera module's kinds. Each reader starts from the value
// the field already holds (its preset), so a file names only what it changes; an
// unknown setting name is a load error that names it.

/// An axis: {"value", "minValue", "maxValue", "wrap", "maxSpeed", "accelTime",
/// "decelTime", "invertInput", "inputAxisName", "inputAxisValue"}, each optional.
void ReadAxisState(AxisState& out, const Json& value);
/// An orbit: {"height": h, "radius": r} or [h, r].
void ReadOrbit(Orbit& out, const Json& value);
/// A shake: {"defaultVelocity": [x, y, z], "impactRadius", "dissipationDistance",
/// "attackTime", "sustainTime", "decayTime", "scaleWithImpact", "seed",
/// "amplitudeGain", "frequencyGain"}, each optional.
void ReadImpulseDefinition(ImpulseDefinition& out, const Json& value);
/// "Directional" or "Point", or the number 0 or 1.
void ReadLightType(LightType& out, const Json& value);

template <>
struct FieldIO<AxisState> {
  static void Read(AxisState& out, const Json& value, LoadContext&) { ReadAxisState(out, value); }
};

template <>
struct FieldIO<Orbit> {
  static void Read(Orbit& out, const Json& value, LoadContext&) { ReadOrbit(out, value); }
};

template <>
struct FieldIO<ImpulseDefinition> {
  static void Read(ImpulseDefinition& out, const Json& value, LoadContext&) { ReadImpulseDefinition(out, value); }
};

template <>
struct FieldIO<LightType> {
  static void Read(LightType& out, const Json& value, LoadContext&) { ReadLightType(out, value); }
};

}  // namespace engine
