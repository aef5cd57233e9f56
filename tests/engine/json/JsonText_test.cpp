/*
 * Checks the JSON writer and reader against each other: text from DumpJson goes back through
 * ParseJson, often by way of the Parsed helper, and must give the same value. Floats are compared
 * by their bits, so a lost sign of zero or an error in the last digit shows up. Other tests pin
 * the exact output text, the inputs the reader refuses, and the agreement of AcceptJson with
 * ParseJson.
 */
#include "engine/json/JsonText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A failed parse is recorded without ending the test, and Null stands in for the missing value, so
// the optional is never read while empty.
Json Parsed(std::string_view text) {
  JsonParseResult result = ParseJson(text);
  EXPECT_TRUE(result.ok()) << text << ": " << result.error;
  return result.value.value_or(Json());
}

TEST(JsonText, FloatsTakeTheShortestTextWithAPointOrAnExponent) {
  struct Case {
    float value;
    const char* text;
  };
  // 16777216 is 2^24, beyond which a float no longer holds every integer; 3.4028235e38 is the
  // largest float and 1e-45f rounds to the smallest denormal. Whole numbers keep ".0", since
  // without it they would read back as Int.
  const Case cases[] = {
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {300.0f, "300.0"},
      {12.3f, "12.3"},
      {0.1f, "0.1"},
      {-2.5f, "-2.5"},
      {16777216.0f, "16777216.0"},
      {1e-7f, "1e-07"},
      {3.4028235e38f, "3.4028235e+38"},
      {1e-45f, "1e-45"},
  };
  for (const Case& c : cases) {
    std::string text = DumpJson(Json(c.value));
    EXPECT_EQ(text, c.text);
    // Comparing bits tells -0.0 from 0.0, which == treats as equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Parsed(text).AsFloat()), std::bit_cast<std::uint32_t>(c.value))
        << text;
  }
}

// The counter has 64 bits so that it can pass 0xFFFFFFFF and end the loop; a 32-bit one would wrap
// round for ever. The stride gives about 41,000 patterns.
TEST(JsonText, EveryFloatReadsBackToTheSameBits) {
  // A stride through the bit patterns reaches denormals, both signs and every exponent.
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 104729) {
    float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    // NaN and the infinities are written as null, so they have no number to read back.
    if (!std::isfinite(value)) continue;
    std::string text = DumpJson(Json(value));
    ASSERT_NE(text.find_first_of(".e"), std::string::npos) << text;
    Json back = Parsed(text);
    // The text does not record the width, so a Float comes back as a Double, and AsFloat must
    // narrow it to the starting bits.
    ASSERT_TRUE(back.IsDouble()) << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back.AsFloat()), static_cast<std::uint32_t>(bits)) << text;
  }
}

TEST(JsonText, DoublesAndIntegers) {
  EXPECT_EQ(DumpJson(Json(0.1)), "0.1");
  EXPECT_EQ(DumpJson(Json(1.0)), "1.0");
  EXPECT_EQ(DumpJson(Json(1e300)), "1e+300");
  // This is the double next above 0.3; with fewer than 17 digits it would read back as a
  // neighbour.
  EXPECT_EQ(DumpJson(Json(0.30000000000000004)), "0.30000000000000004");
  EXPECT_EQ(DumpJson(Json(std::numeric_limits<std::int64_t>::min())), "-9223372036854775808");
  EXPECT_EQ(DumpJson(Json(100)), "100");
}

TEST(JsonText, NonFiniteNumbersAreWrittenAsNull) {
  EXPECT_EQ(DumpJson(Json(std::numeric_limits<float>::quiet_NaN())), "null");
  EXPECT_EQ(DumpJson(Json(-std::numeric_limits<float>::infinity())), "null");
  EXPECT_EQ(DumpJson(Json(std::numeric_limits<double>::infinity())), "null");
}

