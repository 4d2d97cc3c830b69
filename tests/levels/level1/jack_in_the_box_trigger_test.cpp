/*
 * Moves a sphere in and out of a trigger box and checks that the highlight object is active just
 * while the sphere is inside, and that the sound is posted once per entry, not once per frame.
 */
#include "levels/level1/jack_in_the_box_trigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "framework/sound/audio_manager.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

using JackInTheBoxTriggerTest = test::EngineTest;

TEST_F(JackInTheBoxTriggerTest, TheHighlightShowsWhileAColliderIsInsideAndSoundsAsItComesIn) {
  AudioManager::Instance();
  GameObject* notch = Make("Notch");
  notch->AddComponent<BoxCollider>()->isTrigger = true;
  GameObject* white = Make("White", notch);
  // Hidden from the start, so the first time it shows is the trigger's doing.
  white->SetActive(false);
  auto* trigger = notch->AddComponent<JackInTheBoxTrigger>();
  trigger->white = white;
  trigger->sound = "touch_hard_wood";
  GameObject* knob = Make("Knob");
  knob->AddComponent<SphereCollider>()->radius = 0.2f;
  knob->transform()->SetPosition({5, 0, 0});
  StepFrames(2);
  Aurix::ClearCalls();

  auto posts = [] {
    // Counts all matching posts since the one ClearCalls() above, so the expected numbers add up
    // over the steps: 1 on entry, still 1 while staying and leaving, 2 on the second entry.
    int n = 0;
    for (const AurixCall& c : Aurix::calls()) {
      n += c.op == AurixOp::PostEvent && c.name == "touch_hard_wood" && c.emitterName == "Notch";
    }
    return n;
  };
  struct Step {
    float x;
    bool shown;
    int posts;
  };
  // In, staying in, out, and in again.
  for (Step s : {Step{0.3f, true, 1}, Step{0, true, 1}, Step{5, false, 1}, Step{0, true, 2}}) {
    SCOPED_TRACE(s.x);
    knob->transform()->SetPosition({s.x, 0, 0});
    StepFrames(2);
    EXPECT_EQ(white->activeSelf(), s.shown);
    EXPECT_EQ(posts(), s.posts);
  }
}

}  // namespace
}  // namespace game::testing
