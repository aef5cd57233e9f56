#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

constexpr std::array<std::string_view, kKeyCount> kNames = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "up", "down", "left", "right",
    "space", "escape", "return", "tab", "backspace", "delete", "insert", "home", "end",
    "page up", "page down",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};

}  // namespace

std::string_view KeyName(Key key) {
  const auto index = static_cast<std::size_t>(key);
  return index < kNames.size() ? kNames[index] : std::string_view("unknown");
}

std::optional<Key> KeyFromName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == lower) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace engine
