/*
 * Follows an item from its place in the world into the overlay before the camera and out again,
 * and pins the steps to frames. Build makes the scene and leaves the overlay and a ready
 * LocalUIShow in the fixture; Run starts one of four kinds of show, whose callback notes its
 * frame. The tests then step frames and read the item's pose, the backdrop, the sparks, the posted
 * sounds and the static ItemVisible flag. World taps stay blocked while an item is shown, so some
 * tests break a show off or chain a second one and watch that flag.
 */
#include "interface/local_ui_anchor.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/sparks/sparkler.h"
#include "engine/audio/aurix.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "interface/ui_item.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "tests/framework/sound/sound_test_support.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace game {
namespace {

using namespace engine;

enum class Road { Take, Use, Controll, Show };

// Holds the item for a number of frames, noting when it ran.
Routine Hold(int frames, std::shared_ptr<std::vector<int>> ranAt) {
  // One run leaves two entries, the frame it started in and the frame it ended in, as many frames
  // apart as asked for. The vector is shared, so it stays valid while the routine is suspended.
  ranAt->push_back(Time::frameCount());
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  ranAt->push_back(Time::frameCount());
}

// The overlay on a child of the main camera, the effect camera with the Sparkler, and a
// key on a turned, scaled shelf in a room; flights are linear and last 0.5 s (16 frames).
class LocalUIAnchorTest : public test::EngineTest {
 protected:
  // An animSpeed of 2 gives 1 / 2 s, which at 32 frames a second is 16 frames.
  static constexpr int kFlight = 16;
  static constexpr const char* kSound = "pb_envelope_open";

  void SetUp() override {
    EngineTest::SetUp();
    ApplyProjectSettings();
    SceneManager::ClearRegistry();
    // Build runs again on each load of either scene, so overlay and item then refer to the new
    // scene.
    SceneManager::Register("Overlay", [this](Scene&) { Build(true); });
    SceneManager::Register("OverlayOnAStand", [this](Scene&) { Build(false); });
    LoadSceneNow("Overlay");
    // The manager is made before the calls are cleared, so whatever it does on creation is not
    // counted as the item's sound.
    AudioManager::Instance();
    StepFrames(1);
    Aurix::ClearCalls();
  }

  void TearDown() override {
    // The press test's handler refers to a local of that test, so it has to go before another test
    // can tap.
    Controll::onTappedCollider.Remove(EventKey(this));
    EngineTest::TearDown();
  }

  void Build(bool onCamera) {
    SceneBuilder b;
    EffectCamera fx = BuildEffectCamera(b, "Test/Gradient");
    b.Object("Sparkler", fx.root).Add<Sparkler>([&](Sparkler& s) { s.effectCam = fx.effectCam; });
    BuildInputService(b);
    Camera* cam = BuildMainCamera(b, {0, 0, -10});
    // The overlay looks for a camera on its parent; the stand has none, which is what the warning
    // test needs.
    GameObject* holder = onCamera ? cam->gameObject() : b.Object("Stand").get();
    const std::string base = holder->name() + "/LocalUIAnchor/";
    SceneNode node = b.Object("LocalUIAnchor", holder);
    // Half a turn about y, so a show that ignored the anchor's rotation would fail the pose
    // checks.
    node.Child("Anchor").At({0, 0, 3}).Rotated({0, 180, 0});
    node.Child("OutAnchor").At({0, 9, 3});
    node.Child("FadeBG").At({0, 0, 5}).Add<SpriteRenderer>();
    overlay = node.Add<LocalUIAnchor>([](LocalUIAnchor& a) {
      a.animSpeed = 2;
      a.toUI = AnimationCurve::Linear(0, 0, 1, 1);
      a.outOfScreen = AnimationCurve::Linear(0, 0, 1, 1);
    });
    SCENE_LINK(b, overlay.get(), anchor, base + "Anchor");
    SCENE_LINK(b, overlay.get(), outAnchor, base + "OutAnchor");
    SCENE_LINK(b, overlay.get(), fadeBG, base + "FadeBG");

    // Turned and scaled parents make local and world poses differ, so mixing them up shows.
    SceneNode room = b.Object("Room").At({5, 0, 0}).Rotated({0, 90, 0}).Scaled({2, 2, 2});
    SceneNode shelf = room.Child("Shelf").At({1, 1, 0}).Rotated({0, 0, 30});
    SceneNode key = shelf.Child("Key").At({0.5f, 0, 0});
    // Started afresh on each build; otherwise the glints of the last scene would stay in the list.
    item = LocalUIShow{};
    item.transform = key->transform();
    // The pose is relative to the anchor, but the scale is applied as the item's own local scale.
    item.showValue = PosRotScl({0.2f, 0.1f, 0}, {10, 20, 30}, {0.5f, 0.5f, 0.5f});
    for (int i = 0; i < 3; ++i) {
      item.sparklePoints.push_back(
          key.Child("Glint" + std::to_string(i)).At({0, 0.1f * i, 0})->transform());
    }
    item.soundID = kSound;

    SceneNode lever = b.Object("Lever").At({-3, -2, 0});
    lever.Add<BoxCollider>();
  }

  void Run(Road road, LocalUIShow show) {
    LocalUIAnchor::Callback done = [this] {
      calledAt.push_back(Time::frameCount());
      // Read inside the callback, as the flag drops right after it.
      visibleInCallback = LocalUIAnchor::ItemVisible;
    };
    switch (road) {
      case Road::Take:
        LocalUIAnchor::ShowAndTake(std::move(show), done);
        break;
      case Road::Use:
        LocalUIAnchor::ShowAndUse(std::move(show), done);
        break;
      case Road::Controll:
        LocalUIAnchor::ShowAndControll(std::move(show), done, Hold(10, held));
        break;
      case Road::Show:
        LocalUIAnchor::Show(std::move(show), done);
        break;
    }
  }

  Transform* Key() const { return item.transform.get(); }
  float Backdrop() const { return overlay->fadeBG->color.a; }
  static bool Sparkling() {
    // Both have to hold: a spark animation is registered and a spark object is active in the
    // scene. Null entries among the sparks are skipped.
    if (Sparkler::sparkAnims.empty()) return false;
    for (const auto& s : Sparkler::sparks) {
      if (s && s->activeInHierarchy()) return true;
    }
    return false;
  }
  static void PressAnywhere() { InputDriver::Tap({100, 100}); }

  // The pose the key takes at an anchor, in world space.
  PosRotScl WorldAt(const Ref<Transform>& through) const {
    // Uses the fixture's item, so a copy shown instead must keep the same showValue.
    return item.showValue.ToWorld(through.get());
  }

