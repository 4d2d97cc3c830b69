/*
 * Checks whole-file reading and writing, above all that a save file holds either its old or its
 * new content when a write fails or the process dies midway. Writes go through temporary files in
 * the same folder, so FileTest::Leftovers lists what else lies there, and the tests check when
 * such files stay and when a later write clears them. The path helpers are tested at the end,
 * without an engine.
 */
#include "engine/platform/file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/path.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// Test content that depends on the seed: with seed 3 it runs 3, 10, 17 and wraps at 256. Two
// different seeds differ at every position, so a mix of old and new content can't pass for either.
std::vector<std::uint8_t> Bytes(std::size_t n, std::uint8_t seed) {
  std::vector<std::uint8_t> b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 7);
  return b;
}

class FileTest : public test::EngineTest {
 protected:
  std::string In(std::string_view name) const { return Path::Combine(dataDir_.string(), name); }
  // Everything in the data folder but the named file: temporary files left behind.
  std::vector<std::string> Leftovers(std::string_view keep) const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dataDir_)) {
      if (e.path().filename() != keep) out.push_back(e.path().filename().string());
    }
    return out;
  }
};

TEST_F(FileTest, WritesReadsCopiesAndDeletesWholeFiles) {
  const std::string save = In("savegame.hvk");
  EXPECT_FALSE(File::Exists(save));
  EXPECT_FALSE(File::ReadAllBytes(save).has_value());
  const auto bytes = Bytes(1024, 3);
  ASSERT_TRUE(File::WriteAllBytes(save, bytes));
  EXPECT_TRUE(File::Exists(save));
  EXPECT_EQ(File::ReadAllBytes(save), bytes);
  EXPECT_TRUE(Leftovers("savegame.hvk").empty()) << "no temporary file stays";

  const std::string copy = In("savegameCopy.hvk");
  EXPECT_TRUE(File::Copy(save, copy));
  EXPECT_EQ(File::ReadAllBytes(copy), bytes);
  EXPECT_FALSE(File::Copy(In("missing"), copy));
  EXPECT_EQ(File::ReadAllBytes(copy), bytes) << "a failed copy leaves the target";

  EXPECT_TRUE(File::Delete(copy));
  EXPECT_FALSE(File::Exists(copy));
  EXPECT_TRUE(File::Delete(copy)) << "nothing left to delete is fine";
  EXPECT_FALSE(File::WriteAllBytes(In("no/such/folder/file"), bytes));
  EXPECT_FALSE(File::Exists(dataDir_.string())) << "a folder is not a file";
}

TEST_F(FileTest, AReaderGivesTheLengthAndReadsInPieces) {
  const std::string path = In("data.bin");
  ASSERT_TRUE(File::WriteAllBytes(path, Bytes(10, 1)));
  std::optional<FileReader> reader = FileReader::Open(path);
  ASSERT_TRUE(reader.has_value());
  EXPECT_EQ(reader->length(), 10u);
  std::uint8_t buffer[6] = {};
  EXPECT_EQ(reader->Read(buffer), 6u);
  // Ten bytes read through a buffer of six come as 6, then 4, then 0 at the end.
  EXPECT_EQ(reader->Read(buffer), 4u) << "a short read returns what there was";
  EXPECT_EQ(reader->Read(buffer), 0u);
  reader->Close();
  EXPECT_EQ(reader->Read(buffer), 0u);
  EXPECT_FALSE(FileReader::Open(In("missing")).has_value());
}

TEST_F(FileTest, AFailedWriteLeavesTheOldFileWhole) {
  const std::string save = In("savegame.hvk");
  const auto before = Bytes(1024, 1);
  ASSERT_TRUE(File::WriteAllBytes(save, before));
  // The failure is set for the next write only and strikes after 100 of the 1024 bytes, so part of
  // the new content has been handled by then. The failed write must also tidy up after itself.
  File::Testing::FailNextWriteAfter(100);
  EXPECT_FALSE(File::WriteAllBytes(save, Bytes(1024, 9)));
  EXPECT_EQ(File::ReadAllBytes(save), before);
  EXPECT_TRUE(Leftovers("savegame.hvk").empty());
}

