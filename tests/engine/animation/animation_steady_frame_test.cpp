// Animators, clip players and the audio pump allocate nothing once playback is steady.
#include <gtest/gtest.h>

#include "engine/animation/animated_properties.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/audio/aurix.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class Wing : public Component {
 public:
  float open = 0;
};

class AnimationSteadyFrameTest : public test::EngineTest {};

TEST_F(AnimationSteadyFrameTest, PlayingAnimationAndSoundAllocateNothingPerFrame) {
  // The clip's "Wing.open" curve finds the member through this registration, so it has to come
  // before the controller is set.
  AnimatedProperties::Register<Wing>("Wing", "open", &Wing::open);
  GameObject* rig = Make("Rig");
  GameObject* wing = Make("LeftWing", rig);
  wing->AddComponent<Wing>();

  auto flap = std::make_shared<AnimationClip>("Flap");
  // The clip keys a component member and a rotation channel, so both kinds of binding are written
  // during the measured frames.
  flap->SetCurve("LeftWing", "Wing.open", AnimationCurve::EaseInOut(0, 0, 0.5f, 1));
  flap->SetCurve("LeftWing", "localEulerAngles.z", AnimationCurve::Linear(0, -20, 0.5f, 20));
  auto controller = std::make_shared<AnimatorController>();
  controller->AddFloat("UnFold");
  controller->AddState("Flap", flap).loop = true;
  // A second layer at half weight plays the same clip, which brings layer mixing into the
  // measurement.
  controller->AddLayer("Flying", 0.5f);
  controller->AddState("Glide", flap, 1).loop = true;
  Animator* animator = rig->AddComponent<Animator>();
  animator->SetController(controller);

  auto bob = std::make_shared<AnimationClip>("Bob");
  bob->loop = true;
  bob->SetCurve("", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 1));
  GameObject* buoy = Make("Buoy");
  Animation* player = buoy->AddComponent<Animation>();
  player->clip = bob;
  player->Play();

  // A looping event does not end by itself, so the pump still has a sound to serve in the measured
  // frames.
  AurixId bank;
  Aurix::LoadBankFromText("t", R"({"events": {"hum_start": {"duration": 0, "loop": true}}})", bank);
  Aurix::PostEvent("hum_start", rig);

  StepFrames(5);  // warm up: bindings, buffers, hooks
  test::AllocationScope scope;
  // 64 frames of 1/32 s are two seconds: the half-second flap and the one-second Bob both wrap
  // inside the measured span.
  for (int i = 0; i < 64; ++i) {
    animator->SetFloat("UnFold", 0.5f, 0.3f, kFrame);
    StepFrames(1);
  }
  EXPECT_EQ(scope.count(), 0u);
}

}  // namespace
