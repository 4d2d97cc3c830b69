#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "framework/core/warn_once.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using WarnOnceTest = test::EngineTest;

// Each holder says its warning the first time only, with the arguments of that first time;
// a copy made before keeps its own.
TEST_F(WarnOnceTest, EachHolderWarnsOnceWithItsFirstArguments) {
  WarnOnce first;
  WarnOnce second;
  const WarnOnce fresh = first;
  EXPECT_FALSE(first.Said());
  first.Warn("Piece on {0}: no clock", "Hub");
  first.Warn("Piece on {0}: no clock", "Well");
  WarnOnce copy = fresh;
  copy.Warn("Piece on {0}: no clock", "Copy");
  second.Warn("Piece on {0}: no clock", "Shop");
  EXPECT_TRUE(first.Said());
  EXPECT_EQ(LogCount("Piece on Hub: no clock"), 1u);
  EXPECT_EQ(LogCount("Piece on Well: no clock"), 0u);
  EXPECT_EQ(LogCount("Piece on Copy: no clock"), 1u);
  EXPECT_EQ(LogCount("Piece on Shop: no clock"), 1u);
  EXPECT_EQ(LogLines(engine::LogType::Warning).size(), 3u);
}

}  // namespace
}  // namespace game
