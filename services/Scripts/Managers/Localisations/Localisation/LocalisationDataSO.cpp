/*
 * Parses a localisation table from JSON, all or nothing: the first bad row rejects the whole
 * table, and `error` is written only on failure.
 */
#include "services/Scripts/Managers/Localisations/Localisation/LocalisationDataSO.h"

#include "engine/json/Json.h"
#include "engine/json/JsonText.h"

namespace pelko {

std::optional<LocalisationDataSO> LocalisationDataSO::FromJson(const std::string& name, const std::string& text,
                                                               std::string& error) {
  engine::JsonParseResult parsed = engine::ParseJson(text);
  if (!parsed.value) {
    error = "not valid JSON: " + parsed.error;
    return std::nullopt;
  }
  // The root must be an object before it is searched; any other root ends in the same error as a
  // missing list.
  const engine::Json* list = parsed.value->IsObject() ? parsed.value->Find("LocalisationList") : nullptr;
  if (!list || !list->IsArray()) {
    error = "no \"LocalisationList\" array";
    return std::nullopt;
  }
  LocalisationDataSO table;
  table.name = name;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const engine::Json& row = (*list)[i];
    // A missing or null field counts as an empty text, while a number or other non-string gives
    // nothing and fails the row.
    auto text = [&](const char* field) -> std::optional<std::string> {
      const engine::Json* value = row.IsObject() ? row.Find(field) : nullptr;
      if (!value || value->IsNull()) return std::string();
      if (!value->IsString()) return std::nullopt;
      return value->AsString();
    };
    auto key = text("Key");
    auto english = text("EnglishText");
    auto russian = text("RussianText");
    // The object check is needed here because a non-object row makes the lambda return three empty
    // texts, which would otherwise pass. Row numbers in the error count from 0.
    if (!row.IsObject() || !key || !english || !russian) {
      error = "row " + std::to_string(i) + " is not an object of texts Key, EnglishText, RussianText";
      return std::nullopt;
    }
    table.LocalisationList.push_back({*key, *english, *russian});
  }
  return table;
}

}  // namespace pelko