TEST(JsonText, IntegersThatFit64BitsAreIntAndOthersDouble) {
  struct Case {
    const char* text;
    JsonKind kind;
  };
  // The long numbers sit on the 64-bit limits and one step past them: 9223372036854775807 is still
  // Int, one more is Double. A point or an exponent gives Double even for a whole value such as
  // 2.0.
  const Case cases[] = {
      {"0", JsonKind::Int},
      {"-0", JsonKind::Int},
      {"9223372036854775807", JsonKind::Int},
      {"-9223372036854775808", JsonKind::Int},
      {"9223372036854775808", JsonKind::Double},
      {"-9223372036854775809", JsonKind::Double},
      {"123456789012345678901234567890", JsonKind::Double},
      {"2.0", JsonKind::Double},
      {"1e2", JsonKind::Double},
      {"-0.5E-3", JsonKind::Double},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parsed(c.text).kind(), c.kind) << c.text;
  }
  EXPECT_EQ(Parsed("9223372036854775807").AsInt(), std::numeric_limits<std::int64_t>::max());
  // The value is 2^63, which a double holds exactly, so comparing with == is sound.
  EXPECT_EQ(Parsed("9223372036854775808").AsDouble(), 9223372036854775808.0);
}

TEST(JsonText, ReadingIsStrict) {
  // Some refusals are easy to lose: 1e400 is too large for a double and must fail, not become
  // infinity; a raw control byte inside a string and a byte that UTF-8 never uses are errors; so
  // are comments, trailing commas and a second value after the first.
  const char* bad[] = {
      "",         "   ",      "{",       "[1,",        "{} x",         "{}{}", "[1,]",        "{\"a\":1,}",
      "{'a':1}",  "tru",      "01",      "NaN",        "1e400",        "\"a",  "// note\n{}", "{\"a\" 1}",
      "\"\x01\"", "\"\xFF\"", "[1] [2]", "{\"a\":1}}", "\xEF\xBB\xBF",
  };
  for (const char* text : bad) {
    JsonParseResult result = ParseJson(text);
    EXPECT_FALSE(result.ok()) << text;
    EXPECT_FALSE(result.error.empty()) << text;
    EXPECT_FALSE(AcceptJson(text)) << text;
  }
  const char* good[] = {" {\"a\":1} \n", "\t[]\r\n", "null", "\"x\"", "-1.5e3", "{}"};
  for (const char* text : good) {
    EXPECT_TRUE(ParseJson(text).ok()) << text;
    EXPECT_TRUE(AcceptJson(text)) << text;
  }
}

TEST(JsonText, AnErrorSaysWhere) {
  // The colon after "b" is missing on the third line of the text, so lines are counted from 1.
  JsonParseResult result = ParseJson("{\n  \"a\": 1,\n  \"b\" 2\n}");
  EXPECT_NE(result.error.find("line 3"), std::string::npos) << result.error;
  EXPECT_EQ(result.error.find("[json.exception"), std::string::npos) << result.error;
}

TEST(JsonText, DuplicateNamesKeepTheLastValueAtTheFirstPlace) {
  Json small = Parsed(R"({"a":1,"b":2,"a":3})");
  ASSERT_EQ(small.size(), 2u);
  EXPECT_EQ(small.Members()[0].first, "a");
  EXPECT_EQ(small.Members()[0].second.AsInt(), 3);

  // Past a few members the reader merges duplicates through an index; same outcome.
  std::string text = "{";
  // Each member ends with a comma, the last one too, because more members are appended below.
  for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  // k5 now occurs three times, as 5, "five" and "last". The last value wins, yet it stays at index
  // 5 and the size stays 40.
  text += R"("k5":"five","k30":"thirty","k5":"last"})";
  Json large = Parsed(text);
  ASSERT_EQ(large.size(), 40u);
  EXPECT_EQ(large.Members()[5].second.AsString(), "last");
  EXPECT_EQ(large.Members()[30].second.AsString(), "thirty");
  EXPECT_EQ(large.Members()[39].second.AsInt(), 39);
}

