#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/json/Json.h"

namespace engine {

/// Reading an editor field of type T from its scene-file value. Modules specialise
/// it for their own kinds (sprites, clips, colours); a failed read throws with a
/// message and the loader reports it with the file and the field.
template <class T, class Enable = void>
struct FieldIO;

template <>
struct FieldIO<bool> {
  static void Read(bool& out, const Json& value, LoadContext&) { out = value.AsBool(); }
};

template <class T>
struct FieldIO<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(T& out, const Json& value, LoadContext&) {
    std::int64_t number = value.AsInt();
    if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        number > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
      throw std::out_of_range("number " + std::to_string(number) + " does not fit the field");
    }
    out = static_cast<T>(number);
  }
};

/// Enumerations are written as their numbers.
template <class T>
struct FieldIO<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(T& out, const Json& value, LoadContext& context) {
    std::underlying_type_t<T> number{};
    FieldIO<std::underlying_type_t<T>>::Read(number, value, context);
    out = static_cast<T>(number);
  }
};

template <>
struct FieldIO<float> {
  static void Read(float& out, const Json& value, LoadContext&) { out = value.AsFloat(); }
};

template <>
struct FieldIO<double> {
  static void Read(double& out, const Json& value, LoadContext&) { out = value.AsDouble(); }
};

template <>
struct FieldIO<std::string> {
  static void Read(std::string& out, const Json& value, LoadContext&) { out = value.AsString(); }
};

template <int N>
struct FieldIO<glm::vec<N, float, glm::defaultp>> {
  static void Read(glm::vec<N, float, glm::defaultp>& out, const Json& value, LoadContext&) {
    if (!value.IsArray() || value.size() != static_cast<std::size_t>(N)) {
      throw std::invalid_argument("expected an array of " + std::to_string(N) + " numbers");
    }
    for (int i = 0; i < N; ++i) out[i] = value[static_cast<std::size_t>(i)].AsFloat();
  }
};

/// A rotation is written as Euler angles in degrees [x, y, z].
template <>
struct FieldIO<glm::quat> {
  static void Read(glm::quat& out, const Json& value, LoadContext& context) {
    glm::vec3 euler{0.0f};
    FieldIO<glm::vec3>::Read(euler, value, context);
    out = EulerToQuat(euler);
  }
};

/// A reference names an object by its "id" (or its name); a Ref<T> to a component
/// takes that object's first T. Resolved once every object of the file exists.
template <class T>
struct FieldIO<Ref<T>> {
  static void Read(Ref<T>& out, const Json& value, LoadContext& context) {
    if (value.IsNull()) {
      out.Reset();
      return;
    }
    std::string id = value.AsString();
    std::string location = context.location();
    context.Defer([&out, id, location, &context] {
      context.SetLocation(location);
      SceneObject* object = context.FindId(id);
      if (!object) return;
      if constexpr (std::is_same_v<T, SceneObject>) {
        out = MakeRef(object);
      } else if constexpr (std::is_same_v<T, Transform>) {
        out = Ref<Transform>(&object->transform(), object->life());
      } else {
        out = object->GetComponent<T>();
        if (!out) context.Error("object '" + id + "' has no " + TypeName<T>());
      }
    });
  }
};

template <class T>
struct FieldIO<std::vector<T>> {
  static void Read(std::vector<T>& out, const Json& value, LoadContext& context) {
    if (!value.IsArray()) throw std::invalid_argument("expected an array");
    // Sized once before reading: deferred references point into the elements.
    out.clear();
    out.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) FieldIO<T>::Read(out[i], value[i], context);
  }
};

template <class T, std::size_t N>
struct FieldIO<std::array<T, N>> {
  static void Read(std::array<T, N>& out, const Json& value, LoadContext& context) {
    if (!value.IsArray() || value.size() != N) {
      throw std::invalid_argument("expected an array of " + std::to_string(N) + " elements");
    }
    for (std::size_t i = 0; i < N; ++i) FieldIO<T>::Read(out[i], value[i], context);
  }
};

}  // namespace engine
