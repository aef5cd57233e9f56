/*
 * Turns text with tags into a list of spans that each have one look, and parses the colour values
 * those tags use. Parser copies plain characters into a pending buffer and lets ApplyTag try
 * whatever stands between '<' and '>'. A tag that is accepted first flushes the buffer under the
 * old look and then changes the state. A tag that is refused changes nothing and stays in the text
 * as typed.
 */
#include "engine/render/RichText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

// Touches ASCII letters alone, whatever the locale, so the bytes of multi-byte UTF-8 characters
// pass through unchanged.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string_view Unquote(std::string_view value) {
  value = Trim(value);
  // The quotes must match, and the length test keeps a lone quote from counting as both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Names must be lower case, since ParseColour lowers its input before comparing. The value holds
// red in the top byte and alpha in the lowest: 0xffa500ff is 255, 165, 0, 255.
struct NamedColour {
  std::string_view name;
  std::uint32_t rgba;
};

// The names rich text has always accepted, with their usual values.
constexpr std::array<NamedColour, 23> kNamedColours{{
    {"aqua", 0x00ffffff},      {"black", 0x000000ff},   {"blue", 0x0000ffff},     {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
    {"grey", 0x808080ff},      {"gray", 0x808080ff},    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff},   {"maroon", 0x800000ff},  {"navy", 0x000080ff},     {"olive", 0x808000ff},
    {"orange", 0xffa500ff},    {"purple", 0x800080ff},  {"red", 0xff0000ff},      {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},      {"white", 0xffffffff},   {"yellow", 0xffff00ff},
}};

glm::vec4 FromRgba(std::uint32_t rgba) {
  return glm::vec4(float((rgba >> 24) & 0xff), float((rgba >> 16) & 0xff), float((rgba >> 8) & 0xff),
                   float(rgba & 0xff)) /
         255.0f;
}

std::optional<float> ParseSize(std::string_view value) {
  value = Unquote(value);
  if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
  float size = 0.0f;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The whole value must be a number: "24px" passes as 24, while "24pt" stops early at the p. The
  // finite test is needed because from_chars also accepts "inf" and "nan".
  if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(size) || size <= 0.0f) {
    return std::nullopt;
  }
  return size;
}

// Walks the text once, keeping the open tags as stacks; each change of look closes the
// span being collected.
class Parser {
 public:
  std::vector<TextSpan> Run(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '<') {
        std::size_t close = text.find('>', i + 1);
        if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      // Only the '<' is kept as text before scanning goes on, so a real tag right behind it still
      // works: in "a<<b>c" the first '<' is shown and c is bold.
      pending_ += text[i];
      ++i;
    }
    // Tags left open last to the end of the text, and this emits what they cover.
    Flush();
    // Moves the result out, so a Parser serves for one Run; ParseRichText makes a new one each
    // time.
    return std::move(spans_);
  }

 private:
  bool ApplyTag(std::string_view body) {
    std::string tag = Lower(Trim(body));
    std::size_t equals = tag.find('=');
    std::string name = equals == std::string::npos ? tag : std::string(Trim(std::string_view(tag).substr(0, equals)));
    // Searches `body` again because `tag` has lost any leading blanks: in " color=red" the '=' is
    // at 6 in one and 5 in the other.
    std::string_view rawValue = equals == std::string::npos ? std::string_view() : Trim(body.substr(body.find('=') + 1));

    // Bold and italic are depths, not flags: in "<b><b>x</b>y</b>" y is still bold.
    if (name == "b" || name == "i") {
      Flush();
      (name == "b" ? bold_ : italic_)++;
      return true;
    }
    if (name == "/b" || name == "/i") {
      int& depth = name == "/b" ? bold_ : italic_;
      if (depth == 0) return false;
      Flush();
      --depth;
      return true;
    }
    if (name == "br" || name == "br/" || name == "br /") {
      // The break gets a span of its own even without text, so two in a row give two breaks.
      Flush();
      TextSpan lineBreak = Current();
      lineBreak.lineBreak = true;
      spans_.push_back(std::move(lineBreak));
      return true;
    }
    if (name == "color" && equals != std::string::npos) {
      std::optional<glm::vec4> colour = ParseColour(Unquote(rawValue));
      // Refusing before Flush keeps a bad tag from splitting the span around it.
      if (!colour) return false;
      Flush();
      colours_.push_back(*colour);
      return true;
    }
    if (name == "size" && equals != std::string::npos) {
      std::optional<float> size = ParseSize(rawValue);
      if (!size) return false;
      Flush();
      sizes_.push_back(*size);
      return true;
    }
    if (name == "/color") return Close(colours_);
    if (name == "/size") return Close(sizes_);
    return false;
  }

  // Drops the innermost value so the one outside it applies again. Colours and sizes have separate
  // stacks, so their tags may overlap without nesting properly.
  template <class Stack>
  bool Close(Stack& stack) {
    if (stack.empty()) return false;
    Flush();
    stack.pop_back();
    return true;
  }

  TextSpan Current() const {
    TextSpan span;
    span.style = FontStyle{bold_ > 0, italic_ > 0};
    if (!colours_.empty()) span.colour = colours_.back();
    if (!sizes_.empty()) span.size = sizes_.back();
    return span;
  }

  void Flush() {
    // Adjacent tags such as "<b><i>" would otherwise leave empty spans between them.
    if (pending_.empty()) return;
    TextSpan span = Current();
    span.text = std::move(pending_);
    // A moved-from string has unspecified contents, so it is cleared before collecting goes on.
    pending_.clear();
    spans_.push_back(std::move(span));
  }

  std::vector<TextSpan> spans_;
  std::string pending_;
  int bold_ = 0;
  int italic_ = 0;
  std::vector<glm::vec4> colours_;
  std::vector<float> sizes_;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text) { return Parser().Run(text); }

std::optional<glm::vec4> ParseColour(std::string_view value) {
  value = Trim(value);
  if (value.empty()) return std::nullopt;
  if (value.front() != '#') {
    std::string name = Lower(value);
    for (const NamedColour& named : kNamedColours) {
      if (named.name == name) return FromRgba(named.rgba);
    }
    return std::nullopt;
  }
  std::string_view hex = value.substr(1);
  for (char c : hex) {
    if (HexDigit(c) < 0) return std::nullopt;
  }
  // Alpha stays 1 when the value has just three or six digits.
  glm::vec4 colour(1.0f);
  if (hex.size() == 3 || hex.size() == 4) {
    // A short digit stands for itself twice: #f80 is #ff8800.
    for (std::size_t k = 0; k < hex.size(); ++k) colour[int(k)] = float(HexDigit(hex[k]) * 17) / 255.0f;
    return colour;
  }
  if (hex.size() == 6 || hex.size() == 8) {
    for (std::size_t k = 0; k < hex.size() / 2; ++k) {
      // Two digits make one byte: in #ff880080 the last pair is 8 × 16 + 0 = 128, an alpha of
      // about 0.5.
      colour[int(k)] = float(HexDigit(hex[2 * k]) * 16 + HexDigit(hex[2 * k + 1])) / 255.0f;
    }
    return colour;
  }
  // Other lengths end here, among them a bare '#', which passes the digit check with nothing to
  // test.
  return std::nullopt;
}

}  // namespace engine