TEST(JsonText, NestingIsLimited) {
  auto nested = [](int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
  };
  // The limit itself is allowed: nested(1) is "[]", so kMaxJsonDepth brackets pass and one more
  // fails.
  EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)).ok());
  JsonParseResult tooDeep = ParseJson(nested(kMaxJsonDepth + 1));
  EXPECT_FALSE(tooDeep.ok());
  EXPECT_NE(tooDeep.error.find("nesting"), std::string::npos) << tooDeep.error;
  EXPECT_FALSE(AcceptJson(nested(kMaxJsonDepth + 1)));
  // The depth limit has to stop the reader early here; recursing once per bracket could exhaust
  // the stack.
  EXPECT_FALSE(ParseJson(std::string(1000000, '[')).ok());
}

TEST(JsonText, TextsAreEscapedAndUtf8PassesThrough) {
  EXPECT_EQ(DumpJson(Json("q\"b\\s/\n\t\r\b\f\x01\x1f")), R"("q\"b\\s/\n\t\r\b\f\u0001\u001f")");
  EXPECT_EQ(DumpJson(Json("привет €")), "\"привет €\"");
  EXPECT_EQ(Parsed(R"("\u00e9\ud83d\ude00")").AsString(), "é\xF0\x9F\x98\x80");
}

TEST(JsonText, IllFormedUtf8IsReplacedSoTheOutputReadsBack) {
  const char* texts[] = {"a\xFFz", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "ok\xE2"};
  for (const char* text : texts) {
    std::string dumped = DumpJson(Json(text));
    JsonParseResult back = ParseJson(dumped);
    ASSERT_TRUE(back.ok()) << dumped << ": " << back.error;
    // These three bytes are U+FFFD, the replacement character.
    EXPECT_NE(back.value->AsString().find("\xEF\xBF\xBD"), std::string::npos) << dumped;
  }
  EXPECT_EQ(DumpJson(Json("a\xFFz")), "\"a\xEF\xBF\xBDz\"");
}

TEST(JsonText, CompactAndPrettyLayouts) {
  Json value = Parsed(R"( { "a" : [ 1 , 2.5 ] , "b" : { } , "c" : [ ] , "d" : { "e" : null } } )");
  EXPECT_EQ(DumpJson(value), R"({"a":[1,2.5],"b":{},"c":[],"d":{"e":null}})");
  EXPECT_EQ(DumpJson(value, 2),
            "{\n"
            "  \"a\": [\n"
            "    1,\n"
            "    2.5\n"
            "  ],\n"
            "  \"b\": {},\n"
            "  \"c\": [],\n"
            "  \"d\": {\n"
            "    \"e\": null\n"
            "  }\n"
            "}");
  // An indent of 0 still breaks lines and keeps the space after the colon; only the leading spaces
  // go. Empty containers stay on one line in both layouts.
  EXPECT_EQ(DumpJson(value, 0),
            "{\n\"a\": [\n1,\n2.5\n],\n\"b\": {},\n\"c\": [],\n\"d\": {\n\"e\": null\n}\n}");
}

TEST(JsonText, ValuesRoundTripThroughText) {
  Json record = Json::Object();
  record.Set("coin", 100);
  record.Set("name", "Rat \"Larn\"");
  Json times = Json::Array();
  // Gives 0.0, 0.5 and 1.0. Equality compares kinds, so the whole ones match after reading only
  // because they are written with ".0". A Float member would come back as Double and compare
  // unequal.
  for (int i = 0; i < 3; ++i) times.PushBack(0.5 * i);
  record.Set("times", times);
  record.Set("flags", Json::Array());
  record.Set("none", nullptr);
  record.Set("big", std::numeric_limits<std::int64_t>::min());

  for (int indent : {-1, 0, 4}) {
    EXPECT_EQ(Parsed(DumpJson(record, indent)), record) << indent;
  }
  // The names are out of alphabetical order on purpose, so a reader or writer that sorted members
  // would fail.
  const char* canonical = R"({"b":true,"a":[1,-2.25,"x",null,{}],"c":{"d":1e-07}})";
  EXPECT_EQ(DumpJson(Parsed(canonical)), canonical);
}

}  // namespace
}  // namespace engine
