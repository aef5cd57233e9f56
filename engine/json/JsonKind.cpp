#include "engine/json/JsonKind.h"

namespace engine {

std::string_view JsonKindName(JsonKind kind) {
  switch (kind) {
    case JsonKind::Null: return "Null";
    case JsonKind::Bool: return "Bool";
    case JsonKind::Int: return "Int";
    case JsonKind::Float: return "Float";
    case JsonKind::Double: return "Double";
    case JsonKind::String: return "String";
    case JsonKind::Array: return "Array";
    case JsonKind::Object: return "Object";
  }
  return "Null";
}

}  // namespace engine
