/*
 * Exercises a string store kept in one JSON file, on a real disk in a fresh folder. Values go to
 * the file by way of a temporary file beside it, and a second store opened on the same path shows
 * what reached the disk. Damage, failed writes and killed writers are brought about on purpose:
 * the old or damaged file must survive, and problems are logged while the store stays usable.
 */
#include "engine/platform/FilePreferenceStore.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::WriteText;

// Members are built in the order written, and file needs folder while capture needs log, so the
// order must stay. The "data" folder is not created here, which leaves that to the store's first
// write.
class FilePreferenceStoreTest : public ::testing::Test {
 protected:
  fs::path folder = test::FreshFolder();
  fs::path file = folder / "data" / "preferences.json";
  Log log;
  LogCapture capture{log};
};

TEST_F(FilePreferenceStoreTest, AReopenedStoreReadsBackWhatWasSet) {
  // The value is itself JSON with quotes, backslashes and non-ASCII letters, so it is escaped
  // again on disk and must come back unchanged.
  const std::string record = "{\"coin\":100,\"name\":\"Крыса \\\"Ларн\\\"\"}";
  {
    FilePreferenceStore store(file, log);
    EXPECT_FALSE(fs::exists(file)) << "opening writes nothing";
    store.SetString("saveLocal", "old");
    store.SetString("volume", "0.5");
    // Drops both earlier keys, which is why the file ends with two members and no "volume".
    store.DeleteAll();
    store.SetString("saveLocal", record);
    store.SetString("empty", "");
  }
  EXPECT_FALSE(fs::exists(TemporaryPathFor(file)));
  JsonParseResult onDisk = ParseJson(ReadText(file));
  ASSERT_TRUE(onDisk.ok()) << onDisk.error;
  EXPECT_EQ(onDisk.value->size(), 2u);

  FilePreferenceStore reopened(file, log);
  EXPECT_EQ(reopened.GetString("saveLocal"), record);
  // A key with empty text still counts as present.
  EXPECT_TRUE(reopened.HasKey("empty"));
  EXPECT_FALSE(reopened.HasKey("volume"));
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(FilePreferenceStoreTest, AHalfWrittenTemporaryFileIsIgnoredAndRemoved) {
  fs::create_directories(file.parent_path());
  WriteText(file, R"({"saveLocal":"{\"coin\":7}"})");
  // Holds a newer value, 8, but cut short; the store must keep to the 7 in the real file.
  WriteText(TemporaryPathFor(file), R"({"saveLocal":"{\"coin\":8)");

  FilePreferenceStore store(file, log);
  EXPECT_EQ(store.GetString("saveLocal"), "{\"coin\":7}");
  EXPECT_FALSE(fs::exists(TemporaryPathFor(file)));
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(FilePreferenceStoreTest, ADamagedFileIsLoggedOnceMovedAsideAndTheStoreStartsEmpty) {
  struct Case {
    std::string content;
    const char* problem;
  };
  // Valid JSON is not enough: the top level must be an object and its values strings. One member
  // of the wrong kind, as with "volume", sends the whole file aside. An empty file is damage too,
  // while an absent one is not. The explicit length 11 is needed because the text starts with a
  // zero byte.
  const Case cases[] = {
      {R"({"saveLocal":"{\"coin\":1)", "not valid JSON"},
      {"", "not valid JSON"},
      {std::string("\0\x01\xFE garbage", 11), "not valid JSON"},
      {R"(["saveLocal"])", "top level is Array"},
      {R"({"saveLocal":{"coin":1}})", "\"saveLocal\" is Object"},
      {R"({"a":"x","volume":0.5})", "\"volume\" is Double"},
  };
  fs::create_directories(file.parent_path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    // Frees the name for this round; with the last round's copy still there, the new one would get
    // a numbered name.
    fs::remove(fs::path(file.string() + ".corrupt"));
    WriteText(file, c.content);
    capture.Clear();

    FilePreferenceStore store(file, log);
    EXPECT_FALSE(store.HasKey("saveLocal"));
    ASSERT_EQ(capture.Lines().size(), 1u);
    const LogCapture::Line& line = capture.Lines()[0];
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(c.problem), std::string::npos) << line.text;
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadText(file.string() + ".corrupt"), c.content) << "the bad file is kept as it was";

    store.SetString("saveLocal", "fresh");
    // A second store reads from the disk, so this proves that writing works again after the
    // damaged file was moved.
    EXPECT_EQ(FilePreferenceStore(file, log).GetString("saveLocal"), "fresh");
  }
}

TEST_F(FilePreferenceStoreTest, AnEarlierCorruptCopyIsNeverOverwritten) {
  fs::create_directories(file.parent_path());
  WriteText(file.string() + ".corrupt", "first");
  WriteText(file, "second");
  FilePreferenceStore store(file, log);
  EXPECT_EQ(ReadText(file.string() + ".corrupt"), "first");
  EXPECT_EQ(ReadText(file.string() + ".corrupt.1"), "second");
}

TEST_F(FilePreferenceStoreTest, AFailedWriteLogsAndKeepsTheValueInMemoryAndTheOldFile) {
  FilePreferenceStore store(file, log);
  store.SetString("saveLocal", "old");
  // Kept to show that the failed write below leaves the file byte for byte as it was.
  const std::string before = ReadText(file);

  // A folder where the temporary file must go makes the write fail, even for root.
  fs::create_directories(TemporaryPathFor(file) / "blocker");
  store.SetString("saveLocal", "new");
  EXPECT_EQ(store.GetString("saveLocal"), "new");
  EXPECT_EQ(ReadText(file), before);
  ASSERT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(capture.Texts(LogLevel::Error)[0].find(file.string()), std::string::npos);

  fs::remove_all(TemporaryPathFor(file));
  // With the obstacle gone, this write stores all the values held in memory, so the "new" that
  // failed earlier reaches the disk together with "volume".
  store.SetString("volume", "1");
  FilePreferenceStore reopened(file, log);
  EXPECT_EQ(reopened.GetString("saveLocal"), "new");
  EXPECT_EQ(reopened.GetString("volume"), "1");
}

TEST_F(FilePreferenceStoreTest, AFolderThatCannotBeCreatedIsAnErrorNotACrash) {
  // A plain file takes the name of the parent folder, so the folder cannot be made. One error is
  // expected for opening and setting together.
  WriteText(folder / "data", "a file where the folder should be");
  FilePreferenceStore store(file, log);
  store.SetString("saveLocal", "x");
  EXPECT_EQ(store.GetString("saveLocal"), "x");
  ASSERT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(capture.Texts(LogLevel::Error)[0].find(file.string()), std::string::npos);
}

TEST_F(FilePreferenceStoreTest, AWriterKilledAtAnyInstantLeavesACompleteFile) {
  // The length makes each write take longer, so that a kill can land inside one, and the known
  // tail shows whether a value is whole.
  const std::string padding(20000, 'x');
  for (int round = 0; round < 25; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        Log childLog;
        FilePreferenceStore store(file, childLog);
        for (int i = 0;; ++i) store.SetString("saveLocal", std::to_string(i) + padding);
      } catch (...) {
      }
      // Reached only if the store throws. _exit ends the child at once, so it never goes on to run
      // the remaining tests as a second copy of the program; the parent then sees a normal exit
      // and fails.
      _exit(1);
    }
    // The wait grows from 500 to 10,100 microseconds over the 25 rounds, so the kills fall at
    // different points of the writing.
    usleep(static_cast<useconds_t>(500 + round * 400));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

    capture.Clear();
    FilePreferenceStore store(file, log);
    // The message is built only on failure, when there is at least one line, so index 0 exists.
    EXPECT_TRUE(capture.Lines().empty()) << "round " << round << ": " << capture.Texts()[0];
    // An early kill may come before any write is done, so a missing key is accepted here; the
    // check after the loop demands that some round got through.
    if (store.HasKey("saveLocal")) {
      std::string value = store.GetString("saveLocal");
      // A value is a counter followed by the padding, so it has at least one character more than
      // the padding.
      ASSERT_GT(value.size(), padding.size());
      EXPECT_EQ(value.substr(value.size() - padding.size()), padding);
    }
  }
  EXPECT_TRUE(FilePreferenceStore(file, log).HasKey("saveLocal")) << "no write completed in any round";
}

}  // namespace
}  // namespace engine
