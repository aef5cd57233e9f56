/*
 * Turns parsed JSON into axis, orbit, impulse and light-type values. The object readers share one
 * pattern: reject anything that is not an object, copy the field's present value, overwrite the
 * copy setting by setting, and assign it back as the last step. Errors are thrown before that
 * assignment, so a failed read leaves the target exactly as it was. Setting names are matched
 * exactly, case included, and an unmatched one ends the read through Unknown.
 */
#include "engine/camera/CameraFieldIO.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

void RequireObject(const Json& value, const char* what) {
  if (!value.IsObject()) throw std::invalid_argument(std::string("expected ") + what + " as an object of settings");
}

[[noreturn]] void Unknown(const std::string& name, const char* what) {
  throw std::invalid_argument(std::string("unknown ") + what + " setting '" + name + "'");
}

}  // namespace

void FieldIO<AxisState>::Read(AxisState& out, const Json& value, LoadContext&) {
  RequireObject(value, "an axis");
  AxisState axis = out;
  for (const auto& [name, item] : value.Members()) {
    if (name == "value") axis.value = item.AsFloat();
    else if (name == "minValue") axis.minValue = item.AsFloat();
    else if (name == "maxValue") axis.maxValue = item.AsFloat();
    else if (name == "wrap") axis.wrap = item.AsBool();
    else if (name == "maxSpeed") axis.maxSpeed = item.AsFloat();
    else if (name == "accelTime") axis.accelTime = item.AsFloat();
    else if (name == "decelTime") axis.decelTime = item.AsFloat();
    else if (name == "invertInput") axis.invertInput = item.AsBool();
    else if (name == "inputAxisName") axis.SetName(item.AsString());
    else if (name == "inputAxisValue") axis.inputAxisValue = item.AsFloat();
    else Unknown(name, "axis");
  }
  out = axis;
}

void FieldIO<Orbit>::Read(Orbit& out, const Json& value, LoadContext&) {
  if (value.IsArray()) {
    // The short form must give both numbers, so unlike the object form it keeps nothing of the
    // preset: [2.5, 4] means height 2.5 and radius 4.
    if (value.size() != 2) throw std::invalid_argument("expected an orbit as [height, radius]");
    out = {value[0].AsFloat(), value[1].AsFloat()};
    return;
  }
  RequireObject(value, "an orbit");
  Orbit orbit = out;
  for (const auto& [name, item] : value.Members()) {
    if (name == "height") orbit.height = item.AsFloat();
    else if (name == "radius") orbit.radius = item.AsFloat();
    else Unknown(name, "orbit");
  }
  out = orbit;
}

void FieldIO<ImpulseDefinition>::Read(ImpulseDefinition& out, const Json& value,
                                       LoadContext& context) {
  RequireObject(value, "an impulse");
  ImpulseDefinition definition = out;
  // The seed makes a new signal: read it first so the gains apply to that signal.
  if (const Json* seed = value.Find("seed")) {
    // Read as a signed 64-bit number so that -1 and 4294967296 are still recognisable here and
    // rejected. Cast straight to 32 bits they would wrap to 4294967295 and 0.
    const std::int64_t number = seed->AsInt();
    if (number < 0 || number > 0xFFFFFFFFll) throw std::out_of_range("impulse seed " + std::to_string(number) + " is not a 32-bit unsigned number");
    // A freshly made signal has both gains at 1, so the preset's gains are carried across. With a
    // preset amplitudeGain of 3, a file that gives just a seed keeps 3; one that also names
    // amplitudeGain overrides it in the loop below.
    const ImpulseSignal old = definition.signal;
    definition.signal = ImpulseSignal(static_cast<std::uint32_t>(number));
    definition.signal.amplitudeGain = old.amplitudeGain;
    definition.signal.frequencyGain = old.frequencyGain;
  }
  for (const auto& [name, item] : value.Members()) {
    // Already applied above; without this skip the name would fall through to Unknown and fail the
    // load.
    if (name == "seed") continue;
    // The nested reader writes into the copy, so a bad vector also leaves the caller's definition
    // untouched.
    if (name == "defaultVelocity") FieldIO<glm::vec3>::Read(definition.defaultVelocity, item, context);
    else if (name == "impactRadius") definition.impactRadius = item.AsFloat();
    else if (name == "dissipationDistance") definition.dissipationDistance = item.AsFloat();
    else if (name == "attackTime") definition.envelope.attackTime = item.AsFloat();
    else if (name == "sustainTime") definition.envelope.sustainTime = item.AsFloat();
    else if (name == "decayTime") definition.envelope.decayTime = item.AsFloat();
    else if (name == "scaleWithImpact") definition.envelope.scaleWithImpact = item.AsBool();
    else if (name == "amplitudeGain") definition.signal.amplitudeGain = item.AsFloat();
    else if (name == "frequencyGain") definition.signal.frequencyGain = item.AsFloat();
    else Unknown(name, "impulse");
  }
  out = definition;
}

void FieldIO<LightType>::Read(LightType& out, const Json& value, LoadContext&) {
  if (value.IsString()) {
    const std::string& name = value.AsString();
    if (name == "Directional") out = LightType::Directional;
    else if (name == "Point") out = LightType::Point;
    else throw std::invalid_argument("unknown light type '" + name + "' (Directional or Point)");
    return;
  }
  const std::int64_t number = value.AsInt();
  // The cast below checks nothing itself, so a number such as 2 has to be stopped here, before it
  // becomes a LightType that matches neither name.
  if (number != 0 && number != 1) throw std::out_of_range("light type " + std::to_string(number) + " is not 0 (Directional) or 1 (Point)");
  out = static_cast<LightType>(number);
}

}  // namespace engine
