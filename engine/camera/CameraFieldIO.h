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
template <>
struct FieldIO<AxisState> {
  static void Read(AxisState& out, const Json& value, LoadContext& context);
};

/// An orbit: {"height": h, "radius": r} or [h, r].
template <>
struct FieldIO<Orbit> {
  static void Read(Orbit& out, const Json& value, LoadContext& context);
};

/// A shake: {"defaultVelocity": [x, y, z], "impactRadius", "dissipationDistance",
/// "attackTime", "sustainTime", "decayTime", "scaleWithImpact", "seed",
/// "amplitudeGain", "frequencyGain"}, each optional.
template <>
struct FieldIO<ImpulseDefinition> {
  static void Read(ImpulseDefinition& out, const Json& value, LoadContext& context);
};

/// "Directional" or "Point", or the number 0 or 1.
template <>
struct FieldIO<LightType> {
  static void Read(LightType& out, const Json& value, LoadContext& context);
};

}  // namespace engine
