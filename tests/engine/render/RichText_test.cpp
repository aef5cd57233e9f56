/*
 * Checks rich-text parsing by flattening the parsed spans to short strings and comparing lists of
 * those strings. Parse runs ParseRichText and sends its spans through Describe, so a table row
 * holds just the markup and the expected strings. ParseColour is called directly and compared with
 * float colours.
 */
#include "engine/render/RichText.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A span as "text|bi|size|#rrggbbaa" for readable expectations; "br" for a line break.
std::string Describe(const TextSpan& span) {
  // Returns before style, size and colour are looked at, so an expectation can't show those on a
  // break.
  if (span.lineBreak) return "br";
  // Built by appending: GCC 12 at -O2 warns falsely on "literal" + std::string&&.
  std::string out = span.text;
  // Written even with no style set, so plain text ends in a bar and a size without a style gives
  // "big||40".
  out += '|';
  if (span.style.bold) out += 'b';
  if (span.style.italic) out += 'i';
  if (span.size) {
    out += '|';
    out += std::to_string(int(*span.size));
  }
  if (span.colour) {
    // The bar, the hash, eight digits and the terminator take 11 bytes while the channels stay
    // within 0 to 1.
    char hex[12];
    std::snprintf(hex, sizeof hex, "|#%02x%02x%02x%02x", int(span.colour->r * 255 + 0.5f), int(span.colour->g * 255 + 0.5f),
                  int(span.colour->b * 255 + 0.5f), int(span.colour->a * 255 + 0.5f));
    out += hex;
  }
  return out;
}

std::vector<std::string> Parse(const std::string& text) {
  std::vector<std::string> out;
  for (const TextSpan& span : ParseRichText(text)) out.push_back(Describe(span));
  return out;
}

struct Case {
  const char* text;
  std::vector<std::string> spans;
};

TEST(RichText, TagsChangeTheLookOfTheTextBetweenThem) {
  const Case cases[] = {
      {"plain", {"plain|"}},
      {"a <b>bold</b> word", {"a |", "bold|b", " word|"}},
      {"<i>it <b>both</b></i>", {"it |i", "both|bi"}},
      {"<color=#ff8000>x</color>y", {"x||#ff8000ff", "y|"}},
      {"<color=#FF800080>x</color>", {"x||#ff800080"}},
      {"<color=#f80>x</color>", {"x||#ff8800ff"}},
      {"<color=red>r</color>", {"r||#ff0000ff"}},
      {"<color=\"Yellow\">y</color>", {"y||#ffff00ff"}},
      {"<size=40>big</size>small", {"big||40", "small|"}},
      {"<size=20><size=30>in</size>out</size>", {"in||30", "out||20"}},
      {"one<br>two", {"one|", "br", "two|"}},
      {"<B>caps</B>", {"caps|b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.spans) << c.text;
}

TEST(RichText, UnknownMalformedOrUnopenedTagsStayAsText) {
  // A rejected opening tag leaves its closing tag as text too, and the whole stays one span. A
  // valid tag left open still styles the text up to the end.
  const Case cases[] = {
      {"<u>under</u>", {"<u>under</u>|"}},
      {"a < b", {"a < b|"}},
      {"x</b>y", {"x</b>y|"}},
      {"<color=nope>z</color>", {"<color=nope>z</color>|"}},
      {"<size=-3>z", {"<size=-3>z|"}},
      {"<size=big>z", {"<size=big>z|"}},
      {"<b>open", {"open|b"}},
      {"<color=#12345>z", {"<color=#12345>z|"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.spans) << c.text;
}

TEST(RichText, ParseColourAcceptsTheFourHexFormsAndNames) {
  EXPECT_EQ(ParseColour("#00FF00"), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
  // Short forms double the digit: 8 becomes 0x88, which is 136.
  EXPECT_EQ(ParseColour("#0f08"), glm::vec4(0.0f, 1.0f, 0.0f, 136.0f / 255.0f));
  EXPECT_EQ(ParseColour("#000"), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(ParseColour("#80808000"), glm::vec4(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 0.0f));
  EXPECT_EQ(ParseColour("WHITE"), glm::vec4(1.0f));
  for (const char* bad : {"", "#", "#12", "#1234567", "#gg0000", "reddish", "00ff00"}) {
    EXPECT_FALSE(ParseColour(bad)) << bad;
  }
}

}  // namespace
}  // namespace engine
