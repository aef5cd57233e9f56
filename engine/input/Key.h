#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

/// A keyboard key, independent of the device layer. Letters follow the active
/// layout (the key that types "a" is Key::A).
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M,
  N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Up, Down, Left, Right,
  Space, Escape, Return, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

/// Number of Key values; Key values are 0 .. kKeyCount - 1.
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::F12) + 1;

/// The lower-case name an automation script uses: "a", "7", "up", "space",
/// "escape", "return", "left shift", "f1", ...
std::string_view KeyName(Key key);

/// The key with this name (any letter case), or nullopt for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
