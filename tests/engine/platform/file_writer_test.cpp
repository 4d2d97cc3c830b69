/*
 * Checks the background file writer: the order of queued writes, what a failed write leaves
 * behind, and the points at which the engine waits. Most tests call Hold so that writes stay
 * queued, look at the pending count, then let Flush, a scene load or the engine's end finish them.
 * Reports come back as a reason string, empty on success, and run on the calling thread during a
 * flush or at a frame's end.
 */
#include "engine/platform/file_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/file.h"
#include "engine/platform/path.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class FileWriterTest : public test::EngineTest {
 protected:
  std::string In(std::string_view name) const { return Path::Combine(dataDir_.string(), name); }
  static std::vector<std::uint8_t> Text(std::string_view s) { return {s.begin(), s.end()}; }
};

TEST_F(FileWriterTest, WritesInOrderAndTheNewestOfAPathWins) {
  std::vector<std::string> reports;
  auto report = [&](std::string tag) {
    return [&reports, tag](const std::string& reason) { reports.push_back(tag + ":" + reason); };
  };
  // Without the hold, a1 could reach the disk before a2 is queued, and neither the count of 2 nor
  // the missing file would be certain.
  FileWriter::Testing::Hold();
  FileWriter::Write(In("a"), Text("a1"), report("a1"));
  FileWriter::Write(In("b"), Text("b1"), report("b1"));
  FileWriter::Write(In("a"), Text("a2"), report("a2"));
  EXPECT_EQ(FileWriter::pending(), 2u) << "a1 gave way to a2";
  EXPECT_FALSE(File::Exists(In("a")));
  FileWriter::Flush();
  EXPECT_EQ(FileWriter::pending(), 0u);
  EXPECT_EQ(File::ReadAllText(In("a")), "a2");
  EXPECT_EQ(File::ReadAllText(In("b")), "b1");
  // a2 takes over a1's place ahead of b1, and a1's own callback is dropped rather than called.
  // Nothing follows the colon because both writes succeeded.
  EXPECT_EQ(reports, (std::vector<std::string>{"a2:", "b1:"})) << "on this thread, in order";
}

TEST_F(FileWriterTest, AFailureIsReportedWithItsCauseAndTheOldFileStays) {
  ASSERT_TRUE(File::WriteAllText(In("save"), "old"));
  std::string why;
  // Armed after the setup write, so that the failure hits the queued write and not the one that
  // creates the old file.
  File::Testing::FailNextWriteAfter(1);
  FileWriter::Write(In("save"), Text("new"), [&](const std::string& r) { why = r; });
  FileWriter::Flush();
  EXPECT_EQ(why, "No space left on device");
  EXPECT_EQ(File::ReadAllText(In("save")), "old");
}

TEST_F(FileWriterTest, ASceneLoadWaitsForTheWritesOnTheirWay) {
  SceneManager::Register("Next", [](Scene&) {});
  FileWriter::Write(In("early"), Text("e"));  // the writer's hooks are in from here on
  FileWriter::Flush();
  FileWriter::Testing::Hold();
  FileWriter::Write(In("save"), Text("s"));
  SceneManager::LoadScene("Next");
  // No Flush here: the frame that carries out the load must finish the held write by itself.
  StepFrames(1);
  EXPECT_EQ(FileWriter::pending(), 0u);
  EXPECT_EQ(File::ReadAllText(In("save")), "s");
}

TEST_F(FileWriterTest, FrameEndsReportAndTheEngineEndWaits) {
  std::string why = "none yet";
  FileWriter::Write(In("f"), Text("x"), [&](const std::string& r) { why = r; });
  // A write that has ended is not yet reported. The callback waits for the frame's end, which is
  // why the text starts as "none yet" and not as the empty string that means success.
  while (FileWriter::pending() > 0) {
  }
  StepFrames(1);
  EXPECT_EQ(why, "") << "a frame's end reports what ended";
  FileWriter::Testing::Hold();
  FileWriter::Write(In("g"), Text("y"));
  engine_.reset();
  EXPECT_EQ(File::ReadAllText(In("g")), "y");
  engine_ = std::make_unique<Engine>();
}

// The game saves every second: once a write of the save has ended, the next takes the
// buffers it left (its path past any short-string buffer) and allocates nothing.
TEST_F(FileWriterTest, ARepeatedWriteOfOnePathAllocatesNothingOnTheGamesThread) {
  const std::string path = In("a-save-file-with-a-long-name.hvk");
  const std::vector<std::uint8_t> bytes(1024, 7);
  // Two warm-up rounds run before the counting scope opens, so first-time allocations are not
  // counted.
  for (int i = 0; i < 2; ++i) {
    FileWriter::Write(path, bytes);
    FileWriter::Flush();
  }
  {
    test::AllocationScope scope;
    for (int i = 0; i < 10; ++i) {
      FileWriter::Write(path, bytes);
      FileWriter::Flush();
    }
    EXPECT_EQ(scope.count(), 0u);
  }
  EXPECT_EQ(File::ReadAllBytes(path), bytes);
}

}  // namespace
