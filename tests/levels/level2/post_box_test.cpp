/*
 * Plays the errand of the letter in a small room built by hand: the envelope is taken, posted in
 * the box, and a receipt comes out. The steps depend on two static flags, GotEnvelope and
 * SendEnvelope, which decide whether a tap on the box rattles the flap or posts the letter, and
 * which objects a reopened room shows. The tests either tap through the steps in that order or set
 * the flags before the room opens, then look at active objects, saved values and posted sounds.
 * The small envelope with the key stands apart from that chain.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "framework/save/save_system.h"
#include "interface/local_ui_anchor.h"
#include "levels/level2/click_envelope.h"
#include "levels/level2/click_post_box.h"
#include "levels/level2/open_envelope.h"
#include "tests/levels/level2/level2_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The post box with its flap, the letter that goes into it and its receipt, the
// envelope to take and the small envelope with a key, all before the camera.
class PostBoxTest : public Level2PartTest {
 protected:
  // Builds the room anew and refreshes office and box. The object names matter, since the tests
  // find their objects by paths such as "PostBox/Letter" and match sounds by the emitter's name.
  void OpenPostOffice() {
    Open([this](SceneBuilder& b) {
      SceneNode room = b.Object("PostOffice");
      office = room.get();
      SceneNode boxNode = b.Object("PostBox", room).At({0, 0, 20});
      Box(boxNode);
      SceneNode hatch = boxNode.Child("Flap").At({0, 0.6f, -0.5f});
      SceneNode letter = boxNode.Child("Letter").At({0, 1.5f, -1}).Inactive();
      SceneNode inBox = boxNode.Child("LetterInBox").At({0, 0.6f, 0});
      SceneNode receipt = boxNode.Child("Receipt").At({0.8f, -0.6f, -0.5f}).Inactive();
      receipt.Add<engine::Animator>(
          [](engine::Animator& a) { a.SetController(OneState("out", 1)); });
      box = boxNode.Add<ClickPostBox>([&](ClickPostBox& p) {
        p.reciept = receipt.get();
        p.topHatch = hatch.get();
        // The letter starts inactive and is shown by the box itself, which reaches it through
        // localUIShow; the tests see it through its path.
        p.localUIShow.transform = letter->transform();
        p.letterInBoxPos = inBox->transform();
      });
      SceneNode env = b.Object("Envelope", room).At({-3, 0, 20});
      Box(env);
      env.Add<ClickEnvelope>([&](ClickEnvelope& e) { e.localUIShow.transform = env->transform(); });
      SceneNode small = b.Object("SmallEnvelope", room).At({3, 0, 20});
      Box(small);
      SceneNode key = small.Child("SmallKey").Inactive();
      small.Add<OpenEnvelope>([&](OpenEnvelope& o) { o.key = key.get(); });
    });
  }
  float FlapX() const { return Under(office, "PostBox/Flap")->transform()->eulerAngles().x; }
  engine::GameObject* office = nullptr;
  ClickPostBox* box = nullptr;
};

TEST_F(PostBoxTest, WithoutTheEnvelopeTheFlapRattlesOutAndBack) {
  OpenPostOffice();
  const float rest = FlapX();
  box->TapReaction();
  EXPECT_EQ(Events(), std::vector<std::string>{"touch_metal@PostBox"});
  // The swing is sampled near its far point, with one degree allowed because frames need not land
  // exactly on the peak.
  StepSeconds(0.2f);
  EXPECT_NEAR(FlapX(), rest + ClickPostBox::kFlapSwing, 1);
  StepSeconds(0.25f);
  // The swing stops on its way back without a last write: one frame's share short of rest.
  const float back = FlapX();
  EXPECT_LE(back - rest, ClickPostBox::kFlapSwing * kFrame / box->duration + 0.01f);
  StepSeconds(0.2f);
  // An exact comparison is right here: once the swing has ended nothing writes the angle any more,
  // so the small remainder stays as it was.
  EXPECT_EQ(FlapX(), back) << "over within twice the duration";
  EXPECT_FALSE(Under(office, "PostBox/Letter")->activeSelf());
  EXPECT_FALSE(ClickPostBox::SendEnvelope);
}

TEST_F(PostBoxTest, AZeroDurationLeavesTheFlapAtRestWithoutNaN) {
  OpenPostOffice();
  const float rest = FlapX();
  box->duration = 0;
  box->TapReaction();
  // The angle is checked after each frame, since dividing by a zero duration could give NaN or
  // infinity in a single frame that a later write would hide.
  for (int i = 0; i < 4; ++i) {
    StepFrames(1);
    EXPECT_TRUE(std::isfinite(FlapX()));
  }
  EXPECT_TRUE(std::isfinite(FlapX()));
  EXPECT_NEAR(FlapX(), rest, 1);
}

TEST_F(PostBoxTest, TheEnvelopeIsTakenThenPostedAndTheReceiptComesOut) {
  OpenPostOffice();
  Tap("Envelope");
  EXPECT_EQ(CountOf("parchment@Envelope"), 1);
  StepSeconds(1);
  // Taking the envelope needs two taps. The first only brings it up in the overlay; the flag, the
  // saved value and the hiding of the envelope in the room follow when the overlay is put away.
  EXPECT_FALSE(ClickPostBox::GotEnvelope) << "only shown so far";
  Tap("PostBox");  // the press that puts the overlay away
  StepSeconds(1);
  ASSERT_TRUE(ClickPostBox::GotEnvelope);
  EXPECT_TRUE(SaveSystem::GetBool("02.GotLetter", false));
  EXPECT_FALSE(Under(office, "Envelope")->activeSelf());
  // The sounds recorded while taking the envelope are dropped, so the counts below cover the
  // posting alone.
  engine::Aurix::ClearCalls();

  box->TapReaction();
  box->TapReaction();  // a second tap while it is on its way
  EXPECT_TRUE(Under(office, "PostBox/Letter")->activeSelf());
  StepSeconds(4);
  EXPECT_TRUE(ClickPostBox::SendEnvelope);
  EXPECT_TRUE(SaveSystem::GetBool("02.SendLetter", false));
  EXPECT_FALSE(Under(office, "PostBox/Letter")->activeSelf());
  EXPECT_TRUE(Under(office, "PostBox/Receipt")->activeSelf());
  // Two taps were made but one parchment sound was posted, so the second tap did not start the
  // posting again.
  EXPECT_EQ(CountOf("parchment@PostBox"), 1);
  box->TapReaction();
  // A count of 1 also shows that neither of the two taps during the posting rattled the flap.
  EXPECT_EQ(CountOf("touch_metal@PostBox"), 1) << "after posting it only rattles";
}

TEST_F(PostBoxTest, APostedLetterShowsItsReceiptAtItsEndWithoutAnAnimator) {
  // Both flags have to be set before the room opens, as they stand for an earlier visit and the
  // objects take their state from them on opening.
  ClickPostBox::SendEnvelope = true;
  ClickPostBox::GotEnvelope = true;
  OpenPostOffice();
  StepFrames(2);
  EXPECT_FALSE(Under(office, "PostBox/Letter")->activeSelf());
  EXPECT_TRUE(Under(office, "PostBox/Receipt")->activeSelf());
  // The builder did put an Animator on the receipt. It must be gone by now, so that the receipt
  // stands at its end instead of playing its way out again.
  EXPECT_EQ(Under(office, "PostBox/Receipt")->GetComponent<engine::Animator>(), nullptr);
  EXPECT_FALSE(Under(office, "Envelope")->activeSelf());
}

TEST_F(PostBoxTest, TheSmallEnvelopeOpensOnATapButNotOnADragOfThirtyPixels) {
  struct Case {
    float pixels;
    bool opens;
  };
  // The limit itself already counts as a drag: 29 pixels still opens the envelope, 30 does not.
  // The room is opened afresh for each case, so the key starts hidden both times.
  for (const Case& c : {Case{29, true}, Case{30, false}}) {
    SCOPED_TRACE(c.pixels);
    OpenPostOffice();
    const engine::Vector2 from = test::ScreenPointOf("SmallEnvelope");
    Press(from);
    // The pointer moves along x alone, so the distance dragged is exactly c.pixels.
    Hold(1, {from.x + c.pixels, from.y});
    Release();
    EXPECT_EQ(Under(office, "SmallEnvelope/SmallKey")->activeSelf(), c.opens);
    EXPECT_EQ(CountOf("parchment@SmallEnvelope"), c.opens ? 1 : 0);
  }
}

}  // namespace
}  // namespace game::testing
