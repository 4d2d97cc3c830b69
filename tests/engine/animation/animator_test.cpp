/*
 * Checks how an animator turns controller states into poses, events and parameter values. A test
 * builds a controller from small ramp clips, sets it on the fixture's rig, which binds the curves
 * to objects and members, then advances time by whole frames or by a direct Update. Results are
 * read from the rig's transform, from a member on its child and from a probe that receives clip
 * events. Because the clips are linear or constant, an expected pose can be worked out from the
 * elapsed time alone.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animated_properties.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/bindings.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// A member that clips key, and the record of what the frame callbacks saw of it.
class Flapper : public Component {
 public:
  float open = 0;
  // The value -1 lies outside what the clips key, so it shows that the callback has not run yet.
  float seenInUpdate = -1;
  float seenInLate = -1;
  void Update() override { seenInUpdate = open; }
  void LateUpdate() override { seenInLate = open; }
};

// Writes the member from a routine every frame, as scripted sequences do.
class RoutineWriter : public Component {
 public:
  Flapper* target = nullptr;
  void Start() override { StartRoutine(Write()); }
  Routine Write() {
    for (;;) {
      // The target is dereferenced on each pass, so it has to be set after the component is added
      // and before Start runs.
      target->open = 9;
      co_await NextFrame();
    }
  }
};

// Receives clip events.
class EventProbe : public Component {
 public:
  int halves = 0;
  std::vector<int> frames;
  std::vector<float> values;
  void OnHalf() {
    ++halves;
    // The frame number is kept so a test can tell when an event came, not just that it came.
    frames.push_back(Time::frameCount());
  }
  void OnValue(float v) { values.push_back(v); }
};

// Builds a clip with one linear curve. Equal from and to values give a constant pose that still
// lasts the full time, which suits tests where the exact moment should not matter.
std::shared_ptr<AnimationClip> Ramp(std::string name, std::string path, std::string property,
                                    float from, float to, float seconds = 1) {
  auto clip = std::make_shared<AnimationClip>(std::move(name));
  clip->SetCurve(std::move(path), std::move(property),
                 AnimationCurve::Linear(0, from, seconds, to));
  return clip;
}

class AnimatorTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Registration comes before any controller is set, because setting one resolves curve
    // properties such as "Flapper.open" to members.
    AnimatedProperties::Register<Flapper>("Flapper", "open", &Flapper::open);
    Bindings::Register<EventProbe>("OnHalf", &EventProbe::OnHalf);
    Bindings::Register<EventProbe>("OnValue", &EventProbe::OnValue);
    go = Make("Rig");
    child = Make("Wing", go);
    flapper = child->AddComponent<Flapper>();
    probe = go->AddComponent<EventProbe>();
    animator = go->AddComponent<Animator>();
  }

  // One layer with a state "Move" keying the rig's x from 0 to 10 over a second.
  std::shared_ptr<AnimatorController> MoveController(bool loop = false) {
    auto c = std::make_shared<AnimatorController>("Rig");
    // The clip is kept in the fixture so a test can add events to it after this call and before it
    // sets the controller.
    moveClip = Ramp("Move", "", "localPosition.x", 0, 10);
    c->AddState("Move", moveClip).loop = loop;
    return c;
  }
  float X() const { return go->transform()->localPosition().x; }

  GameObject* go = nullptr;
  GameObject* child = nullptr;
  Flapper* flapper = nullptr;
  EventProbe* probe = nullptr;
  Animator* animator = nullptr;
  std::shared_ptr<AnimationClip> moveClip;
};

TEST_F(AnimatorTest, PlayAtANormalizedTimePosesAtOnceWithUpdateZeroAndHoldsWithSpeedZero) {
  animator->SetController(MoveController());
  // With speed 0 the frames still evaluate the pose but time stands still, so x stays at 5 through
  // ten frames.
  animator->speed = 0;
  animator->Play("Move", 0, 0.5f);
  EXPECT_FLOAT_EQ(X(), 0) << "the pose follows at the next evaluation, not inside Play";
  animator->Update(0);
  EXPECT_NEAR(X(), 5, 1e-4);
  StepFrames(10);
  EXPECT_NEAR(X(), 5, 1e-4);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);

  // Posed by hand every frame, as a clip stepped over its own clock.
  animator->Play("Move", 0, 0.25f);
  // An ordinary frame applies the new start time just as Update(0) does: a quarter of the way from
  // 0 to 10 is 2.5.
  StepFrames(1);
  EXPECT_NEAR(X(), 2.5f, 1e-4);
}

TEST_F(AnimatorTest, NormalizedTimeIsUnboundedWhileThePoseClampsOrLoops) {
  struct Case {
    bool loop;
    float expectedX;
  };
  for (Case c : {Case{false, 10}, Case{true, 5}}) {
    // Setting a controller starts playback from the beginning, so the second case does not carry
    // on from the first one's 1.5 s.
    animator->SetController(MoveController(c.loop));
    StepSeconds(1.5f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-5) << "loop " << c.loop;
    EXPECT_FLOAT_EQ(info.length, 1);
    EXPECT_EQ(info.loop, c.loop);
    // At 1.5 s the clip without looping holds its end value 10, while the looping one wraps to 0.5
    // s and gives 5.
    EXPECT_NEAR(X(), c.expectedX, 1e-3) << "loop " << c.loop;
  }
}

TEST_F(AnimatorTest, StateInfoNamesTheStateByShortNameAndFullPath) {
  static constexpr int kMove = Animator::StringToHash("Move");  // usable in constants
  // State hashes respect case, unlike the sound ids, which lower-case their names first.
  static_assert(kMove != Animator::StringToHash("move"));
  animator->SetController(MoveController());
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.shortNameHash, kMove);
  // The full path is the layer's name, a dot and the state's name. The controller got no explicit
  // layer, so its state sits in one called "Base Layer".
  EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Move"));
  EXPECT_TRUE(info.IsName("Move"));
  EXPECT_TRUE(info.IsName("Base Layer.Move"));
  EXPECT_FALSE(info.IsName("Other"));
  EXPECT_TRUE(animator->HasState(0, kMove));
}

TEST_F(AnimatorTest, AClipEventFiresOnceInTheFrameThatPassesIt) {
  auto c = MoveController();
  moveClip->AddEvent(0.5f, "OnHalf");
  animator->SetController(c);
  // Two seconds run well past the end of the one-second clip, so a second firing while the pose is
  // held would show.
  StepSeconds(2);
  ASSERT_EQ(probe->halves, 1);
  EXPECT_EQ(probe->frames[0], 16) << "0.5 s at 32 frames per second";

  // Updates of 0 and jumps by Play pass nothing.
  animator->Play("Move", 0, 0.4f);
  animator->Update(0);
  // The two Plays move from 0.4 to 0.6 across the event at 0.5. The following frame covers just
  // the stretch after 0.6, so the count stays at 1.
  animator->Play("Move", 0, 0.6f);
  StepFrames(1);
  EXPECT_EQ(probe->halves, 1);
}

TEST_F(AnimatorTest, ALoopingClipFiresItsEventsEveryLoopWithTheirArguments) {
  auto c = MoveController(true);
  moveClip->AddEvent(0.5f, "OnHalf");
  moveClip->AddEvent(0.0f, "OnValue", MessageArg::Float(2.5f));
  animator->SetController(c);
  // The half-way event is passed at 0.5 s and 1.5 s; the next one, at 2.5 s, lies beyond the 2.25
  // s played.
  StepSeconds(2.25f);
  EXPECT_EQ(probe->halves, 2);
  // The start of the first loop counts, then each wrap: 0, 1, 2.
  EXPECT_EQ(probe->values, (std::vector<float>{2.5f, 2.5f, 2.5f}));
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsLoggedAndPlaybackGoesOn) {
  auto c = MoveController();
  moveClip->AddEvent(0.25f, "NobodyListens");
  animator->SetController(c);
  StepSeconds(0.5f);
  EXPECT_TRUE(LogContains("animation event 'NobodyListens' has no receiver"));
  // Half a second gives x = 5, so the missing receiver at 0.25 s did not hold up the clip.
  EXPECT_NEAR(X(), 5, 1e-3);
}

TEST_F(AnimatorTest, ACurveDrivesAComponentMemberBeforeLateUpdateEveryFrame) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Open", Ramp("Open", "Wing", "Flapper.open", 0, 1)).loop = true;
  animator->SetController(c);
  StepSeconds(0.5f);
  EXPECT_NEAR(flapper->open, 0.5f, 1e-4);

  // Code writes between evaluations; the animator rewrites the keyed value, and the late
  // update sees the animated value while the update saw the one from the frame before.
  flapper->open = 7;
  StepFrames(1);
  EXPECT_FLOAT_EQ(flapper->seenInUpdate, 7);
  // One more frame moves the ramp from 0.5 to 0.53125. Update still reads 7 because it runs before
  // the animator, and LateUpdate reads the new value because it runs after.
  EXPECT_NEAR(flapper->seenInLate, 0.5f + 1.0f / 32, 1e-4);
  EXPECT_FLOAT_EQ(flapper->open, flapper->seenInLate);
}

TEST_F(AnimatorTest, TheAnimatorRunsAfterRoutinesSoItsPoseWins) {
  auto c = std::make_shared<AnimatorController>();
  // The constant 0.5 makes a leftover 9 from the routine easy to see, whatever the clip's time.
  c->AddState("Open", Ramp("Open", "Wing", "Flapper.open", 0.5f, 0.5f));
  animator->SetController(c);
  go->AddComponent<RoutineWriter>()->target = flapper;
  StepFrames(3);
  EXPECT_FLOAT_EQ(flapper->seenInLate, 0.5f);
  // Update also reads 0.5: the routine's 9 is written after Update and replaced by the animator
  // within the same frame.
  EXPECT_FLOAT_EQ(flapper->seenInUpdate, 0.5f);
}

TEST_F(AnimatorTest, ValuesNoCurrentStateKeysGoBackToTheirDefaults) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Open", Ramp("Open", "Wing", "Flapper.open", 1, 1));
  c->AddState("Idle", Ramp("Idle", "", "localScale.y", 2, 2));
  flapper->open = 0.25f;  // the bind-time default
  animator->SetController(c);
  StepFrames(1);
  EXPECT_FLOAT_EQ(flapper->open, 1);
  // Idle has no curve for the member, so it should fall back to the 0.25 captured when the
  // controller was set, not stay at the 1 that Open wrote.
  animator->Play("Idle");
  StepFrames(1);
  EXPECT_FLOAT_EQ(flapper->open, 0.25f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().y, 2);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1) << "unkeyed channels stay";
}

TEST_F(AnimatorTest, AKeyedRotationIsRestoredWholeSoOffsetsAddedAfterItNeverPileUp) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Fold", Ramp("Fold", "Wing", "localEulerAngles.z", 30, 30)).loop = true;
  child->transform()->SetLocalEulerAngles({0, 10, 0});  // the bind-time pose of the unkeyed axes
  animator->SetController(c);
  for (int frame = 0; frame < 4; ++frame) {
    // The 15 degree offset from the pass before is still on the transform here. If just the z
    // angle were rewritten, the tilt would grow to 30, 45 and so on; writing the whole rotation
    // from the bind-time pose clears it.
    StepFrames(1);
    const Vector3 e = child->transform()->localEulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3f) << frame;
    EXPECT_NEAR(e.y, 10, 1e-3f) << frame;
    EXPECT_NEAR(e.z, 30, 1e-3f) << frame;
    // A procedural offset about another axis after the pose, as a flapping wing adds.
    Transform* t = child->transform();
    t->SetLocalRotation(Quaternion::AngleAxis(15, Vector3::right) * t->localRotation());
  }
  // An evaluation with no elapsed time removes the last offset too, so the restore does not depend
  // on time moving.
  animator->Update(0);
  EXPECT_NEAR(child->transform()->localEulerAngles().x, 0, 1e-3f);
}

TEST_F(AnimatorTest, DampedFloatFollowsCriticallyDampedSmoothing) {
  auto c = MoveController();
  c->AddFloat("Landing");
  animator->SetController(c);
  const float dt = 1.0f / 32;
  // The reference keeps its own velocity between steps. Exact agreement therefore needs the
  // animator to remember a velocity for the parameter from one call to the next.
  float reference = 0, velocity = 0, last = 0;
  for (int i = 0; i < 32; ++i) {
    animator->SetFloat("Landing", 1, 0.3f, dt);
    reference = Mathf::SmoothDamp(reference, 1, velocity, 0.3f, Mathf::Infinity, dt);
    float v = animator->GetFloat("Landing");
    EXPECT_FLOAT_EQ(v, reference);
    EXPECT_GT(v, last) << "rises without stalling";
    EXPECT_LE(v, 1) << "never overshoots";
    last = v;
  }
  // 32 steps of 1/32 s make one second, a little over three times the 0.3 s damping time.
  EXPECT_GT(last, 0.95f) << "about 1 after three damping times";
}

TEST_F(AnimatorTest, ParametersKeepTheirTypesAndUnknownNamesAreReportedOnce) {
  auto c = MoveController();
  c->AddInt("Count", 3);
  c->AddBool("On", true);
  animator->SetController(c);
  EXPECT_EQ(animator->GetInteger("Count"), 3);
  EXPECT_TRUE(animator->GetBool(Animator::StringToHash("On")));
  // A float write to an integer parameter is ignored, so the count stays at 3 and is not converted
  // to 2.
  animator->SetFloat("Count", 2.0f);
  EXPECT_EQ(animator->GetInteger("Count"), 3);
  animator->SetFloat("Missing", 1);
  animator->SetFloat("Missing", 2);
  // Two writes to the same unknown name leave one log line, so a mistake made per frame does not
  // flood the log.
  EXPECT_EQ(LogCount("has no parameter 'Missing'"), 1u);
}

TEST_F(AnimatorTest, UpperLayersOverrideByTheirWeightAndTheBaseLayerAlwaysCounts) {
  auto c = std::make_shared<AnimatorController>();
  c->AddLayer("Base Layer");
  c->AddLayer("Flying", 0);
  c->AddState("Ground", Ramp("Ground", "", "localPosition.x", 0, 0), 0);
  c->AddState("Fly", Ramp("Fly", "", "localPosition.x", 10, 10), 1);
  animator->SetController(c);
  animator->SetLayerWeight(1, 0.25f);
  // The base layer's weight cannot be lowered: this call has no effect, and the weight reads back
  // as 1.
  animator->SetLayerWeight(0, 0.5f);
  StepFrames(1);
  // The upper layer replaces a quarter of the base pose: 0.75 * 0 + 0.25 * 10 = 2.5.
  EXPECT_FLOAT_EQ(X(), 2.5f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.25f);
  EXPECT_EQ(animator->GetLayerIndex("Flying"), 1);
}

TEST_F(AnimatorTest, AOneDimensionalBlendTreeMixesTwoPosesByItsParameter) {
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("UnFold");
  AnimatorState& s = c->AddState("Wing", nullptr);
  // The state has no clip of its own; the tree supplies the pose from two children placed at
  // parameter values 0 and 1.
  s.blendTree = BlendTree1D{"UnFold",
                            {{Ramp("Folded", "Wing", "localEulerAngles.z", 0, 0), 0},
                             {Ramp("Open", "Wing", "localEulerAngles.z", 90, 90), 1}}};
  animator->SetController(c);
  struct Case {
    float unfold, z;
  };
  // Between the children the mix is linear, so 0.5 gives 45 degrees. Beyond the last one it
  // clamps, so 3 gives the same 90 as 1.
  for (Case k : {Case{0, 0}, Case{0.5f, 45}, Case{1, 90}, Case{3, 90}}) {
    animator->SetFloat("UnFold", k.unfold);
    animator->Update(0);
    EXPECT_NEAR(child->transform()->localEulerAngles().z, k.z, 1e-3) << "UnFold " << k.unfold;
  }
}

TEST_F(AnimatorTest, TransitionsFollowTriggersAndExitTimes) {
  auto c = MoveController();
  c->AddTrigger("go");
  c->AddState("Back", Ramp("Back", "", "localPosition.x", -1, -1));
  // States are indexed in the order they were added: 0 is Move and 1 is Back. Move leaves on the
  // trigger, while Back has no condition and leaves once its normalized time reaches 1.
  c->layers[0].states[0].transitions.push_back({"Back", {{AnimatorConditionMode::If, "go"}}});
  c->layers[0].states[1].transitions.push_back({"Move", {}, true, 1.0f});
  animator->SetController(c);
  // Without the trigger nothing moves Move on, which shows that the later change comes from the
  // trigger.
  StepFrames(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Move"));
  animator->SetTrigger("go");
  StepFrames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Back"));
  EXPECT_FLOAT_EQ(X(), -1);
  // Back's exit time returns to Move; the trigger was used up, so Move stays.
  StepSeconds(1.5f);
  // Back lasts one second, so 1.5 s reach its exit. A trigger still set at that point would send
  // Move straight to Back again.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Move"));
}

TEST_F(AnimatorTest, CrossFadeOfZeroSwitchesAtOnceAndLongerOnesBlend) {
  auto c = MoveController();
  c->AddState("Far", Ramp("Far", "", "localPosition.x", 20, 20));
  animator->SetController(c);
  animator->CrossFade("Far", 0);
  // The current state changes inside the call, but the pose waits for the next evaluation, as it
  // does with Play.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Far"));
  EXPECT_FALSE(animator->IsInTransition(0));
  animator->Update(0);
  EXPECT_FLOAT_EQ(X(), 20);

  animator->Play("Move", 0, 0);
  // No evaluation happens while the speed is 0, so Move still starts the fade from time 0.
  animator->speed = 0;
  animator->CrossFadeInFixedTime("Far", 0.5f);
  animator->speed = 1;
  animator->Update(0.25f);  // half way: Move's pose at 0.25 s (2.5) and Far's (20)
  EXPECT_NEAR(X(), (2.5f + 20) / 2, 1e-3);
  EXPECT_TRUE(animator->IsInTransition(0));
  // The second quarter second completes the 0.5 s fade, leaving Far's pose alone.
  animator->Update(0.25f);
  EXPECT_FLOAT_EQ(X(), 20);
}

TEST_F(AnimatorTest, UpdateModesPickTheClock) {
  struct Case {
    AnimatorUpdateMode mode;
    float timeScale;
    float expectedX;  // after 0.03 s of frames
  };
  for (Case k : {Case{AnimatorUpdateMode::Normal, 1, 0.3f}, Case{AnimatorUpdateMode::Normal, 0, 0},
                 Case{AnimatorUpdateMode::UnscaledTime, 0, 0.3f}}) {
    animator->SetController(MoveController());
    animator->updateMode = k.mode;
    // Ten units per second over 0.03 s give 0.3. At time scale 0 the normal clock stands still,
    // and x returns to the start of the clip.
    Time::SetTimeScale(k.timeScale);
    StepFrames(2, 0.015f);
    EXPECT_NEAR(X(), k.expectedX, 1e-4) << static_cast<int>(k.mode) << " scale " << k.timeScale;
  }
}

TEST_F(AnimatorTest, PhysicsModeAdvancesOncePerFixedStepOnly) {
  animator->SetController(MoveController());
  animator->updateMode = AnimatorUpdateMode::AnimatePhysics;
  StepFrames(1, 0.015f);
  EXPECT_FLOAT_EQ(X(), 0) << "no fixed step yet";
  StepFrames(1, 0.015f);
  // The frames add up to 0.015 and then 0.03 s, so the first fixed step of 0.02 s falls in the
  // second frame and moves x by 10 * 0.02.
  EXPECT_NEAR(X(), 0.2f, 1e-4) << "one step of 0.02 s in 0.03 s of frames";
}

TEST_F(AnimatorTest, ADisabledAnimatorWritesNothingUntilAskedByHand) {
  animator->SetController(MoveController());
  animator->SetEnabled(false);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(X(), 0);
  // The half second spent disabled did not count: a clip that had run on unseen would now be at
  // its end, with x at 10.
  animator->Update(0.5f);
  EXPECT_NEAR(X(), 5, 1e-4);
}

TEST_F(AnimatorTest, UnknownStatesAndMissingTargetsAreReportedAndHarmless) {
  auto c = MoveController();
  c->AddState("Ghost", Ramp("Ghost", "NoSuchChild", "localPosition.y", 0, 1));
  c->AddState("Typo", Ramp("Typo", "", "localPosition.w", 0, 1));
  animator->SetController(c);
  animator->Play("NotAState");
  EXPECT_TRUE(LogContains("has no state 'NotAState'"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Move"));
  StepFrames(1);
  // Neither Ghost nor Typo is ever played, so these reports show that the curves of all states are
  // bound, not just those of the current one.
  EXPECT_TRUE(LogContains("'NoSuchChild' 'localPosition.y' binds to nothing"));
  EXPECT_TRUE(LogContains("'localPosition.w' binds to nothing"));

  // A bound object destroyed while playing is skipped from then on.
  auto wing = std::make_shared<AnimatorController>();
  wing->AddState("Open", Ramp("Open", "Wing", "Flapper.open", 0, 1));
  animator->SetController(wing);
  StepFrames(1);
  // The curve's target goes away at once, while the animator still holds a binding to it.
  DestroyImmediate(child);
  StepFrames(2);
  // One frame before the destruction and two after it make 3/32: the state's time runs on without
  // its target.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f / 32, 1e-5);
}

TEST_F(AnimatorTest, InstantiatedAnimatorsRunTheSameControllerOnTheirOwnObjects) {
  animator->SetController(MoveController());
  // The copy is made after the controller is set and plays without a SetController call of its
  // own.
  GameObject* copy = Instantiate(go);
  StepSeconds(0.5f);
  EXPECT_NEAR(copy->transform()->localPosition().x, 5, 1e-3);
  EXPECT_NEAR(X(), 5, 1e-3);
  // Stopping the copy leaves the source running, so time and speed belong to the animator and not
  // to the shared controller.
  copy->GetComponent<Animator>()->speed = 0;
  StepSeconds(0.25f);
  EXPECT_NEAR(copy->transform()->localPosition().x, 5, 1e-3);
  EXPECT_NEAR(X(), 7.5f, 1e-3);
}

}  // namespace
