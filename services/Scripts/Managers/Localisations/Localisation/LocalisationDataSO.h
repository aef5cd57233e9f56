#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/Scripts/Managers/Localisations/Localisation/LocalisationData.h"

namespace pelko {

/// A localisation table asset: an ordered list of rows, authored as a JSON file
/// {"LocalisationList": [{"Key": ..., "EnglishText": ..., "RussianText": ...}]}
/// under assets/Resources/Localisation.
struct LocalisationDataSO {
  std::string name;
  std::vector<LocalisationData> LocalisationList;

  /// Reads a table; on a malformed text returns nothing and says what is wrong.
  static std::optional<LocalisationDataSO> FromJson(const std::string& name, const std::string& text,
                                                    std::string& error);
};

}  // namespace pelko
