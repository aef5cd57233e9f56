/*
 * Checks that ParseOptions turns command-line arguments into typed settings, or gives back nothing
 * and fills in a reason.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

using larnwick::ParseOptions;

TEST(Options, ReadsEveryFlag) {
  std::string error;
  auto options = ParseOptions({"--headless", "--frames", "3", "--fixed-dt", "0.02", "--data-dir", "/tmp/x", "--lang",
                               "ru", "--seed", "7", "--script", "s.txt", "--assets", "a"},
                              error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->frames, 3);
  // The fixed step is optional and is dereferenced here; the flag was given above, so it must hold
  // a value.
  EXPECT_FLOAT_EQ(*options->fixedDt, 0.02f);
  EXPECT_EQ(options->dataDir, "/tmp/x");
  EXPECT_EQ(options->language, "ru");
  EXPECT_EQ(options->seed, 7u);
  EXPECT_EQ(options->script, "s.txt");
  EXPECT_EQ(options->assets, "a");
}

TEST(Options, RefusesBadArgumentsWithAReason) {
  // Covers a missing value, a negative count, trailing letters, a zero or non-numeric step, an
  // unsupported language, a seed that is no number and an unknown flag.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"--frames"}, {"--frames", "-1"}, {"--frames", "3x"}, {"--fixed-dt", "0"}, {"--fixed-dt", "nan"},
           {"--lang", "de"}, {"--seed", "x"}, {"--wat"}}) {
    std::string error;
    EXPECT_FALSE(ParseOptions(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace
