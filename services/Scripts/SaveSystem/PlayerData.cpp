/*
 * Turns a player's record into one JSON text and back. Writing builds an object member by member
 * in a fixed order; reading starts from a default record and lets each recognised member overwrite
 * its field, through a table that pairs names with reader functions. A reader that meets a value
 * it cannot take throws RecordReadError, so the caller gets either a whole record or none. The
 * writer and the table are separate lists, so a new field needs an entry in both.
 */
#include "services/Scripts/SaveSystem/PlayerData.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/JsonText.h"

namespace pelko {

namespace {

// `count` must be at least 1, since element 0 is written without a check. Index 0 is also the
// default selection, so a new record has its selected items unlocked.
std::vector<bool> FirstUnlocked(int count) {
  std::vector<bool> flags(static_cast<std::size_t>(count), false);
  flags[0] = true;
  return flags;
}

// Binding each element to `const T&` hands Json a real bool even for std::vector<bool>, whose
// elements are packed bits. An empty vector becomes an empty array, so a field cleared by a null
// member is written back as an array, not as null.
template <class T>
engine::Json ArrayOf(const std::vector<T>& values) {
  engine::Json array = engine::Json::Array();
  for (const T& value : values) array.PushBack(engine::Json(value));
  return array;
}

[[noreturn]] void Fail(const std::string& field, const std::string& problem) {
  throw RecordReadError("member '" + field + "': " + problem);
}

// A text that holds a number ("5", " -2.5 ") stands for that number in a number field.
std::optional<engine::Json> NumberInText(const engine::Json& value) {
  if (!value.IsString()) return std::nullopt;
  std::string_view text = value.AsString();
  // JSON numbers have no leading plus, so "+5" is cut to "5". "+-5" keeps its plus, as cutting it
  // would turn the text into a valid -5.
  if (!text.empty() && text.front() == '+' && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
  engine::JsonParseResult parsed = engine::ParseJson(text);
  // A text that holds no number gives nullopt; the callers then look at the original value, still
  // a text, and fail it with their own message.
  if (!parsed.value || !parsed.value->IsNumber()) return std::nullopt;
  return std::move(parsed.value);
}

void ReadInt(const engine::Json& value, const std::string& field, std::int32_t& out) {
  std::optional<engine::Json> inText = NumberInText(value);
  // `number` may refer into `inText`, so that optional has to live until the last use of `number`.
  const engine::Json& number = inText ? *inText : value;
  if (!number.IsInt()) Fail(field, "expected an integer");
  std::int64_t whole = number.AsInt();
  // The range is tested on the 64-bit value before narrowing: 2147483648 is refused instead of
  // turning into another number.
  if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max()) {
    Fail(field, "integer out of range");
  }
  out = static_cast<std::int32_t>(whole);
}

// A member holding null leaves the field without elements.
template <class T, class ReadElement>
void ReadArray(const engine::Json& value, const std::string& field, std::vector<T>& out, ReadElement read) {
  if (value.IsNull()) {
    out.clear();
    return;
  }
  if (!value.IsArray()) Fail(field, "expected an array");
  // Elements gather in a local vector and move to `out` only after the last one is read, so a
  // failing element leaves `out` as it was. The length is that of the text, not of the default.
  std::vector<T> elements;
  elements.reserve(value.size());
  // The index joins the name, so a bad third element is reported as "hatUnlocked[2]".
  for (std::size_t i = 0; i < value.size(); ++i) elements.push_back(read(value[i], field + "[" + std::to_string(i) + "]"));
  out = std::move(elements);
}

// Takes only JSON true and false; 0, 1, null and the text "true" all fail.
bool ReadBool(const engine::Json& value, const std::string& field) {
  if (!value.IsBool()) Fail(field, "expected true or false");
  return value.AsBool();
}

// A null reads as an empty text, so a null inside an array keeps its place and the later indexes
// do not shift.
std::string ReadText(const engine::Json& value, const std::string& field) {
  if (value.IsNull()) return std::string();
  if (!value.IsString()) Fail(field, "expected a text");
  return value.AsString();
}

// Any number is accepted; one beyond single precision's range stops at its largest value.
float ReadFloat(const engine::Json& value, const std::string& field) {
  std::optional<engine::Json> inText = NumberInText(value);
  const engine::Json& number = inText ? *inText : value;
  if (!number.IsNumber()) Fail(field, "expected a number");
  constexpr double kLargest = std::numeric_limits<float>::max();
  // The clamp must come before the cast, because converting a double beyond float's range is
  // undefined; 1e300 becomes about 3.4e38.
  return static_cast<float>(std::clamp(number.AsDouble(), -kLargest, kLargest));
}

using FieldReader = void (*)(const engine::Json& value, const std::string& member, PlayerData& record);

// Pairs a member name with the function that reads it. The reader is handed the name as the text
// spells it, so error messages quote the stored spelling.
struct Field {
  std::string_view name;
  FieldReader read;
};

// Lambdas without captures convert to plain function pointers, which lets the table be constexpr.
// The names have to match those ToJson writes, or a saved field would come back as its default.
constexpr Field kFields[] = {
    {"coin", [](const engine::Json& v, const std::string& m, PlayerData& r) { ReadInt(v, m, r.coin); }},
    {"selectHair", [](const engine::Json& v, const std::string& m, PlayerData& r) { ReadInt(v, m, r.selectHair); }},
    {"selectHat", [](const engine::Json& v, const std::string& m, PlayerData& r) { ReadInt(v, m, r.selectHat); }},
    {"selectBackpack",
     [](const engine::Json& v, const std::string& m, PlayerData& r) { ReadInt(v, m, r.selectBackpack); }},
    {"hairUnlocked",
     [](const engine::Json& v, const std::string& m, PlayerData& r) { ReadArray(v, m, r.hairUnlocked, ReadBool); }},
    {"hatUnlocked",
     [](const engine::Json& v, const std::string& m, PlayerData& r) { ReadArray(v, m, r.hatUnlocked, ReadBool); }},
    {"backpackUnlocked",
     [](const engine::Json& v, const std::string& m, PlayerData& r) { ReadArray(v, m, r.backpackUnlocked, ReadBool); }},
    {"materials",
     [](const engine::Json& v, const std::string& m, PlayerData& r) { ReadArray(v, m, r.materials, ReadText); }},
    {"colorPickers",
     [](const engine::Json& v, const std::string& m, PlayerData& r) { ReadArray(v, m, r.colorPickers, ReadBool); }},
    {"chestRemainingTimes",
     [](const engine::Json& v, const std::string& m, PlayerData& r) {
       ReadArray(v, m, r.chestRemainingTimes, ReadFloat);
     }},
    {"cheeseCount", [](const engine::Json& v, const std::string& m, PlayerData& r) { ReadInt(v, m, r.cheeseCount); }},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The size test comes first because this form of std::equal reads as many characters from `b` as
  // `a` has. The casts keep std::tolower defined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The field a member names: exactly, or else ignoring letter case.
const Field* FieldNamed(std::string_view member) {
  // The exact pass covers the whole table before case is ignored, so an exact name wins wherever
  // it stands in the table.
  for (const Field& field : kFields) {
    if (field.name == member) return &field;
  }
  for (const Field& field : kFields) {
    if (SameIgnoringCase(field.name, member)) return &field;
  }
  return nullptr;
}

}  // namespace

// The parenthesised vectors are built from a count and a value, while `materials` lists its
// elements and has to stay in MaterialType order: body, shirt, pant, boot, hair.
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

  // Starting from the defaults is what lets a text that lacks some members still load.
  PlayerData record;
  // Members set their fields in the order of the text, so of two that name the same
  // field the later one is what the record keeps.
  for (const auto& [name, value] : root.Members()) {
    // Unknown members are skipped without an error. For example, {"Coin": 7, "coin": "9"} sets
    // coin to 7 through the case-blind match, then to 9 through the number in the text.
    if (const Field* field = FieldNamed(name)) field->read(value, name, record);
  }
  return record;
}

}  // namespace pelko
