#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelko {

/// Base of saved records; it has nothing of its own.
class SaveData {
 public:
  virtual ~SaveData() = default;
  bool operator==(const SaveData&) const = default;
};

/// Thrown when a stored text cannot be read into a record (a root that is not an
/// object, a member of the wrong type).
class RecordReadError : public std::runtime_error {
 public:
  explicit RecordReadError(const std::string& what) : std::runtime_error(what) {}
};

/// The player's saved progress. The fields, in this order, are also the members of
/// its JSON form. Arrays are read and changed element by element, with checked
/// access: a stored array may be shorter or longer than the default.
class PlayerData : public SaveData {
 public:
  static constexpr int kHairCount = 19;
  static constexpr int kHatCount = 36;
  static constexpr int kBackpackCount = 15;
  static constexpr int kMaterialCount = 5;
  static constexpr int kChestSlots = 10;

  PlayerData();

  std::int32_t coin = 100;
  std::int32_t selectHair = 0;
  std::int32_t selectHat = 0;
  std::int32_t selectBackpack = 0;
  std::vector<bool> hairUnlocked;
  std::vector<bool> hatUnlocked;
  std::vector<bool> backpackUnlocked;
  std::vector<std::string> materials;
  std::vector<bool> colorPickers;
  std::vector<float> chestRemainingTimes;
  std::int32_t cheeseCount = 0;

  /// The compact JSON form: the eleven members in declaration order, floats in the
  /// shortest form that reads back to the same value, always with a decimal point.
  std::string ToJson() const;
  /// A new record with every member of `text` that names a field (exactly, else
  /// ignoring case) read into it in text order; fields without a member keep their
  /// defaults. Number fields also take a text holding a number; floats beyond single
  /// precision's range stop at its largest value. Throws RecordReadError when the
  /// text is not an object or a member does not fit.
  static PlayerData FromJson(const std::string& text);

  bool operator==(const PlayerData&) const = default;
};

}  // namespace pelko
