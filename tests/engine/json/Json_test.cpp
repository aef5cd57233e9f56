/*
 * Pins the behaviour of the Json value itself, apart from any text: the kind each constructor
 * gives, the reads each kind allows and the errors for the rest. Type errors are compared by their
 * whole message through TypeErrorOf. An object is an ordered list of members, and that order shows
 * in Members(), in the lookup that ignores case and in equality.
 */
#include "engine/json/Json.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// When nothing is thrown, the returned text matches no expected message, so a missing error fails
// the comparison. An exception of another type passes through and fails the test.
std::string TypeErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const JsonTypeError& error) {
    return error.what();
  }
  return "no JsonTypeError";
}

TEST(Json, ConstructorsGiveTheirKind) {
  struct Case {
    Json value;
    JsonKind kind;
  };
  // The literal "text" must give String, though a pointer also converts to bool. 7LL has its own
  // row because long long and std::int64_t can be different types.
  const Case cases[] = {
      {Json(), JsonKind::Null},
      {Json(nullptr), JsonKind::Null},
      {Json(true), JsonKind::Bool},
      {Json(7), JsonKind::Int},
      {Json(std::numeric_limits<std::int64_t>::max()), JsonKind::Int},
      {Json(7LL), JsonKind::Int},
      {Json(1.5f), JsonKind::Float},
      {Json(1.5), JsonKind::Double},
      {Json("text"), JsonKind::String},
      {Json(std::string("text")), JsonKind::String},
      {Json(std::string_view("text")), JsonKind::String},
      {Json::Array(), JsonKind::Array},
      {Json::Object(), JsonKind::Object},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.kind(), c.kind) << JsonKindName(c.kind);
  }
}

TEST(Json, ReadingTheWrongKindNamesExpectedAndActual) {
  // Reads do not convert between kinds: 2.0 is a whole number, yet AsInt refuses it.
  EXPECT_EQ(TypeErrorOf([] { (void)Json(2.0).AsInt(); }), "expected Int, got Double");
  EXPECT_EQ(TypeErrorOf([] { (void)Json(2.0f).AsInt(); }), "expected Int, got Float");
  EXPECT_EQ(TypeErrorOf([] { (void)Json(1).AsBool(); }), "expected Bool, got Int");
  EXPECT_EQ(TypeErrorOf([] { (void)Json().AsString(); }), "expected String, got Null");
  // AsDouble takes three kinds, so its message names all three.
  EXPECT_EQ(TypeErrorOf([] { (void)Json("1").AsDouble(); }), "expected Int, Float or Double, got String");
  EXPECT_EQ(TypeErrorOf([] { (void)Json(true).size(); }), "expected Array or Object, got Bool");
  EXPECT_EQ(TypeErrorOf([] { Json::Object().PushBack(1); }), "expected Array, got Object");
  EXPECT_EQ(TypeErrorOf([] { Json::Array().Set("a", 1); }), "expected Object, got Array");
  EXPECT_EQ(TypeErrorOf([] { (void)Json::Array().Members(); }), "expected Object, got Array");
}

TEST(Json, NumbersReadAsDoubleFromEveryNumericKind) {
  EXPECT_EQ(Json(-3).AsDouble(), -3.0);
  // 0.1f widens to about 0.1000000015, not to 0.1, so the expected value is widened the same way.
  EXPECT_EQ(Json(0.1f).AsDouble(), static_cast<double>(0.1f));
  EXPECT_EQ(Json(0.1).AsDouble(), 0.1);
  EXPECT_EQ(Json(-9).AsInt(), -9);
}

