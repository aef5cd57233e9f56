#include "engine/json/Json.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace

Json Json::Array() { return Json(ArrayTag{}); }

Json Json::Object() { return Json(ObjectTag{}); }

void Json::ThrowKind(std::string_view expected) const {
  throw JsonTypeError("expected " + std::string(expected) + ", got " + std::string(JsonKindName(kind())));
}

bool Json::AsBool() const {
  if (const bool* value = std::get_if<bool>(&data_)) return *value;
  ThrowKind("Bool");
}

std::int64_t Json::AsInt() const {
  if (const std::int64_t* value = std::get_if<std::int64_t>(&data_)) return *value;
  ThrowKind("Int");
}

double Json::AsDouble() const {
  if (const std::int64_t* value = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*value);
  if (const float* value = std::get_if<float>(&data_)) return *value;
  if (const double* value = std::get_if<double>(&data_)) return *value;
  ThrowKind("Int, Float or Double");
}

float Json::AsFloat() const {
  if (const float* value = std::get_if<float>(&data_)) return *value;
  double value = AsDouble();
  // Narrowing a double beyond float's range is undefined, so round by hand there:
  // up to half a step past the largest float still rounds to it, the rest overflows.
  constexpr double kMax = std::numeric_limits<float>::max();
  constexpr double kOverflow = kMax + 0x1p103;
  double magnitude = std::fabs(value);
  if (magnitude > kMax) {
    float rounded =
        magnitude >= kOverflow ? std::numeric_limits<float>::infinity() : std::numeric_limits<float>::max();
    return value < 0 ? -rounded : rounded;
  }
  return static_cast<float>(value);
}

const std::string& Json::AsString() const {
  if (const std::string* value = std::get_if<std::string>(&data_)) return *value;
  ThrowKind("String");
}

std::size_t Json::size() const {
  if (const auto* elements = std::get_if<std::vector<Json>>(&data_)) return elements->size();
  if (const auto* members = std::get_if<std::vector<Member>>(&data_)) return members->size();
  ThrowKind("Array or Object");
}

const Json& Json::operator[](std::size_t index) const {
  const std::vector<Json>& elements = Elements();
  if (index >= elements.size()) {
    throw std::out_of_range("Json array index " + std::to_string(index) + " is out of range (size " +
                            std::to_string(elements.size()) + ")");
  }
  return elements[index];
}

Json& Json::operator[](std::size_t index) {
  const Json& element = static_cast<const Json&>(*this)[index];
  return const_cast<Json&>(element);
}

void Json::PushBack(Json value) {
  auto* elements = std::get_if<std::vector<Json>>(&data_);
  if (!elements) ThrowKind("Array");
  elements->push_back(std::move(value));
}

const std::vector<Json>& Json::Elements() const {
  if (const auto* elements = std::get_if<std::vector<Json>>(&data_)) return *elements;
  ThrowKind("Array");
}

const Json* Json::Find(std::string_view name) const {
  const auto* members = std::get_if<std::vector<Member>>(&data_);
  if (!members) return nullptr;
  for (const Member& member : *members) {
    if (member.first == name) return &member.second;
  }
  return nullptr;
}

Json* Json::Find(std::string_view name) {
  return const_cast<Json*>(static_cast<const Json&>(*this).Find(name));
}

const Json* Json::FindIgnoreCase(std::string_view name) const {
  if (const Json* exact = Find(name)) return exact;
  const auto* members = std::get_if<std::vector<Member>>(&data_);
  if (!members) return nullptr;
  for (const Member& member : *members) {
    if (EqualIgnoreCase(member.first, name)) return &member.second;
  }
  return nullptr;
}

void Json::Set(std::string name, Json value) {
  auto* members = std::get_if<std::vector<Member>>(&data_);
  if (!members) ThrowKind("Object");
  for (Member& member : *members) {
    if (member.first == name) {
      member.second = std::move(value);
      return;
    }
  }
  members->emplace_back(std::move(name), std::move(value));
}

const std::vector<Json::Member>& Json::Members() const {
  if (const auto* members = std::get_if<std::vector<Member>>(&data_)) return *members;
  ThrowKind("Object");
}

bool Json::operator==(const Json& other) const { return data_ == other.data_; }

}  // namespace engine
