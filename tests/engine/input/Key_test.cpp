/*
 * Checks that key names and Key values map to each other in both directions, and that unknown
 * names give nullopt.
 */
#include "engine/input/Key.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Key, EveryKeyHasADistinctNameThatLeadsBackToIt) {
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    // The cast relies on Key values running from 0 without gaps. If two keys shared a name, the
    // lookup would fail for one of them.
    const Key key = static_cast<Key>(i);
    const std::string_view name = KeyName(key);
    ASSERT_NE(name, "unknown") << i;
    EXPECT_EQ(KeyFromName(name), key) << name;
  }
}

TEST(Key, ScriptNamesAreLowerCaseButLookUpIgnoresCase) {
  EXPECT_EQ(KeyFromName("space"), Key::Space);
  EXPECT_EQ(KeyFromName("Space"), Key::Space);
  EXPECT_EQ(KeyFromName("left shift"), Key::LeftShift);
  EXPECT_EQ(KeyFromName("7"), Key::Digit7);
  EXPECT_EQ(KeyFromName("w"), Key::W);
  EXPECT_EQ(KeyName(Key::Return), "return");
}

TEST(Key, UnknownNamesGiveNothing) {
  EXPECT_EQ(KeyFromName(""), std::nullopt);
  EXPECT_EQ(KeyFromName("spacebar"), std::nullopt);
  EXPECT_EQ(KeyFromName("f13"), std::nullopt);
}

}  // namespace
}  // namespace engine