TEST(Json, AsFloatRoundsToTheNearestFloatAndOverflowsToInfinity) {
  EXPECT_EQ(Json(1e300).AsFloat(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Json(-1e300).AsFloat(), -std::numeric_limits<float>::infinity());
  // The largest float is about 3.40282347e38 and the next step up would be 2^128, about
  // 3.40282367e38. 3.4028235e38 lies below the midpoint and rounds down; 3.4028236e38, tested
  // below, lies above it and becomes infinity.
  EXPECT_EQ(Json(3.4028235e38).AsFloat(), std::numeric_limits<float>::max())
      << "rounds down to the largest float";
  EXPECT_EQ(Json(-3.4028235e38).AsFloat(), -std::numeric_limits<float>::max());
  EXPECT_EQ(Json(3.4028236e38).AsFloat(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Json(0.1).AsFloat(), 0.1f);
  EXPECT_EQ(Json(12).AsFloat(), 12.0f);
  // NaN is not equal to itself, so EXPECT_EQ cannot be used.
  EXPECT_TRUE(std::isnan(Json(std::nan("")).AsFloat()));
}

TEST(Json, ArrayAccessIsChecked) {
  Json array = Json::Array();
  array.PushBack(1);
  array.PushBack("two");
  ASSERT_EQ(array.size(), 2u);
  EXPECT_EQ(array[1].AsString(), "two");
  // The index gives a reference, so assigning through it replaces the element in the array.
  array[0] = Json(5);
  EXPECT_EQ(array[0].AsInt(), 5);

  // Index 2 is the first one past the end. It throws and does not grow the array, and the catch
  // lets the message be checked as well as the type.
  try {
    (void)array[2];
    FAIL() << "no exception";
  } catch (const std::out_of_range& error) {
    EXPECT_EQ(std::string(error.what()), "Json array index 2 is out of range (size 2)");
  }
  // On a value that is no array the kind is reported, not the range.
  EXPECT_THROW((void)Json(3)[0], JsonTypeError);
}

TEST(Json, SetReplacesInPlaceAndAppendsNewNamesInOrder) {
  Json object = Json::Object();
  object.Set("b", 1);
  object.Set("a", 2);
  // The value changes from Int to String, but "b" keeps its first place.
  object.Set("b", "three");
  ASSERT_EQ(object.size(), 2u);
  EXPECT_EQ(object.Members()[0].first, "b");
  EXPECT_EQ(object.Members()[0].second, Json("three"));
  EXPECT_EQ(object.Members()[1].first, "a");
}

// Three names differ only in case, so the result depends on the exact match first and on the order
// of Set after that.
TEST(Json, FindIsExactAndFindIgnoreCasePrefersAnExactMatch) {
  Json object = Json::Object();
  object.Set("Coin", 1);
  object.Set("COIN", 2);
  object.Set("coin", 3);
  object.Set("skin", 4);

  ASSERT_NE(object.Find("coin"), nullptr);
  EXPECT_EQ(object.Find("coin")->AsInt(), 3);
  EXPECT_EQ(object.Find("Skin"), nullptr);

  EXPECT_EQ(object.FindIgnoreCase("COIN")->AsInt(), 2);
  // No name is spelled "cOIN", so the search falls back to "Coin", which was set first.
  EXPECT_EQ(object.FindIgnoreCase("cOIN")->AsInt(), 1) << "first case-insensitive match in order";
  EXPECT_EQ(object.FindIgnoreCase("SKIN")->AsInt(), 4);
  EXPECT_EQ(object.FindIgnoreCase("skins"), nullptr);
  // Both lookups answer nullptr on a value that is no object, where Members() throws.
  EXPECT_EQ(Json::Array().Find("coin"), nullptr);
  EXPECT_EQ(Json(1).FindIgnoreCase("coin"), nullptr);
}

TEST(Json, FindIgnoreCaseFoldsOnlyAsciiLetters) {
  Json object = Json::Object();
  object.Set("\xD0\x9C", 1);                              // Cyrillic capital "M"
  EXPECT_EQ(object.FindIgnoreCase("\xD0\xBC"), nullptr);  // its small letter
  object.Set("a_1", 2);
  // The letter is folded; the underscore and the digit are compared as they stand.
  EXPECT_EQ(object.FindIgnoreCase("A_1")->AsInt(), 2);
}

TEST(Json, EqualityComparesKindAndContents) {
  EXPECT_EQ(Json(1), Json(1LL));
  // Equal as numbers but of different kinds, so code that wants numeric equality must compare
  // through AsDouble.
  EXPECT_NE(Json(1), Json(1.0));
  EXPECT_NE(Json(1.0f), Json(1.0));
  Json a = Json::Object();
  a.Set("x", 1);
  a.Set("y", 2);
  Json b = Json::Object();
  b.Set("y", 2);
  b.Set("x", 1);
  EXPECT_NE(a, b) << "member order is part of the value";
}

}  // namespace
}  // namespace engine