  Ref<LocalUIAnchor> overlay;
  LocalUIShow item;
  std::vector<int> calledAt;
  bool visibleInCallback = false;
  std::shared_ptr<std::vector<int>> held = std::make_shared<std::vector<int>>();
};

::testing::AssertionResult SamePose(const Transform* t, const PosRotScl& world) {
  // Scale is left out, because the shown scale is a local one and depends on the parent in world
  // space.
  const float dist = (t->position() - world.pos).magnitude();
  const float angle = Quaternion::Angle(t->rotation(), world.Qtn());
  if (dist < 1e-3f && angle < 0.05f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "off by " << dist << " units and " << angle << " degrees";
}

// From the call to the callback, frame by frame (1/32 s): when the item is visible, when
// the sound goes out, when the sparks run and when the caller hears back.
TEST_F(LocalUIAnchorTest, EachRoadRunsFromCallToCallback) {
  struct Case {
    const char* name;
    Road road;
    int pressAt;     // frame the press lands on, 0 for none
    int soundAt;     // 0 for none
    int callbackAt;  // frames after the call
    bool sparks;
  };
  // Counted from the call, the callbacks come at 27 + 16 = 43 for take, 16 + 16 = 32 when pressed
  // on arrival, 16 + 40 + 16 = 72 for use, as 1.25 s are 40 frames, 16 + 10 + 16 = 42 for controll
  // and 27 + 16 = 43 for show.
  const Case cases[] = {
      // Arrives at 15, waits from 16; the press at 27 posts and sends it off.
      {"take", Road::Take, 27, 27, 27 + kFlight, true},
      // A press in the frame the flight ends already counts.
      {"take, pressed as it arrives", Road::Take, kFlight, kFlight, 2 * kFlight, true},
      // 0.5 + 1.25 + 0.5 s.
      {"use", Road::Use, 0, kFlight, 72, true},
      // Holds from arrival for 10 frames, then flies back.
      {"controll", Road::Controll, 0, 0, kFlight + 10 + kFlight, false},
      {"show", Road::Show, 27, 0, 27 + kFlight, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSceneNow("Overlay");
    StepFrames(1);
    Aurix::ClearCalls();
    calledAt.clear();
    held->clear();
    const int f0 = Time::frameCount();
    Run(c.road, item);
    EXPECT_TRUE(LocalUIAnchor::ItemVisible);
    PressAnywhere();  // lands during the first flight: does nothing
    // Goes on past the longest road of 72 frames, so a second callback or a late spark would be
    // caught.
    for (int k = 1; k <= 100; ++k) {
      if (c.pressAt && k == c.pressAt) InputDriver::Press({100, 100});
      if (c.pressAt && k == c.pressAt + 1) InputDriver::Release(0);
      StepFrames(1);
      const bool ended = !calledAt.empty();
      // The flag has to match the show exactly: on in each frame before the callback, off from the
      // callback's own frame on.
      ASSERT_EQ(LocalUIAnchor::ItemVisible, !ended) << "frame " << k;
      if (ended) {
        ASSERT_FALSE(Sparkling()) << "frame " << k;
      } else if (k < c.callbackAt - kFlight) {
        // Checked up to the start of the flight out, which for the first case is frame 43 - 16 =
        // 27. After that the sparks may go at any point before the callback.
        ASSERT_EQ(Sparkling(), c.sparks) << "frame " << k;
      }
    }
    ASSERT_EQ(calledAt.size(), 1u);
    EXPECT_EQ(calledAt[0] - f0, c.callbackAt);
    EXPECT_TRUE(visibleInCallback) << "the flag holds through the callback";
    EXPECT_TRUE(Sparkler::sparkAnims.empty());
    if (c.soundAt) {
      EXPECT_EQ(soundtest::PostedEvents(), std::vector<std::string>{std::string(kSound) + "@Key"});
      const AurixCall* post = Aurix::LastCall(AurixOp::PostEvent, kSound);
      ASSERT_NE(post, nullptr);
      // A taken item sounds on the press that sends it off, a used one on arrival.
      EXPECT_EQ(post->frame - f0, c.soundAt);
    } else {
      EXPECT_TRUE(soundtest::PostedEvents().empty());
    }
    if (c.road == Road::Controll) {
      ASSERT_EQ(held->size(), 2u);
      EXPECT_EQ((*held)[0] - f0, kFlight) << "starts in the frame the item arrived";
      EXPECT_EQ(calledAt[0] - (*held)[1], kFlight) << "flies back once it has ended";
    }
  }
}

TEST_F(LocalUIAnchorTest, PosesAreTakenInTheItemsParentSpace) {
  const PosRotScl start(Key());
  Run(Road::Take, item);
  // The call itself does the first step of the flight, so the anchor is reached after 15 more
  // frames.
  StepFrames(kFlight - 1);
  EXPECT_TRUE(SamePose(Key(), WorldAt(overlay->anchor))) << "at the anchor";
  EXPECT_NEAR((Key()->localScale() - item.showValue.scl).magnitude(), 0, 1e-5f)
      << "the shown scale is the local scale";
  StepFrames(20);
  PressAnywhere();
  StepFrames(kFlight + 2);
  ASSERT_EQ(calledAt.size(), 1u);

  // Off the screen: the out anchor's pose, rolled about the parent's forward axis.
  const PosRotScl out = WorldAt(overlay->outAnchor);
  EXPECT_NEAR((Key()->position() - out.pos).magnitude(), 0, 1e-3f);
  // What is left after taking off the out anchor's rotation is the roll. A rotation leaves its own
  // axis where it is, so an unmoved parent forward proves the axis.
  const Quaternion roll = Key()->rotation() * Quaternion::Inverse(out.Qtn());
  const Vector3 parentForward = Key()->parent()->forward();
  EXPECT_NEAR((roll * parentForward - parentForward).magnitude(), 0, 1e-3f);
  const float firstRoll = Quaternion::Angle(Key()->rotation(), out.Qtn());
  // The roll is at most 30 degrees; the rest is room for rounding.
  EXPECT_LE(firstRoll, 30.01f);

  // Used again from its place: it comes in turned anew and ends where it started.
  start.SetTransform(Key());
  Run(Road::Use, item);
  const Quaternion cameIn = Key()->rotation();
  StepFrames(kFlight - 1);
  EXPECT_TRUE(SamePose(Key(), WorldAt(overlay->anchor))) << "flown in to the anchor";
  StepFrames(80);
  ASSERT_EQ(calledAt.size(), 2u);
  EXPECT_NEAR((Key()->localPosition() - start.pos).magnitude(), 0, 1e-4f);
  EXPECT_LT(Quaternion::Angle(Key()->localRotation(), start.Qtn()), 0.05f);
  EXPECT_NEAR((Key()->localScale() - start.scl).magnitude(), 0, 1e-5f);
  EXPECT_GT(Quaternion::Angle(cameIn, Key()->rotation()), 0.5f);

  // An item at the root is posed in world space.
  GameObject* loose = Make("Loose");
  LocalUIShow free = item;
  free.transform = loose->transform();
  Run(Road::Show, free);
  StepFrames(kFlight - 1);
  EXPECT_TRUE(SamePose(loose->transform(), WorldAt(overlay->anchor)));
}

TEST_F(LocalUIAnchorTest, TheBackdropDimsByASmoothStepToFourTenthsAndClearsAgain) {
  EXPECT_EQ(overlay->fadeBG->color, Color(0, 0, 0, 0)) << "black and clear once enabled";
  Run(Road::Take, item);
  float darkest = Backdrop();
  for (int k = 1; k <= 40; ++k) {
    // The call has already made the first step, so the value for frame k is read before stepping.
    // At k = 8, t is 0.5 and the backdrop is at half its maximum; from k = 16 on t stays 1.
    const float t = std::min(1.0f, static_cast<float>(k) / kFlight);
    EXPECT_NEAR(Backdrop(), Mathf::SmoothStep(0, LocalUIAnchor::bgFadeMax, t), 1e-6f) << k;
    darkest = std::max(darkest, Backdrop());
    StepFrames(1);
  }
  EXPECT_FLOAT_EQ(Backdrop(), LocalUIAnchor::bgFadeMax) << "holds while the item is shown";
  PressAnywhere();
  for (int k = 0; k < kFlight + 2; ++k) {
    StepFrames(1);
    darkest = std::max(darkest, Backdrop());
  }
  EXPECT_LE(darkest, LocalUIAnchor::bgFadeMax);
  EXPECT_EQ(overlay->fadeBG->color, Color(0, 0, 0, 0));
}

// The press that sends the item away, and any press while it is shown, reaches nothing
// in the world.
TEST_F(LocalUIAnchorTest, PressesWhileTheItemIsShownReachNothingInTheWorld) {
  std::vector<std::string> taps;
  // Notes presses and not releases, so one tap gives one entry.
  Controll::onTappedCollider.Add(EventKey(this), [&](Collider* c, bool down) {
    if (down) taps.push_back(c->gameObject()->name());
  });
  Run(Road::Take, item);
  test::TapOn("Lever");
  StepFrames(kFlight + 4);
  // The first tap fell into the flight in; this one finds the item waiting and sends it away.
  test::TapOn("Lever");
  StepFrames(kFlight + 4);
  ASSERT_EQ(calledAt.size(), 1u);
  EXPECT_TRUE(taps.empty());
  // With the item gone the same tap gets through, which shows that the lever was in reach all
  // along.
  test::TapOn("Lever");
  StepFrames(3);
  EXPECT_EQ(taps, std::vector<std::string>{"Lever"});
}

// A caller that shows the next item from its callback keeps world input blocked.
TEST_F(LocalUIAnchorTest, AShowStartedFromACallbackKeepsTheFlag) {
  bool chained = false;
  // The second show starts while the first is still finishing, and the first must not clear the
  // flag that now belongs to the second. This callback does not touch calledAt, so the count below
  // is the second show's.
  LocalUIAnchor::ShowAndTake(item, [this, &chained] {
    chained = true;
    Run(Road::Use, item);
  });
  StepFrames(kFlight + 2);
  PressAnywhere();
  StepFrames(kFlight + 2);
  ASSERT_TRUE(chained);
  EXPECT_TRUE(LocalUIAnchor::ItemVisible) << "the used item is in the overlay";
  StepFrames(80);
  EXPECT_EQ(calledAt.size(), 1u);
  EXPECT_FALSE(LocalUIAnchor::ItemVisible);
}

// Leaving mid-show (the overlay switched off, its object hidden, the scene changed) must
// not leave the game without input, the world dimmed or the sparks running; no callback
// comes, and the next show works.
TEST_F(LocalUIAnchorTest, LeavingMidShowClearsTheFlagSparksAndBackdrop) {
  enum class How { DisableOverlay, HideOverlayObject, ChangeScene };
  struct Case {
    const char* name;
    How how;
    int framesIn;  // 5: first flight; 25: waiting for the press
  };
  const Case cases[] = {
      {"disabled in flight", How::DisableOverlay, 5},
      {"disabled while waiting", How::DisableOverlay, 25},
      {"hidden in flight", How::HideOverlayObject, 5},
      {"hidden while waiting", How::HideOverlayObject, 25},
      {"scene changed in flight", How::ChangeScene, 5},
      {"scene changed while waiting", How::ChangeScene, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadSceneNow("Overlay");
    StepFrames(1);
    calledAt.clear();
    Run(Road::Take, item);
    StepFrames(c.framesIn);
    // Without these the checks after leaving would pass on a show that had not begun.
    ASSERT_TRUE(LocalUIAnchor::ItemVisible);
    ASSERT_TRUE(Sparkling());
    ASSERT_GT(Backdrop(), 0.0f);

    switch (c.how) {
      case How::DisableOverlay:
        overlay->SetEnabled(false);
        break;
      case How::HideOverlayObject:
        overlay->gameObject()->SetActive(false);
        break;
      case How::ChangeScene:
        LoadSceneNow("Overlay");
        break;
    }
    // No frame has been stepped since, so leaving itself does the cleaning up.
    EXPECT_FALSE(LocalUIAnchor::ItemVisible);
    EXPECT_TRUE(Sparkler::sparkAnims.empty());
    EXPECT_FLOAT_EQ(Backdrop(), 0.0f);
    // A show left over would react to this press or run out within the 80 frames.
    PressAnywhere();
    StepFrames(80);
    EXPECT_FALSE(LocalUIAnchor::ItemVisible);
    EXPECT_FALSE(Sparkling());
    EXPECT_TRUE(calledAt.empty()) << "an unfinished show does not call back";

    if (c.how == How::DisableOverlay) overlay->SetEnabled(true);
    if (c.how == How::HideOverlayObject) overlay->gameObject()->SetActive(true);
    Run(Road::Take, item);
    StepFrames(kFlight + 2);
    EXPECT_TRUE(Sparkling()) << "sparks show again";
    PressAnywhere();
    StepFrames(kFlight + 3);
    EXPECT_EQ(calledAt.size(), 1u);
    EXPECT_FALSE(LocalUIAnchor::ItemVisible);
  }
}

// Missing scene values log once with the object's name and the show goes on without
// what is missing.
TEST_F(LocalUIAnchorTest, MissingSceneValuesWarnOnceAndHarmNothing) {
  using Spoil = std::function<void(LocalUIShow&, LocalUIAnchor&)>;
  struct Case {
    const char* name;
    const char* scene;
    Spoil spoil;
    const char* warning;   // null: none expected
    std::size_t warnings;  // over two shows: once for the overlay's values, per show for the item's
    bool callsBack;
    bool sparks;
    bool staysInPlace;
  };
  const Spoil nothing = [](LocalUIShow&, LocalUIAnchor&) {};
  const Case cases[] = {
      {"no camera on the parent", "OverlayOnAStand", nothing,
       "LocalUIAnchor 'LocalUIAnchor': no camera on its parent", 1, true, false, false},
      {"no sparkle points", "Overlay",
       [](LocalUIShow& s, LocalUIAnchor&) { s.sparklePoints.clear(); },
       "LocalUIAnchor 'LocalUIAnchor': item 'Key' has no sparkle points", 2, true, false, false},
      {"no sound", "Overlay", [](LocalUIShow& s, LocalUIAnchor&) { s.soundID.clear(); }, nullptr, 0,
       true, true, false},
      {"no item", "Overlay", [](LocalUIShow& s, LocalUIAnchor&) { s.transform = nullptr; },
       "the item to show has no transform", 2, true, false, true},
      {"no anchors", "Overlay",
       [](LocalUIShow&, LocalUIAnchor& t) {
         t.anchor = nullptr;
         t.outAnchor = nullptr;
       },
       "anchor or outAnchor not set", 1, true, true, true},
      {"no overlay", "Overlay", [](LocalUIShow&, LocalUIAnchor& t) { t.SetEnabled(false); },
       "no overlay in the scene; 'Key' is not shown", 2, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Debug::ClearEntries();
    LoadSceneNow(c.scene);
    AudioManager::Instance();
    StepFrames(1);
    Aurix::ClearCalls();
    calledAt.clear();
    LocalUIShow show = item;
    c.spoil(show, *overlay);
    const PosRotScl start(Key());
    bool sparked = false;
    // Two shows tell a warning given once per overlay from one given for each show.
    for (int round = 0; round < 2; ++round) {
      Run(Road::Take, show);
      // A press in frame 21 plus 16 frames of flight makes 37, so a take is over well within 60.
      for (int k = 0; k < 60; ++k) {
        if (k == 20) PressAnywhere();
        StepFrames(1);
        sparked = sparked || Sparkling();
      }
      EXPECT_FALSE(LocalUIAnchor::ItemVisible);
    }
    EXPECT_EQ(calledAt.size(), c.callsBack ? 2u : 0u);
    EXPECT_EQ(sparked, c.sparks);
    EXPECT_TRUE(LogLines(LogType::Error).empty());
    std::vector<std::string> warnings;
    for (const std::string& w : LogLines(LogType::Warning)) {
      if (w.find("LocalUIAnchor") != std::string::npos || w.find("Sparkler") != std::string::npos) {
        warnings.push_back(w);
      }
    }
    EXPECT_EQ(warnings.size(), c.warnings) << ::testing::PrintToString(warnings);
    if (c.warning) {
      EXPECT_EQ(LogCount(c.warning), c.warnings);
    } else {
      // The case without a warning is the one without a sound, so nothing may be posted.
      EXPECT_TRUE(soundtest::PostedEvents().empty());
    }
    // Without anchors the show goes through its steps with the item in place, so sparks and
    // callback still come.
    if (c.staysInPlace) {
      EXPECT_NEAR((Key()->localPosition() - start.pos).magnitude(), 0, 1e-5f);
    }
  }
}

}  // namespace
}  // namespace game
