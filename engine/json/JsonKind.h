#pragma once

#include <string_view>

namespace engine {

/// The kinds a Json value can hold. Float keeps single precision so it is written in
/// float's shortest form; numbers read from text are Int or Double, never Float.
enum class JsonKind { Null, Bool, Int, Float, Double, String, Array, Object };

/// The kind's name as error messages show it: "Null", "Bool", "Int", ...
std::string_view JsonKindName(JsonKind kind);

}  // namespace engine
