/*
 * Drops small balls into trigger zones in the basement and checks that a find is sounded and
 * counted once. On entry the zone posts its sound, shows its object, adds one to the
 * BasementTextManager and destroys itself. Since it lives on until the frame ends, it has to
 * ignore further entries by itself. With feels set, it reacts only to that object or its children.
 */
#include "puzzles/trigger_activate_sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "levels/level2/basement_text_manager.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

TEST_F(TurnTest, ABasementFindSoundsShowsCountsOnceAndTheZoneGoes) {
  BasementTextManager* counter = nullptr;
  TriggerActivateSound* zone = nullptr;
  GameObject* shown = nullptr;
  std::vector<GameObject*> balls;
  BuildPiece([&](SceneBuilder& b) {
    counter = b.Object("Basement").Add<BasementTextManager>();
    SceneNode glow = b.Object("Glow").Inactive();
    shown = glow;
    SceneNode z = b.Object("FoundZone");
    z.Add<BoxCollider>([](BoxCollider& c) { c.isTrigger = true; });
    zone = z.Add<TriggerActivateSound>([&](TriggerActivateSound& t) {
      t.baseMan = counter;
      t.activateObj = glow.get();
      t.triggerSound = "gen_positive";
    });
    for (int i = 0; i < 2; ++i) {
      // Both balls wait five units above the zone, so nothing is found while the scene is being
      // built.
      SceneNode ball = b.Object("Ball" + std::to_string(i)).At({0, 5, 0});
      ball.Add<SphereCollider>([](SphereCollider& c) { c.radius = 0.1f; });
      balls.push_back(ball);
    }
  });
  // Turns false once the zone is destroyed, which the plain pointer could not tell.
  Ref<TriggerActivateSound> ref = zone;
  // Both in the same physics step: the zone is only gone at the end of the frame.
  for (GameObject* ball : balls) ball->transform()->SetPosition({0, 0, 0});
  StepFrames(1);
  // Two balls entered, but one event and a count of 1 are expected: the second entry met a zone
  // already used up.
  EXPECT_EQ(soundtest::PostedEvents(), (std::vector<std::string>{"gen_positive@FoundZone"}));
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_EQ(counter->currText, 1);
  EXPECT_FALSE(ref);
}

// A zone that feels one object counts it, or a part of it, and lets the rest pass.
TEST_F(TurnTest, ABasementZoneThatFeelsOneObjectCountsNothingElse) {
  BasementTextManager* counter = nullptr;
  GameObject* floor = nullptr;
  GameObject* part = nullptr;
  BuildPiece([&](SceneBuilder& b) {
    counter = b.Object("Basement").Add<BasementTextManager>();
    SceneNode own = b.Object("RopeEnd").At({0, 5, 0});
    // The collider sits on the child, so what enters is not the object named in feels but a part
    // of it.
    SceneNode tip = own.Child("Tip");
    tip.Add<SphereCollider>([](SphereCollider& c) { c.radius = 0.1f; });
    part = tip;
    SceneNode z = b.Object("FoundZone");
    z.Add<BoxCollider>([](BoxCollider& c) { c.isTrigger = true; });
    z.Add<TriggerActivateSound>([&](TriggerActivateSound& t) {
      t.baseMan = counter;
      t.triggerSound = "event_chimes";
      // No object to show is given here; the sound and the count have to work without one.
      t.feels = own.get();
    });
    SceneNode f = b.Object("Floor").At({0, -0.4f, 0});
    // The floor is 0.5 high around y = -0.4, so its top at -0.15 reaches into the zone.
    f.Add<BoxCollider>([](BoxCollider& c) { c.size = {6, 0.5f, 4}; });
    floor = f;
  });
  // The floor overlaps from the first frame on. It must neither count nor use the zone up, or the
  // tip could not be found afterwards.
  StepFrames(2);
  EXPECT_EQ(counter->currText, 0) << floor->name() << " lies in the zone";
  EXPECT_TRUE(soundtest::PostedEvents().empty());
  // Only the tip moves to the zone; its parent stays at height 5.
  part->transform()->SetPosition({0, 0, 0});
  StepFrames(1);
  EXPECT_EQ(counter->currText, 1);
  EXPECT_EQ(soundtest::PostedEvents(), (std::vector<std::string>{"event_chimes@FoundZone"}));
}

}  // namespace
}  // namespace game::testing
