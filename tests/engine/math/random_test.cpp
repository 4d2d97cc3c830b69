#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Every test starts from a known seed and leaves the global generator as it found it.
class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Random::state();
    Random::InitState(1234);
  }
  void TearDown() override { Random::SetState(saved_); }

 private:
  Random::State saved_;
};

std::vector<uint32_t> Draw(int n) {
  std::vector<uint32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(Random::NextUInt());
  return out;
}

TEST_F(RandomTest, SameSeedSameSequence) {
  Random::InitState(42);
  const auto first = Draw(64);
  Random::InitState(42);
  EXPECT_EQ(Draw(64), first);
  Random::InitState(43);
  EXPECT_NE(Draw(64), first);
}

TEST_F(RandomTest, StateSaveAndRestore) {
  const Random::State s = Random::state();
  const auto first = Draw(16);
  Random::SetState(s);
  EXPECT_EQ(Draw(16), first);
}

TEST_F(RandomTest, SequenceIsPinned) {
  // Replays and saved puzzles depend on these exact values on every platform.
  Random::InitState(0);
  const std::vector<uint32_t> expected = {3469696627u, 1581262666u, 1615719374u, 3412491734u};
  EXPECT_EQ(Draw(4), expected);
}

TEST_F(RandomTest, IntRangeExcludesUpperBound) {
  struct R {
    int lo, hi;
  };
  const R ranges[] = {{0, 2}, {-3, 3}, {10, 11}, {-2147483647 - 1, 2147483647}, {0, 7}};
  for (const auto& r : ranges) {
    bool sawLo = false;
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = Random::Range(r.lo, r.hi);
      ASSERT_GE(v, r.lo);
      ASSERT_LT(v, r.hi);
      sawLo |= v == r.lo;
      sawTop |= v == r.hi - 1;
    }
    if (static_cast<long long>(r.hi) - r.lo < 100) {
      EXPECT_TRUE(sawLo && sawTop) << r.lo << ".." << r.hi;
    }
  }
  // Empty or inverted ranges return the lower argument without drawing.
  const Random::State before = Random::state();
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, -5), 5);
  EXPECT_EQ(Random::state(), before);
}

TEST_F(RandomTest, IntRangeIsRoughlyUniform) {
  int counts[6] = {};
  const int n = 60000;
  for (int i = 0; i < n; ++i) ++counts[Random::Range(0, 6)];
  for (int c : counts) EXPECT_NEAR(c, n / 6, n / 60);
}

TEST_F(RandomTest, FloatRangeStaysWithinInclusiveBounds) {
  struct R {
    float lo, hi;
  };
  const R ranges[] = {{0, 1}, {-2.5f, 7.25f}, {0.1f, 0.3f}, {5, -5}, {3, 3}};
  for (const auto& r : ranges) {
    const float lo = Mathf::Min(r.lo, r.hi);
    const float hi = Mathf::Max(r.lo, r.hi);
    double sum = 0;
    for (int i = 0; i < 5000; ++i) {
      const float v = Random::Range(r.lo, r.hi);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      sum += v;
    }
    EXPECT_NEAR(sum / 5000, (lo + hi) * 0.5, (hi - lo) * 0.05 + 1e-6);
  }
  // value() reaches both ends exactly; these states were found by scanning the seed-0 stream.
  Random::SetState({18158582971611004776ull});
  EXPECT_EQ(Random::value(), 0.0f);
  Random::SetState({4035211599608866332ull});
  EXPECT_EQ(Random::value(), 1.0f);
  Random::SetState({4035211599608866332ull});
  EXPECT_EQ(Random::Range(-2.0f, 3.0f), 3.0f);
  Random::SetState({18158582971611004776ull});
  EXPECT_EQ(Random::Range(-2.0f, 3.0f), -2.0f);
}

TEST_F(RandomTest, SpherePoints) {
  for (int i = 0; i < 2000; ++i) {
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    const Quaternion q = Random::rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  // Not collapsed onto a line: the mean of many disc points sits near the centre.
  Vector2 sum;
  for (int i = 0; i < 4000; ++i) sum += Random::insideUnitCircle();
  EXPECT_LT((sum / 4000.0f).magnitude(), 0.05f);
}

}  // namespace
}  // namespace engine
