/*
 * Runs the same tests against the memory and the file store through the PreferenceStore interface.
 * The fixture calls the parameter's factory in SetUp and hands it the fixture's own log, so a test
 * starts with a new store and can check that nothing was logged.
 */
#include "engine/platform/PreferenceStore.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/MemoryPreferenceStore.h"

namespace engine {
namespace {

// What every store promises its callers, run against each implementation.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<PreferenceStore>(Log&)> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { store = GetParam().make(log); }

  Log log;
  LogCapture capture{log};
  // Declared after the log, so it is destroyed before the log it was given.
  std::unique_ptr<PreferenceStore> store;
};

TEST_P(PreferenceStoreContract, MissingKeysReadAsEmptyText) {
  EXPECT_EQ(store->GetString("saveLocal"), "");
  EXPECT_FALSE(store->HasKey("saveLocal"));
}

TEST_P(PreferenceStoreContract, SetReplacesAndIsReadableAtOnce) {
  store->SetString("saveLocal", "{\"coin\":100}");
  EXPECT_EQ(store->GetString("saveLocal"), "{\"coin\":100}");
  store->SetString("saveLocal", "{\"coin\":5}");
  EXPECT_EQ(store->GetString("saveLocal"), "{\"coin\":5}");
  store->SetString("empty", "");
  EXPECT_TRUE(store->HasKey("empty")) << "an empty text is still a stored key";
  EXPECT_EQ(store->GetString("other"), "");
}

TEST_P(PreferenceStoreContract, DeleteAllRemovesEveryKey) {
  store->SetString("saveLocal", "x");
  store->SetString("volume", "0.5");
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("saveLocal"));
  EXPECT_FALSE(store->HasKey("volume"));
  // Writing after the wipe shows that the store stays usable.
  store->SetString("saveLocal", "y");
  EXPECT_EQ(store->GetString("saveLocal"), "y");
  EXPECT_TRUE(capture.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContract,
    ::testing::Values(StoreKind{"Memory", [](Log&) { return std::make_unique<MemoryPreferenceStore>(); }},
                      StoreKind{"File",
                                [](Log& log) {
                                  // FreshFolder reads the current test's name, so it has to run
                                  // inside a test. Calling it from the factory, and not while the
                                  // parameters are being listed, ensures that.
                                  return std::make_unique<FilePreferenceStore>(
                                      test::FreshFolder() / "prefs.json", log);
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
