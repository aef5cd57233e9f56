#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/json/JsonKind.h"
#include "engine/json/JsonTypeError.h"

namespace engine {

/// A JSON value owned by value: null, bool, integer, float, double, text, array or
/// object. Object members keep their insertion order and names are unique.
class Json {
 public:
  using Member = std::pair<std::string, Json>;

  /// Null.
  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool value) : data_(value) {}
  Json(int value) : data_(std::int64_t{value}) {}
  Json(long value) : data_(static_cast<std::int64_t>(value)) {}
  Json(long long value) : data_(static_cast<std::int64_t>(value)) {}
  /// Kept in single precision: written as the shortest text that reads back to it.
  Json(float value) : data_(value) {}
  Json(double value) : data_(value) {}
  Json(std::string value) : data_(std::move(value)) {}
  Json(std::string_view value) : data_(std::string(value)) {}
  Json(const char* value) : data_(std::string(value)) {}

  /// An empty array.
  static Json Array();
  /// An empty object.
  static Json Object();

  JsonKind kind() const { return static_cast<JsonKind>(data_.index()); }
  bool IsNull() const { return kind() == JsonKind::Null; }
  bool IsBool() const { return kind() == JsonKind::Bool; }
  bool IsInt() const { return kind() == JsonKind::Int; }
  bool IsFloat() const { return kind() == JsonKind::Float; }
  bool IsDouble() const { return kind() == JsonKind::Double; }
  /// Int, Float or Double.
  bool IsNumber() const { return IsInt() || IsFloat() || IsDouble(); }
  bool IsString() const { return kind() == JsonKind::String; }
  bool IsArray() const { return kind() == JsonKind::Array; }
  bool IsObject() const { return kind() == JsonKind::Object; }

  /// Throws JsonTypeError unless the value is a Bool.
  bool AsBool() const;
  /// Throws JsonTypeError unless the value is an Int (a Double such as 2.0 does not fit).
  std::int64_t AsInt() const;
  /// Accepts Int, Float and Double; throws JsonTypeError for anything else.
  double AsDouble() const;
  /// Like AsDouble, rounded to the nearest float; a value past float's range becomes
  /// an infinity of its sign.
  float AsFloat() const;
  /// Throws JsonTypeError unless the value is a String. Valid while the value lives.
  const std::string& AsString() const;

  /// Elements of an array or members of an object; throws JsonTypeError otherwise.
  std::size_t size() const;
  /// Array element; throws JsonTypeError for a non-array, std::out_of_range past the end.
  const Json& operator[](std::size_t index) const;
  Json& operator[](std::size_t index);
  /// Appends to an array; throws JsonTypeError for a non-array.
  void PushBack(Json value);
  /// The elements of an array; throws JsonTypeError for a non-array.
  const std::vector<Json>& Elements() const;

  /// The member with exactly this name, or null (also for a non-object). The pointer
  /// is valid until the object is next changed.
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);
  /// The member with exactly this name, else the first whose name matches it
  /// ignoring ASCII letter case, else null.
  const Json* FindIgnoreCase(std::string_view name) const;
  /// Replaces the member's value where it stands, or appends a new member; throws
  /// JsonTypeError for a non-object.
  void Set(std::string name, Json value);
  /// The members of an object in order; throws JsonTypeError for a non-object.
  const std::vector<Member>& Members() const;

  /// Same kind and equal contents (members compared in order).
  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;

  struct ArrayTag {};
  struct ObjectTag {};
  explicit Json(ArrayTag) : data_(std::vector<Json>{}) {}
  explicit Json(ObjectTag) : data_(std::vector<Member>{}) {}

  [[noreturn]] void ThrowKind(std::string_view expected) const;

  // The alternatives follow JsonKind's order, so index() is the kind.
  std::variant<std::monostate, bool, std::int64_t, float, double, std::string, std::vector<Json>,
               std::vector<Member>>
      data_;
};

}  // namespace engine
