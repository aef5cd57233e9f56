#pragma once

namespace engine {

/// Bold and italic, the two styles rich text can ask for.
struct FontStyle {
  bool bold = false;
  bool italic = false;

  /// 0..3, for keys and tables.
  int Bits() const { return (bold ? 1 : 0) | (italic ? 2 : 0); }
  bool operator==(const FontStyle&) const = default;
};

}  // namespace engine
