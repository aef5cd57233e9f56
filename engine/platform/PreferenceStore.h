#pragma once

#include <string>

namespace engine {

/// The device's key-value store of texts (the player's saved progress lives here).
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  /// The stored text, or the empty text when the key is missing.
  virtual std::string GetString(const std::string& key) const = 0;
  /// Replaces the key's text; readable at once.
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  /// Removes every key.
  virtual void DeleteAll() = 0;
};

}  // namespace engine