TEST_F(FileTest, AWriteCutOffByACrashNeverLeavesAPartialFile) {
  const std::string save = In("savegame.hvk");
  const auto before = Bytes(1024, 1);
  ASSERT_TRUE(File::WriteAllBytes(save, before));
  // The block runs in a child process, so the crash ends only that one and the setting made there
  // doesn't reach this process. Both use the same data folder, which is why the cut-off file can
  // be found afterwards. Exit code 3 shows the child ended at the planned point and didn't return
  // from the write.
  EXPECT_EXIT(
      {
        File::Testing::CrashNextWriteAfter(512);
        File::WriteAllBytes(save, Bytes(1024, 9));
      },
      ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(File::ReadAllBytes(save), before) << "the old content, whole";
  EXPECT_EQ(Leftovers("savegame.hvk").size(), 1u) << "only the cut-off temporary file";
  // The next good write of the file clears what the crash left.
  const auto after = Bytes(1024, 5);
  ASSERT_TRUE(File::WriteAllBytes(save, after));
  EXPECT_EQ(File::ReadAllBytes(save), after);
  EXPECT_TRUE(Leftovers("savegame.hvk").empty());
}

TEST_F(FileTest, AGoodWriteRemovesOnlyTheTemporaryFilesNoRunningWriteCanOwn) {
  const pid_t dead = ::fork();
  // _Exit leaves without running destructors or exit handlers, so the child doesn't tear down the
  // test it was copied from.
  if (dead == 0) std::_Exit(0);
  ASSERT_GT(dead, 0);
  ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
  // Ended but not reaped yet: it still answers kill(), and writes nothing.
  const pid_t zombie = ::fork();
  if (zombie == 0) std::_Exit(0);
  ASSERT_GT(zombie, 0);
  siginfo_t info{};
  // WNOWAIT waits for the child to end but doesn't collect it, so its process id stays taken until
  // the waitpid at the end of the test.
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(zombie), &info, WEXITED | WNOWAIT), 0);
  // Builds a name as a write would make it: process 1234 writing savegame.hvk gives
  // .savegame.hvk.tmp-1234-1.
  auto temp = [](std::string_view file, long pid, std::string_view tail = "-1") {
    return "." + std::string(file) + ".tmp-" + std::to_string(pid) + std::string(tail);
  };
  struct Case {
    std::string name;
    bool removed;
    bool old = false;  // last written two hours ago
  };
  // A temporary file goes when its name fits the pattern for this very target and its process has
  // ended, or when it is two hours old although the process lives. The parent process stands in
  // for another live writer. Names that only resemble the pattern stay, as they may be somebody's
  // own files.
  const Case cases[] = {
      {temp("savegame.hvk", dead), true},
      {temp("savegame.hvk", zombie), true},
      {temp("savegame.hvk", ::getpid(), "-99"), false},       // this process: another thread's
      {temp("savegame.hvk", ::getppid()), false},             // a live process's write in flight
      {temp("savegame.hvk", ::getppid(), "-2"), true, true},  // too old to be in flight
      {temp("savegame.hvk", dead, "-1x"), false},             // not a name a write makes
      {".savegame.hvk.tmp-notes", false},
      {".savegame.hvk.tmp--1-1", false},
      {temp("options.hvk", dead), false},  // another file's
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(File::WriteAllText(In(c.name), "left over")) << c.name;
    // The age is set after the write, which would otherwise leave a fresh time on the file.
    if (c.old) {
      std::filesystem::last_write_time(
          In(c.name), std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    }
  }
  // This single write does all the clearing that is checked below.
  ASSERT_TRUE(File::WriteAllBytes(In("savegame.hvk"), Bytes(1024, 2)));
  for (const Case& c : cases) {
    EXPECT_EQ(File::Exists(In(c.name)), !c.removed) << c.name;
  }
  ::waitpid(zombie, nullptr, 0);
}

TEST_F(FileTest, FilesSurviveANewEngineInTheSameDataFolder) {
  const std::string save = Path::Combine(Application::persistentDataPath(), "savegame.hvk");
  ASSERT_TRUE(File::WriteAllBytes(save, Bytes(1024, 4)));
  engine_.reset();
  engine_ = std::make_unique<Engine>();
  EXPECT_EQ(Application::persistentDataPath(), dataDir_.string());
  EXPECT_EQ(File::ReadAllBytes(save), Bytes(1024, 4));
}

TEST(PathTest, CombinesAndSplitsPaths) {
  struct Case {
    const char *a, *b, *combined;
  };
  // One separator is put between the parts whether or not the first ends in one, an empty part
  // adds none, and an absolute second part replaces the first.
  for (Case c : {Case{"/data", "savegame.hvk", "/data/savegame.hvk"},
                 Case{"/data/", "savegame.hvk", "/data/savegame.hvk"}, Case{"", "x", "x"},
                 Case{"/data", "", "/data"}, Case{"/data", "/abs/file", "/abs/file"}}) {
    EXPECT_EQ(Path::Combine(c.a, c.b), c.combined) << c.a << " + " << c.b;
  }
  EXPECT_EQ(Path::GetFileName("/a/b/save.hvk"), "save.hvk");
  EXPECT_EQ(Path::GetExtension("/a/b/save.hvk"), ".hvk");
  // The dot belongs to the folder b.c and must not be taken for the start of an extension.
  EXPECT_EQ(Path::GetFileNameWithoutExtension("/a/b.c/save"), "save");
  EXPECT_EQ(Path::GetDirectoryName("/a/b/save.hvk"), "/a/b");
  EXPECT_EQ(Path::GetDirectoryName("save.hvk"), "");
}

TEST(PathTest, OnlyPlainRelativeNamesAreSafe) {
  for (const char* ok : {"horvik_texts", "text/horvik_texts.xml", "a.b/c"})
    EXPECT_TRUE(Path::IsSafeRelative(ok)) << ok;
  // Refused are an empty name, an absolute path, any step through . or .., empty parts such as a
  // doubled or trailing slash, backslashes and line breaks. A dot within a name, as in a.b/c
  // above, is allowed.
  for (const char* bad :
       {"", "/etc/passwd", "../x", "a/../../x", "a//b", "./a", "a\\b", "a\nb", "a/"})
    EXPECT_FALSE(Path::IsSafeRelative(bad)) << bad;
}

}  // namespace
