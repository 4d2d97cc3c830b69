/*
 * Builds a small scene holding just the input service, a camera and the hub's raven, and follows
 * the raven's visits as each sister. Load registers and loads that scene, and Ravens fetches the
 * engine that runs the visits, or null when there is none. The tests then step time and compare
 * the engine's state with the raven's position, its wings and the sounds posted. The sister and
 * the hub's facing direction are static state and are set before the scene loads.
 */
#include "scenes/level1/hub_raven.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects/raven/raven_anim.h"
#include "effects/raven/raven_engine.h"
#include "effects/raven/raven_wing.h"
#include "engine/audio/aurix.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/hub01.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace game {
namespace {

using engine::Aurix;
using engine::AurixOp;
using engine::Vector3;

// A level-1 hub as far as its raven needs: the input service, the main camera at the
// centre looking along +z, and the hub's turning object holding the raven piece.
class HubRavenTest : public test::EngineTest {
 protected:
  void Load(bool brenna) {
    SisterSet::SetSister(brenna);
    ApplyProjectSettings();
    engine::SceneManager::Register("HubRavenTest", [](engine::Scene& scene) {
      SceneBuilder b(scene);
      BuildInputService(b);
      BuildMainCamera(b, {0, 0, 0});
      // The raven piece is built for either sister through the same call, so its absence for the
      // first one is a result of the code under test and not of this scene.
      BuildHubRaven(b, b.Object("HubTurning"));
    });
    LoadSceneNow("HubRavenTest");
  }

  RavenEngine* Ravens() const {
    engine::GameObject* go = engine::GameObject::Find("HubRaven");
    return go ? go->GetComponent<RavenEngine>() : nullptr;
  }

  static bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  }
};

TEST_F(HubRavenTest, TheFirstSisterNeverSeesTheRaven) {
  Load(true);
  // The second sister's raven has already landed after 3.5 seconds, so ten seconds leave ample
  // time for one to appear wrongly.
  StepSeconds(10);
  EXPECT_EQ(Ravens(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Raven(Clone)"), nullptr);
  EXPECT_EQ(Aurix::CountCalls(AurixOp::PostEvent, "raven_landing"), 0u);
}

TEST_F(HubRavenTest, TheSecondSistersRavenLandsAheadAndATapOnItMakesItCawAndLeave) {
  Hub01::FacingDir = 0;
  Load(false);
  RavenEngine* ravens = Ravens();
  ASSERT_NE(ravens, nullptr);
  StepSeconds(3.5f);
  ASSERT_TRUE(ravens->inFrame() && !ravens->flying());
  engine::GameObject* raven = ravens->raven.get();
  // Facing direction 0 puts the perch straight ahead of the camera: no sideways offset, 9.5 up and
  // 48 along +z.
  EXPECT_EQ(raven->transform()->position(), Vector3(0, 9.5f, 48));
  StepSeconds(1);  // the flying layer has faded out
  const int taps = ravens->clickTolerance();
  for (int i = 0; i < taps; ++i) {
    test::TapOn("Raven(Clone)");
    StepFrames(3);
  }
  // Exactly one caw and one take-off are counted over all the taps together, so the number of taps
  // needed is the engine's own tolerance.
  EXPECT_EQ(Aurix::CountCalls(AurixOp::PostEvent, "raven_crowing"), 1u);
  EXPECT_EQ(Aurix::CountCalls(AurixOp::PostEvent, "raven_taking_off"), 1u);
  EXPECT_TRUE(ravens->flying());
}

TEST_F(HubRavenTest, TheRigPlaysCleanThroughVisitsWithItsWingsOpenOnlyInTheAir) {
  Load(false);
  RavenEngine* ravens = Ravens();
  ASSERT_NE(ravens, nullptr);
  engine::Transform* rig = ravens->child.get();
  ASSERT_NE(rig, nullptr);
  auto* wing = rig->Find("Body/Wings/LeftWing")->gameObject()->GetComponent<Raven_Wing>();
  bool openInAir = false, foldedPerched = false;
  int facedChecks = 0;
  for (int frame = 0; frame < 32 * 40; ++frame) {
    StepFrames(1);
    // In flight the raven keeps turned to the hub's axis, wherever it is.
    if (ravens->flying()) {
      engine::Transform* root = ravens->raven->transform();
      const Vector3 p = root->position();
      // Close to the axis the direction towards it is ill-defined, so those frames are skipped. At
      // (0, 9.5, 48) the sum is 2304 and the check runs, expecting the raven to look along (0, 0,
      // -48). Height is left out, so no pitch is asked for.
      if (p.x * p.x + p.z * p.z > 1) {
        const Quaternion faced = Quaternion::LookRotation(Vector3(-p.x, 0, -p.z));
        EXPECT_LT(Quaternion::Angle(root->rotation(), faced), 1.0f) << "frame " << frame;
        ++facedChecks;
      }
    }
    // These flags latch: one frame of full flight with open wings is enough, as is one perched
    // frame with folded wings. Frames in which the animation is still blending between the two
    // count for neither.
    if (ravens->flying() && ravens->anim->flying >= 1) openInAir = openInAir || wing->open > 0.99f;
    if (!ravens->flying() && ravens->anim->flying <= 0)
      foldedPerched = foldedPerched || wing->open < 0.01f;
    for (engine::Transform* t : rig->gameObject()->GetComponentsInChildren<engine::Transform>()) {
      ASSERT_TRUE(Finite(t->position())) << t->gameObject()->name() << " frame " << frame;
    }
  }
  EXPECT_TRUE(openInAir);
  EXPECT_TRUE(foldedPerched);
  // Shows that the facing check inside the loop really ran.
  EXPECT_GT(facedChecks, 0);
  // A second landing means the 1280 frames also covered a departure and a return.
  EXPECT_GE(Aurix::CountCalls(AurixOp::PostEvent, "raven_landing"), 2u);
  EXPECT_TRUE(LogLines(engine::LogType::Warning).empty());
  EXPECT_TRUE(LogLines(engine::LogType::Error).empty());
}

}  // namespace
}  // namespace game
