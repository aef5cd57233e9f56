#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/Scripts/Managers/Localisations/Localisation/LocalisationData.h"
#include "services/Scripts/Managers/Localisations/Localisation/LocalisationDataSO.h"
#include "services/Scripts/SaveSystem/ServiceTypes.h"

namespace engine {
class Log;
}

namespace pelko {

/// Thrown by GetText for a key that no table has.
class KeyNotFound : public std::out_of_range {
 public:
  explicit KeyNotFound(const std::string& key)
      : std::out_of_range("The given key '" + key + "' was not present in the dictionary.") {}
};

/// Every table's rows merged into one dictionary keyed case-insensitively; answers
/// the wording of a key in the language chosen at start-up.
class LocalisationManager {
 public:
  /// Keeps `localisationDatas` itself (the facade's list), not a copy.
  LocalisationManager(Language language, std::vector<LocalisationDataSO>& localisationDatas, engine::Log& log);

  /// Fills the dictionary; the first row of a key (in table order) wins.
  void CreateDictionary();
  void Init();
  /// The wording of `key`, with each marker {T0}, {T1}, ... replaced by its token.
  /// Throws KeyNotFound for a key that no table has.
  std::string GetText(const std::string& key, const std::vector<std::string>& tokens = {}) const;

  /// Upper-cases keys the same way for storing and asking (ASCII and Cyrillic).
  static std::string UpperKey(const std::string& key);

 private:
  std::vector<LocalisationDataSO>& _localisationDatas;
  Language _language;
  std::map<std::string, LocalisationData> _dictionary;
  engine::Log& log_;
};

}  // namespace pelko
