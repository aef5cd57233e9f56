/*
 * Keeps texts in a map; GetString looks keys up with find, so reading a missing key does not add
 * it and HasKey stays false.
 */
#include "engine/platform/MemoryPreferenceStore.h"

namespace engine {

std::string MemoryPreferenceStore::GetString(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

}  // namespace engine
