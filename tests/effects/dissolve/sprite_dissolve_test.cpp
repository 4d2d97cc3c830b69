/*
 * Checks an effect that dissolves a sprite into drifting specks, each coloured by the texture
 * pixel it lies over. LoadSpecks builds a small scene with specks at known texture coordinates and
 * has to run first, since it sets the component and sprite pointers the helpers use. On enabling,
 * the component records a start pose, a colour and random speeds for each speck. A frame then
 * poses everything from one progress value between 0 and 1. Tests either set that value through
 * PoseAt or let it play, and compare the renderers with the records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/dissolve/sprite_dissolve.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::Mathf;
using engine::Vector3;

// A readable 4 x 4 texture: pixel (x, y) is (x / 4, y / 4, 0.5), with (1, 1) clear.
std::shared_ptr<engine::Texture2D> Picture() {
  // Apart from the clear one, no two pixels share a colour, so a lookup that is shifted, flipped
  // or transposed picks a visibly different one.
  auto tex = std::make_shared<engine::Texture2D>(4, 4, "Picture");
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      tex->SetPixel(x, y,
                    Color(0.25f * static_cast<float>(x), 0.25f * static_cast<float>(y), 0.5f));
    }
  }
  tex->SetPixel(1, 1, Color::clear);
  return tex;
}

// Its blue of 0.6 occurs nowhere in the picture, so a shifted colour cannot be confused with a
// pixel.
const Color kMagic(0.2f, 0.4f, 0.6f, 1);

// A sprite of the texture's left three columns at 4 pixels a unit, moved, turned and
// doubled, and specks placed over it by texture coordinate (in pixels).
class SpeckTest : public test::EngineTest {
 protected:
  struct Spot {
    std::string name;
    float px, py;  // texture coordinate under the speck
  };
  static inline const std::vector<Spot> kSpots = {
      {"Corner", 0.5f, 0.5f},  // pixel (0, 0)
      {"Top", 2.5f, 3.5f},     // pixel (2, 3)
      {"Hole", 1.5f, 1.5f},    // the clear pixel
      {"Cut", 3.5f, 0.5f},     // in the texture, right of the sprite's rectangle
      {"Edge", -0.4f, 2.5f},   // the integer part of -0.4 is pixel 0
      {"Off", -1.4f, 2.5f},    // left of the texture
      {"Far", 1e9f, 2.5f},     // far off: no overflow
  };

  // Builds and loads the scene anew, so a test may call it once per case. The set callback adjusts
  // the component before the scene links are bound, so it cannot clear a linked field for good.
  void LoadSpecks(std::function<void(SpeckAnim&)> set = {}, bool withSprite = true) {
    engine::SceneManager::ClearRegistry();
    // The builder captures the arguments by reference, which holds only because the scene is
    // loaded before this function returns.
    engine::SceneManager::Register("Level2", [&](engine::Scene&) {
      SceneBuilder b;
      // Moved, turned and scaled, so that a pixel lookup that skips the picture's own transform
      // misses.
      SceneNode picture = b.Object("Picture").At({10, 2, 5}).Rotated({0, 0, 90}).Scaled({2, 2, 2});
      sprite = picture.Add<engine::SpriteRenderer>();
      if (withSprite) {
        // The rectangle leaves out the texture's fourth column, which is what the Cut speck tests.
        sprite->sprite =
            engine::Sprite::Create(Picture(), engine::Rect(0, 0, 3, 4), {0.5f, 0.5f}, 4);
      }
      SceneNode group = b.Object("Specks");
      group.Add<engine::SpriteRenderer>();  // the group's own renderer is no speck
      for (const Spot& spot : kSpots) {
        // The sprite is taken to fill its 4 x 4 texture about its centre.
        const Vector3 local((spot.px - 2) / 4, (spot.py - 2) / 4, 0);
        // Corner, for example, has local (-0.375, -0.375). Doubled, turned by 90 degrees and
        // moved, it ends up at world (10.75, 1.25, 5).
        b.Object(spot.name, group)
            .At(picture->transform()->TransformPoint(local))
            .Add<engine::SpriteRenderer>();
      }
      // An inactive child, which must not be counted as a speck.
      b.Object("Asleep", group).Inactive().Add<engine::SpriteRenderer>();
      anim = b.Object("Dissolve").Add<SpeckAnim>([&](SpeckAnim& a) {
        a.magicColor = kMagic;
        a.maxSize = 3;
        a.maxMagic = 10;
        if (set) set(a);
      });
      SCENE_LINK(b, anim, sR, "Picture");
      SCENE_LINK(b, anim, specGroup, "Specks");
    });
    LoadSceneNow("Level2");
  }

  // The reference points into the component's own list, so look the record up again after the
  // specks have been taken anew.
  const SpeckAnim::SpeckTrans& Record(const std::string& name) const {
    for (const SpeckAnim::SpeckTrans& s : anim->specks()) {
      if (s.gameObject->name() == name) return s;
    }
    ADD_FAILURE() << "no speck " << name;
    // A reference has to be returned even after the failure is noted. This needs at least one
    // speck.
    return anim->specks().front();
  }
  engine::SpriteRenderer* Speck(const std::string& name) const {
    return Record(name).renderer.get();
  }
  // Poses everything at one progress value.
  void PoseAt(float lerp) {
    // With playIt off, the frame leaves the progress value as set and only applies it.
    anim->animLerp = lerp;
    StepFrames(1);
  }

  SpeckAnim* anim = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(SpeckTest, EachSpeckTakesThePixelUnderIt) {
  LoadSpecks();
  ASSERT_EQ(anim->specks().size(), kSpots.size()) << "active specks only, not the group";
  struct Case {
    const char* speck;
    Color color;
  };
  // Cut lies on the texture but outside the sprite's rectangle, so it is clear like the ones off
  // the texture. Edge at x = -0.4 still counts as column 0, while Off at -1.4 becomes column -1.
  for (Case c :
       {Case{"Corner", Color(0, 0, 0.5f)}, Case{"Top", Color(0.5f, 0.75f, 0.5f)},
        Case{"Hole", Color::clear}, Case{"Cut", Color::clear}, Case{"Edge", Color(0, 0.5f, 0.5f)},
        Case{"Off", Color::clear}, Case{"Far", Color::clear}}) {
    EXPECT_EQ(Record(c.speck).color, c.color) << c.speck;
    EXPECT_EQ(Speck(c.speck)->color, Color::clear) << c.speck << ": hidden until first posed";
  }
}

TEST_F(SpeckTest, TheDissolveAtAFewProgressValues) {
  struct Case {
    float lerp;
    float maxMagic;
    float spriteAlpha;
    bool magic;                 // the specks' colour has shifted all the way
    float alphaLow, alphaHigh;  // an opaque speck's alpha, for fade speeds 1 to 2
  };
  // The colour shift depends on a random speed, so part of the way it has no fixed value to
  // compare. The case at 0.05 therefore sets maxMagic to 0, which keeps the specks at their own
  // colours.
  for (Case c : {
           Case{0, 10, 1, false, 1, 1},
           Case{0.05f, 0, 1 - 16.1917f * 0.015f, false, 1, 1},
           // f = 0.622: fade speed 1 leaves 0.0087, 2 has faded out.
           Case{0.5f, 10, 0, true, 0, 0.009f},
           Case{1, 10, 0, true, 0, 0},
       }) {
    LoadSpecks([&](SpeckAnim& a) { a.maxMagic = c.maxMagic; });
    PoseAt(c.lerp);
    EXPECT_EQ(sprite->color, Color::white.WithAlpha(c.spriteAlpha)) << c.lerp;
    for (const char* name : {"Corner", "Top", "Edge"}) {
      const SpeckAnim::SpeckTrans& s = Record(name);
      const Color shown = Speck(name)->color;
      // Alpha is levelled out on both sides, as it fades separately and is checked below.
      EXPECT_EQ(shown.WithAlpha(1), (c.magic ? kMagic : s.color).WithAlpha(1)) << c.lerp << name;
      EXPECT_GE(shown.a, c.alphaLow) << c.lerp << name;
      EXPECT_LE(shown.a, c.alphaHigh) << c.lerp << name;
      const engine::Transform* t = s.transform.get();
      // The drift direction has length 2, so at progress 0.5 a speck is 1 unit from its start.
      EXPECT_NEAR(Vector3::Distance(t->position(), s.startPos), 2 * c.lerp, 1e-4f) << c.lerp;
      EXPECT_NEAR(t->position().z, s.startPos.z, 1e-5f) << "drifts in the view plane";
      // Size grows from nothing to maxSize: 1.5 at progress 0.5. At 0 the specks have no size and
      // the whole sprite is seen alone.
      EXPECT_NEAR(t->localScale().x, 3 * c.lerp, 1e-5f) << c.lerp;
      const engine::Quaternion expected =
          s.startRot * engine::Quaternion::AngleAxis(s.spin * c.lerp, Vector3::forward);
      // DeltaAngle goes the short way round, so 359.99 and 0.01 count as 0.02 apart.
      EXPECT_NEAR(Mathf::DeltaAngle(t->eulerAngles().z, expected.eulerAngles().z), 0, 1e-2f);
    }
    for (const char* name : {"Hole", "Off"}) {
      // The magic colour is opaque, so shifting towards it must not bring alpha to a speck that
      // had none.
      EXPECT_EQ(Speck(name)->color.a, 0) << name << " never shows";
    }
  }
}

TEST_F(SpeckTest, NoAlphaGoesBelowZeroAtAnyProgress) {
  LoadSpecks();
  for (int i = 0; i <= 256; ++i) {
    // Steps of 1/256 are exact in a float, and both ends are included.
    PoseAt(static_cast<float>(i) / 256.0f);
    ASSERT_GE(sprite->color.a, 0) << i;
    ASSERT_LE(sprite->color.a, 1) << i;
    for (const SpeckAnim::SpeckTrans& s : anim->specks()) {
      ASSERT_GE(s.renderer->color.a, 0) << i << " " << s.gameObject->name();
    }
  }
}

TEST_F(SpeckTest, SpecksDrawTheirOwnSpeedsAndGoBackWhenProgressReturns) {
  LoadSpecks();
  for (const SpeckAnim::SpeckTrans& s : anim->specks()) {
    // The spin may go either way, so its size is checked without the sign.
    EXPECT_GE(Mathf::Abs(s.spin), 60);
    EXPECT_LE(Mathf::Abs(s.spin), 200);
    EXPECT_GE(s.fadeSpeed, 1);
    EXPECT_LE(s.fadeSpeed, 2);
    EXPECT_GE(s.magicSpeed, 0.5f);
    EXPECT_LE(s.magicSpeed, 1.5f);
    EXPECT_NEAR(s.dir.magnitude(), 2, 1e-5f);
    EXPECT_EQ(s.dir.z, 0);
  }
  PoseAt(0.7f);
  PoseAt(0);
  for (const SpeckAnim::SpeckTrans& s : anim->specks()) {
    // An exact match is possible because the position is worked out from the start and the
    // progress, not added up from frame to frame.
    EXPECT_EQ(s.transform->position(), s.startPos) << "reassembled";
  }
  EXPECT_EQ(sprite->color, Color::white);
}

TEST_F(SpeckTest, PlayingRunsForwardsOrBackAndStopsAtTheEnd) {
  LoadSpecks([](SpeckAnim& a) { a.playIt = true; });
  StepSeconds(1);
  // Progress runs at 0.75 a second. Another half second would make it 1.125, so the value is held
  // at 1, and the way back is held at 0 in the same manner.
  EXPECT_FLOAT_EQ(anim->animLerp, 0.75f);
  StepSeconds(0.5f);
  EXPECT_EQ(anim->animLerp, 1);
  anim->reverse = true;
  StepSeconds(1.5f);
  EXPECT_EQ(anim->animLerp, 0);
  EXPECT_EQ(sprite->color, Color::white);
}

TEST_F(SpeckTest, SpaceRestartsAPlayingDissolveWithFreshSpecks) {
  struct Case {
    bool playIt, reverse;
    float after;
  };
  // A forward run restarts at 0 and a reversed one at 1. When not playing, the key changes neither
  // the progress nor the specks.
  for (Case c : {Case{true, false, 0}, Case{true, true, 1}, Case{false, false, 0.5f}}) {
    LoadSpecks([&](SpeckAnim& a) {
      a.playIt = c.playIt;
      a.reverse = c.reverse;
    });
    anim->animLerp = 0.5f;
    std::vector<float> spins;
    // The speeds are copied out because the restart replaces the records.
    for (const SpeckAnim::SpeckTrans& s : anim->specks()) spins.push_back(s.spin);
    engine::InputDriver::Key(engine::KeyCode::Space);
    StepFrames(1);
    // Exact values, so the frame that restarts the dissolve must not advance it as well.
    EXPECT_EQ(anim->animLerp, c.after) << c.playIt << c.reverse;
    bool changed = false;
    for (std::size_t i = 0; i < spins.size(); ++i) changed |= anim->specks()[i].spin != spins[i];
    EXPECT_EQ(changed, c.playIt);
    StepFrames(1);  // the key's release
  }
}

TEST_F(SpeckTest, EnablingAgainTakesTheSpecksWhereTheyAreNow) {
  LoadSpecks();
  anim->SetEnabled(false);
  engine::Transform* corner = Record("Corner").transform.get();
  // Moved while disabled and along z only, so the start position changes but the place over the
  // picture does not.
  corner->SetPosition(corner->position() + Vector3(0, 0, 4));
  anim->SetEnabled(true);
  EXPECT_EQ(Record("Corner").startPos, corner->position());
  EXPECT_EQ(Record("Corner").color, Color(0, 0, 0.5f)) << "depth does not change the pixel";
}

TEST_F(SpeckTest, MissingSceneValuesWarnOnceNamingTheObject) {
  struct Case {
    const char* what;
    std::function<void(SpeckAnim&)> set;
    bool withSprite;
    const char* warning;
    std::size_t specks;
  };
  const std::vector<Case> cases = {
      {"no renderer", [](SpeckAnim& a) { a.sR = nullptr; }, true,
       "SpeckAnim on Dissolve: no sprite renderer set", 0},
      {"no sprite", {}, false, "SpeckAnim on Dissolve: its renderer shows no sprite", 7},
      {"no group", [](SpeckAnim& a) { a.specGroup = nullptr; }, true,
       "SpeckAnim on Dissolve: no speck group set", 0},
  };
  for (const Case& c : cases) {
    // A missing sprite still leaves all seven specks, only clear. Without a renderer or a group
    // there are none, and the colour loop below has nothing to check.
    LoadSpecks(c.set, c.withSprite);
    if (c.set) {  // links bind after the setter: clear again and enable anew
      anim->SetEnabled(false);
      c.set(*anim);
      anim->SetEnabled(true);
    }
    // A frame must also pass with the value missing.
    PoseAt(0.5f);
    anim->SetEnabled(false);
    anim->SetEnabled(true);
    // The count spans the load, a frame and a further enabling, so the warning must not repeat
    // when the component is enabled again.
    EXPECT_EQ(LogCount(c.warning), 1u) << c.what;
    EXPECT_EQ(anim->specks().size(), c.specks) << c.what;
    for (const SpeckAnim::SpeckTrans& s : anim->specks()) {
      EXPECT_EQ(s.color, Color::clear) << c.what;
    }
  }
}

TEST_F(SpeckTest, ASpriteWithoutATextureGivesClearSpecks) {
  auto bare = std::make_shared<engine::Sprite>(nullptr, engine::Rect(0, 0, 4, 4),
                                               engine::Vector2(2, 2), 4.0f);
  LoadSpecks();
  anim->SetEnabled(false);
  // Swapped while disabled, because the colours are read from the texture when the component is
  // enabled.
  sprite->sprite = bare;
  anim->SetEnabled(true);
  EXPECT_EQ(LogCount("SpeckAnim on Dissolve: its sprite has no texture"), 1u);
  EXPECT_EQ(Record("Corner").color, Color::clear);
}

TEST_F(SpeckTest, SteadyFrameOfAPlayingDissolveAllocatesNothing) {
  LoadSpecks([](SpeckAnim& a) { a.playIt = true; });
  // Lets the first frames do their one-time allocations before counting starts.
  StepFrames(2);
  test::AllocationScope scope;
  // At 0.75 / 32 a frame the dissolve needs 42.7 frames, so the count covers playing, reaching the
  // end and resting there.
  StepFrames(48);  // past the end of the 43-frame dissolve
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_EQ(anim->animLerp, 1);
}

}  // namespace
}  // namespace game::testing
