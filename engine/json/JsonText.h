#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine {

/// The outcome of reading JSON text: a value, or an error saying what is wrong and
/// where (line and column).
struct JsonParseResult {
  std::optional<Json> value;
  std::string error;

  bool ok() const { return value.has_value(); }
};

/// Arrays and objects nested deeper than this are refused, so hostile text cannot
/// exhaust the stack of whoever walks or destroys the value.
inline constexpr int kMaxJsonDepth = 512;

/// Reads exactly one JSON value; white space may surround it, anything else after it
/// is an error. Integers that fit 64 bits are Int; fractions, exponents and larger
/// integers are Double. A duplicate member name keeps the last value at the first
/// name's place. Never throws.
JsonParseResult ParseJson(std::string_view text);

/// Whether ParseJson would accept the text, without building the value.
bool AcceptJson(std::string_view text);

/// Writes a value as JSON text: compact (no spaces or line breaks) when indent < 0,
/// else one element per line indented by `indent` spaces a level. Floats and doubles
/// take the shortest text that reads back to the same value, always with a decimal
/// point or an exponent (300 → "300.0"); non-finite numbers are written as null.
/// Ill-formed UTF-8 in texts is written as U+FFFD so the output always reads back.
std::string DumpJson(const Json& value, int indent = -1);

}  // namespace engine
