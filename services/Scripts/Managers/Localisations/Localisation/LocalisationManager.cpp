/*
 * Merges the rows of the tables into one dictionary and answers lookups from it. CreateDictionary
 * has to run after the tables are loaded and before the first GetText, because rows are copied in
 * and the table list is not consulted again. Storing and asking both go through UpperKey, which is
 * what makes keys case-insensitive.
 */
#include "services/Scripts/Managers/Localisations/Localisation/LocalisationManager.h"

#include "engine/core/Log.h"

namespace pelko {

LocalisationManager::LocalisationManager(Language language, std::vector<LocalisationDataSO>& localisationDatas,
                                         engine::Log& log)
    : _localisationDatas(localisationDatas), _language(language), log_(log) {}

void LocalisationManager::CreateDictionary() {
  for (const LocalisationDataSO& table : _localisationDatas) {
    // try_emplace leaves an existing entry alone, so "Play" in the first table beats "PLAY" in the
    // second.
    for (const LocalisationData& row : table.LocalisationList) _dictionary.try_emplace(UpperKey(row.Key), row);
  }
}

void LocalisationManager::Init() { log_.Info("Localisation Manager Init"); }

std::string LocalisationManager::GetText(const std::string& key, const std::vector<std::string>& tokens) const {
  auto it = _dictionary.find(UpperKey(key));
  if (it == _dictionary.end()) throw KeyNotFound(key);
  const LocalisationData& row = it->second;
  std::string text = _language == Language::Russian ? row.RussianText : row.EnglishText;
  // A row without Russian wording falls back to English; if that is empty too, the result is
  // empty.
  if (text.empty()) text = row.EnglishText;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    std::string marker = "{T" + std::to_string(i) + "}";
    // The search resumes behind the inserted token, so a token that itself contains its marker
    // cannot loop forever. Markers without a matching token stay in the text.
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + tokens[i].size())) {
      text.replace(at, marker.size(), tokens[i]);
    }
  }
  return text;
}

std::string LocalisationManager::UpperKey(const std::string& key) {
  std::string upper;
  upper.reserve(key.size());
  for (std::size_t i = 0; i < key.size(); ++i) {
    auto c = static_cast<unsigned char>(key[i]);
    if (c >= 'a' && c <= 'z') {
      upper.push_back(static_cast<char>(c - 'a' + 'A'));
      continue;
    }
    // Cyrillic lower-case letters in UTF-8: а..п are D0 B0..BF, р..я are D1 80..8F,
    // ё is D1 91.
    if (i + 1 < key.size()) {
      auto next = static_cast<unsigned char>(key[i + 1]);
      if (c == 0xD0 && next >= 0xB0 && next <= 0xBF) {
        // For example а, D0 B0, becomes А, D0 90. The extra ++i skips the second byte, which has
        // been handled here.
        upper += {static_cast<char>(0xD0), static_cast<char>(next - 0x20)};
        ++i;
        continue;
      }
      if (c == 0xD1 && next >= 0x80 && next <= 0x8F) {
        // The capitals of this range sit under the other lead byte: р, D1 80, becomes Р, D0 A0.
        upper += {static_cast<char>(0xD0), static_cast<char>(next + 0x20)};
        ++i;
        continue;
      }
      if (c == 0xD1 && next == 0x91) {
        upper += {static_cast<char>(0xD0), static_cast<char>(0x81)};
        ++i;
        continue;
      }
    }
    // Anything else is copied byte by byte, so other UTF-8 letters keep their case and must match
    // exactly.
    upper.push_back(static_cast<char>(c));
  }
  return upper;
}

}  // namespace pelko
