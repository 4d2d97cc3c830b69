/*
 * Checks windows that take turns flickering through one shared static flag,
 * Flickering::isFlickering. A window that takes the flag owns the flicker, dims its sprite and
 * gives the flag back when it ends, so at most one window flickers at a time. The tests step frame
 * by frame, comparing the flag with what each window says of itself. They also cover an owner that
 * is switched off or destroyed halfway, and a window with no sprite to dim.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "effects/lights/flickering.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

// A row of flickering window sprites.
class FlickeringTest : public SceneTest {
 protected:
  // Appends to both vectors, with a window and its sprite at the same index. A test that loads
  // twice must clear them first, or old pointers stay in the list.
  void LoadWindows(int count) {
    Load([&, count](SceneBuilder& b) {
      for (int i = 0; i < count; ++i) {
        SceneNode node = b.Object("Window" + std::to_string(i));
        sprites.push_back(node.Add<engine::SpriteRenderer>());
        windows.push_back(node.Add<Flickering>());
      }
    });
  }
  // Counts from the windows themselves rather than from the shared flag, so the two can be checked
  // against each other.
  int Owners() const {
    int owners = 0;
    for (const Flickering* w : windows) owners += w->ownsFlicker() ? 1 : 0;
    return owners;
  }
  // Steps until one window flickers; its index, or -1.
  int StepUntilOneFlickers(int maxFrames = 20000) {
    // The limit of 20000 frames is 625 s at 32 frames a second, so a flag that is never given back
    // ends in -1 instead of an endless loop.
    for (int f = 0; f < maxFrames; ++f) {
      StepFrames(1);
      for (std::size_t i = 0; i < windows.size(); ++i) {
        if (windows[i]->ownsFlicker()) return static_cast<int>(i);
      }
    }
    return -1;
  }

  std::vector<Flickering*> windows;
  std::vector<engine::SpriteRenderer*> sprites;
};

TEST_F(FlickeringTest, NeverTwoFlickerAtOnceAndEachFlickerEndsShown) {
  LoadWindows(20);
  std::set<int> flickered;
  int flickers = 0;
  bool was = false;
  for (int f = 0; f < 4000; ++f) {
    StepFrames(1);
    ASSERT_LE(Owners(), 1) << "frame " << f;
    EXPECT_EQ(Flickering::isFlickering, Owners() == 1);
    for (std::size_t i = 0; i < windows.size(); ++i) {
      if (windows[i]->ownsFlicker()) flickered.insert(static_cast<int>(i));
      // This holds from the very frame in which a window gives up the flicker, so its alpha must
      // be back at 1 by then.
      if (!windows[i]->ownsFlicker()) {
        ASSERT_EQ(sprites[i]->color.a, 1.0f) << "window " << i << " frame " << f;
      }
    }
    // Counts the frames where the flag goes from clear to set. A handover with no clear frame
    // between is not counted, so the total is a lower bound.
    if (Flickering::isFlickering && !was) ++flickers;
    was = Flickering::isFlickering;
  }
  EXPECT_GE(flickers, 10);
  EXPECT_GE(flickered.size(), 3u) << "when one ends, any may start again";
}

TEST_F(FlickeringTest, AFlickerDimsItsSpriteAndLastsAtMostSixTenthsOfASecond) {
  LoadWindows(1);
  ASSERT_EQ(StepUntilOneFlickers(), 0);
  float lowest = 1;
  int frames = 0;
  while (windows[0]->ownsFlicker()) {
    lowest = std::min(lowest, sprites[0]->color.a);
    StepFrames(1);
    ++frames;
  }
  EXPECT_LT(lowest, 1.0f);
  // The flicker may start and end between frames, hence two frames of slack: 0.6625 s, or at most
  // 21 whole frames of 1/32 s.
  EXPECT_LE(frames * kFrame, 0.6f + 2 * kFrame);
  EXPECT_EQ(sprites[0]->color.a, 1.0f);
}

// Switched off mid-flicker, the owner gives the shared flag back and shows its sprite;
// otherwise no window would ever flicker again.
TEST_F(FlickeringTest, SwitchedOffMidFlickerTheOwnerLetsTheOthersGoOn) {
  enum class Off { Object, Component, Destroyed };
  for (Off off : {Off::Object, Off::Component, Off::Destroyed}) {
    SCOPED_TRACE(static_cast<int>(off));
    windows.clear();
    sprites.clear();
    LoadWindows(4);
    const int owner = StepUntilOneFlickers();
    ASSERT_GE(owner, 0);
    StepFrames(2);  // mid-flicker
    // A very short flicker could already be over, and then the cases below would test nothing.
    ASSERT_TRUE(windows[owner]->ownsFlicker());
    engine::SpriteRenderer* sprite = sprites[owner];
    engine::Ref<engine::SpriteRenderer> spriteRef(sprite);
    switch (off) {
      case Off::Object:
        windows[owner]->gameObject()->SetActive(false);
        break;
      case Off::Component:
        windows[owner]->SetEnabled(false);
        break;
      case Off::Destroyed:
        engine::DestroyImmediate(windows[owner]->gameObject());
        break;
    }
    EXPECT_FALSE(Flickering::isFlickering);
    // A destroyed object takes its sprite with it, so the colour is read in the other two cases
    // alone.
    if (off != Off::Destroyed) {
      EXPECT_EQ(sprite->color.a, 1.0f);
      // Thirty frames are more than 0.9 s, longer than a whole flicker can last.
      StepFrames(30);
      EXPECT_EQ(sprite->color.a, 1.0f) << "the cut-off flicker does not go on";
    }
    // The owner goes from both vectors to keep their indices matched, and so that the next search
    // does not call a destroyed component.
    windows.erase(windows.begin() + owner);
    sprites.erase(sprites.begin() + owner);
    EXPECT_GE(StepUntilOneFlickers(), 0) << "another window flickers later";
  }
}

TEST_F(FlickeringTest, WithoutASpriteItWarnsOnceAndNeverTakesTheFlag) {
  Load([&](SceneBuilder& b) { windows.push_back(b.Object("Bare").Add<Flickering>()); });
  StepFrames(3000);
  EXPECT_FALSE(Flickering::isFlickering);
  EXPECT_EQ(LogCount("Flickering on Bare: no sprite renderer"), 1u);
}

}  // namespace
}  // namespace game::testing
