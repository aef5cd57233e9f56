#pragma once

#include <map>
#include <string>

#include "engine/platform/PreferenceStore.h"

namespace engine {

/// A preference store that lives only in memory; for tests and headless runs.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteAll() override;

  /// Every key and its text, in key order.
  const std::map<std::string, std::string>& values() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace engine
