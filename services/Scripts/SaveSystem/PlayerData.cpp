#include "services/Scripts/SaveSystem/PlayerData.h"

#include <cmath>
#include <limits>

#include "engine/json/Json.h"
#include "engine/json/JsonText.h"

namespace pelko {

namespace {

std::vector<bool> FirstUnlocked(int count) {
  std::vector<bool> flags(static_cast<std::size_t>(count), false);
  flags[0] = true;
  return flags;
}

template <class T>
engine::Json ArrayOf(const std::vector<T>& values) {
  engine::Json array = engine::Json::Array();
  for (const T& value : values) array.PushBack(engine::Json(value));
  return array;
}

engine::Json ArrayOf(const std::vector<bool>& values) {
  engine::Json array = engine::Json::Array();
  for (bool value : values) array.PushBack(engine::Json(value));
  return array;
}

[[noreturn]] void Fail(const std::string& field, const std::string& problem) {
  throw RecordReadError("member '" + field + "': " + problem);
}

void ReadInt(const engine::Json& value, const std::string& field, std::int32_t& out) {
  if (!value.IsInt()) Fail(field, "expected an integer");
  std::int64_t number = value.AsInt();
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
    Fail(field, "integer out of range");
  }
  out = static_cast<std::int32_t>(number);
}

// A member holding null leaves the field without elements.
template <class T, class ReadElement>
void ReadArray(const engine::Json& value, const std::string& field, std::vector<T>& out, ReadElement read) {
  if (value.IsNull()) {
    out.clear();
    return;
  }
  if (!value.IsArray()) Fail(field, "expected an array");
  std::vector<T> elements;
  elements.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) elements.push_back(read(value[i], field + "[" + std::to_string(i) + "]"));
  out = std::move(elements);
}

bool ReadBool(const engine::Json& value, const std::string& field) {
  if (!value.IsBool()) Fail(field, "expected true or false");
  return value.AsBool();
}

std::string ReadText(const engine::Json& value, const std::string& field) {
  if (value.IsNull()) return std::string();
  if (!value.IsString()) Fail(field, "expected a text");
  return value.AsString();
}

float ReadFloat(const engine::Json& value, const std::string& field) {
  if (!value.IsNumber()) Fail(field, "expected a number");
  double number = value.AsDouble();
  if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
    Fail(field, "number out of range");
  }
  return static_cast<float>(number);
}

}  // namespace

PlayerData::PlayerData()
    : hairUnlocked(FirstUnlocked(kHairCount)),
      hatUnlocked(FirstUnlocked(kHatCount)),
      backpackUnlocked(FirstUnlocked(kBackpackCount)),
      materials{"#FFD29B", "#0021FD", "#000000", "#124296", "#C35D09"},
      colorPickers(kMaterialCount, true),
      chestRemainingTimes(kChestSlots, 0.0f) {}

std::string PlayerData::ToJson() const {
  engine::Json json = engine::Json::Object();
  json.Set("coin", engine::Json(coin));
  json.Set("selectHair", engine::Json(selectHair));
  json.Set("selectHat", engine::Json(selectHat));
  json.Set("selectBackpack", engine::Json(selectBackpack));
  json.Set("hairUnlocked", ArrayOf(hairUnlocked));
  json.Set("hatUnlocked", ArrayOf(hatUnlocked));
  json.Set("backpackUnlocked", ArrayOf(backpackUnlocked));
  json.Set("materials", ArrayOf(materials));
  json.Set("colorPickers", ArrayOf(colorPickers));
  json.Set("chestRemainingTimes", ArrayOf(chestRemainingTimes));
  json.Set("cheeseCount", engine::Json(cheeseCount));
  return engine::DumpJson(json);
}

PlayerData PlayerData::FromJson(const std::string& text) {
  engine::JsonParseResult parsed = engine::ParseJson(text);
  if (!parsed.value) throw RecordReadError("not well-formed JSON: " + parsed.error);
  const engine::Json& root = *parsed.value;
  if (!root.IsObject()) throw RecordReadError("the root is not an object");

  PlayerData record;
  auto member = [&](const char* name) { return root.FindIgnoreCase(name); };
  if (auto* v = member("coin")) ReadInt(*v, "coin", record.coin);
  if (auto* v = member("selectHair")) ReadInt(*v, "selectHair", record.selectHair);
  if (auto* v = member("selectHat")) ReadInt(*v, "selectHat", record.selectHat);
  if (auto* v = member("selectBackpack")) ReadInt(*v, "selectBackpack", record.selectBackpack);
  if (auto* v = member("hairUnlocked")) ReadArray(*v, "hairUnlocked", record.hairUnlocked, ReadBool);
  if (auto* v = member("hatUnlocked")) ReadArray(*v, "hatUnlocked", record.hatUnlocked, ReadBool);
  if (auto* v = member("backpackUnlocked")) ReadArray(*v, "backpackUnlocked", record.backpackUnlocked, ReadBool);
  if (auto* v = member("materials")) ReadArray(*v, "materials", record.materials, ReadText);
  if (auto* v = member("colorPickers")) ReadArray(*v, "colorPickers", record.colorPickers, ReadBool);
  if (auto* v = member("chestRemainingTimes")) {
    ReadArray(*v, "chestRemainingTimes", record.chestRemainingTimes, ReadFloat);
  }
  if (auto* v = member("cheeseCount")) ReadInt(*v, "cheeseCount", record.cheeseCount);
  return record;
}

}  // namespace pelko
