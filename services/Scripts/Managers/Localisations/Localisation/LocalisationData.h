#pragma once

#include <string>
#include <vector>

namespace pelko {

/// One row of a localisation table: a key and its wording in both languages.
struct LocalisationData {
  std::string Key;
  std::string EnglishText;
  std::string RussianText;
};

}  // namespace pelko
