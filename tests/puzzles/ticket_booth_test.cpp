/*
 * Taps a ticket booth and its tickets through the real pointer path and checks the zoom, the
 * shared flags, the sounds and the clue on the tickets. Open builds a scene under a chosen name,
 * loads it and clears the audio record, so that Log holds only what the test itself causes. A
 * release on the booth sets TicketBooth::ZoomedIn, starts the camera and switches the booth's
 * collider off; Exit, or the booth going away, undoes the flag and the collider. ZoomedIn and
 * Hub01::HasBeenEntered are static, so tests set them by hand where their starting value matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/screen/screen.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/rooms/hub01.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/click_ticket.h"
#include "puzzles/ticket_booth.h"
#include "scenes/pieces/ticket_booth_piece.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr Vector3 kCloseUp{3, -0.5f, 12.5f};

// Level 1's booth at a station ten units before the camera rig, laid out as in the hub,
// with the booth's close-up in the zoom table and both sisters' halves of the ticket.
class TicketBoothTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ApplyProjectSettings();
    engine::Screen::SetResolution(1920, 1080);
    SisterSet::SetBrenna(true);
  }
  // The scene name is a parameter because the booth behaves differently in "Level2"; other names
  // count as level 1. The registry is cleared first, so a test may call this repeatedly with the
  // same name.
  void Open(const char* sceneName = "Rig") {
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register(sceneName, [this](engine::Scene& scene) {
      SceneBuilder b(scene);
      BuildInputService(b);
      // The entry for no room is the pose the camera returns to after Exit, the booth's entry the
      // one it zooms to.
      CameraRig cams = BuildCameraRig(b, {{Room::Name::None, {0, 0, 0}, {0, 0, 0}},
                                          {Room::Name::_01_TicketBooth, kCloseUp, {0, 0, 0}}});
      zoom = cams.zoom;
      GameObject* station = b.Object("Station").At({0, 0, 10});
      TicketBoothSettings s;
      s.zoom = zoom;
      s.brennaSide = b.Object("Brenna", station);
      s.isoldeSide = b.Object("Isolde", station);
      piece = BuildTicketBoothPiece(b, station, s);
    });
    LoadSceneNow(sceneName);
    AudioManager::Instance();
    StepFrames(1);
    // Loading and the first frame may make audio calls of their own; they are dropped here.
    engine::Aurix::ClearCalls();
  }
  void TapBooth() {
    test::TapOn("TicketBooth");
    StepFrames(2);
  }
  // Posted events become "name@emitter" and state changes "name=value", in the order they were
  // made, so one comparison checks both kinds and their sequence. Other audio calls are left out.
  static std::vector<std::string> Log() {
    std::vector<std::string> out;
    for (const engine::AurixCall& c : engine::Aurix::calls()) {
      if (c.op == engine::AurixOp::PostEvent) out.push_back(c.name + "@" + c.emitterName);
      if (c.op == engine::AurixOp::SetState) out.push_back(c.name + "=" + c.value);
    }
    return out;
  }
  bool BoothColliderOn() const { return piece.root->GetComponent<engine::Collider>()->enabled(); }

  ZoomCam* zoom = nullptr;
  TicketBoothPiece piece;
};

TEST_F(TicketBoothTest, AReleaseOnTheBoothZoomsIntoTheCloseUpAndExitZoomsBackOut) {
  // Without this flag the level 1 booth ignores the release and nothing below would happen.
  Hub01::HasBeenEntered = true;
  Open();
  test::PressOn("TicketBooth");
  StepFrames(3);
  EXPECT_FALSE(TicketBooth::ZoomedIn) << "it acts on the release";

  test::ReleaseOn("TicketBooth");
  StepFrames(1);
  EXPECT_TRUE(TicketBooth::ZoomedIn);
  EXPECT_TRUE(ZoomCam::Zooming);
  EXPECT_FALSE(BoothColliderOn());
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"world_zoom_movement@CamRig", "location=train_station"}));
  // The flag and the collider change at once, but the camera travels; after one second it must
  // stand exactly on the close-up.
  StepSeconds(1);
  EXPECT_EQ(zoom->transform()->localPosition(), kCloseUp);
  // A release reported on the booth meanwhile (its collider is off) changes nothing.
  engine::Aurix::ClearCalls();
  // Invoking the event directly gets round the disabled collider, which a pointer could not hit;
  // false stands for released.
  Controll::onTappedCollider.Invoke(piece.booth->collider.get(), false);
  EXPECT_TRUE(Log().empty());

  piece.booth->Exit();
  EXPECT_FALSE(TicketBooth::ZoomedIn);
  EXPECT_TRUE(BoothColliderOn());
  EXPECT_EQ(Log(), (std::vector<std::string>{"world_zoom_movement@CamRig", "location=forest"}));
  StepSeconds(1);
  EXPECT_EQ(zoom->transform()->localPosition(), Vector3(0, 0, 0));
  // And in again.
  TapBooth();
  EXPECT_TRUE(TicketBooth::ZoomedIn);
}

TEST_F(TicketBoothTest, LevelOneOpensTheBoothOnlyOnceItsHubWasEntered) {
  struct Case {
    const char* scene;
    bool hubEntered;
    bool opens;
  };
  // The first two cases differ only in the hub flag and show that level 1 depends on it. The third
  // leaves the flag down and still opens, as level 2 does not ask for it.
  for (const Case& k :
       {Case{"Rig", false, false}, Case{"Rig", true, true}, Case{"Level2", false, true}}) {
    // The flag is static and may still be up from the case before, which would make a booth that
    // stays shut look open.
    TicketBooth::ZoomedIn = false;
    Hub01::HasBeenEntered = k.hubEntered;
    Open(k.scene);
    TapBooth();
    EXPECT_EQ(TicketBooth::ZoomedIn, k.opens) << k.scene << " entered " << k.hubEntered;
    EXPECT_EQ(BoothColliderOn(), !k.opens);
  }
}

// Leaving the level from the close-up never passes through Exit.
TEST_F(TicketBoothTest, TheCloseUpFlagIsClearedWhenTheBoothGoesAwayWhileZoomedIn) {
  Hub01::HasBeenEntered = true;
  enum class Way { DisableComponent, HideObject, DestroyObject };
  for (Way way : {Way::DisableComponent, Way::HideObject, Way::DestroyObject}) {
    Open();
    TapBooth();
    ASSERT_TRUE(TicketBooth::ZoomedIn);
    switch (way) {
      case Way::DisableComponent:
        piece.booth->SetEnabled(false);
        break;
      case Way::HideObject:
        piece.root->SetActive(false);
        break;
      case Way::DestroyObject:
        engine::Destroy(piece.root);
        break;
    }
    // Destroy takes effect at the end of a frame, so one has to pass before the flag is checked.
    StepFrames(1);
    EXPECT_FALSE(TicketBooth::ZoomedIn) << static_cast<int>(way);
    // The destroyed booth cannot be brought back, and piece.root must not be touched any more.
    if (way == Way::DestroyObject) continue;
    StepSeconds(1);  // the zoom blocks taps while it runs
    // Back again, the booth takes a tap as before.
    EXPECT_TRUE(BoothColliderOn());
    // Only one of these two was switched off in either case; setting the other again changes
    // nothing, so both ways share the code.
    piece.booth->SetEnabled(true);
    piece.root->SetActive(true);
    TapBooth();
    EXPECT_TRUE(TicketBooth::ZoomedIn) << static_cast<int>(way);
  }
}

TEST_F(TicketBoothTest, ABoothNotZoomedInLeavesTheFlagAloneWhenSwitchedOff) {
  Open();
  // The flag is shared by all booths, so one that is switched off may clear it only if it was
  // itself the one zoomed in. Here this booth was never tapped.
  TicketBooth::ZoomedIn = true;  // another booth's close-up
  piece.booth->SetEnabled(false);
  EXPECT_TRUE(TicketBooth::ZoomedIn);
}

TEST_F(TicketBoothTest, ATapOnATicketShowsItsHalfAndADragDoesNot) {
  Open();
  // Both halves are built; the room shows the played sister's furnishing only.
  ClickTicket* brenna = piece.tickets[0];
  ASSERT_NE(brenna, nullptr);
  ASSERT_NE(piece.tickets[1], nullptr);
  // The second ticket's parent carries that sister's side, so hiding it takes the whole side away
  // and leaves the first ticket alone to be tapped.
  piece.tickets[1]->transform()->parent()->gameObject()->SetActive(false);
  GameObject* half = brenna->ticketHalf.get();
  ASSERT_NE(half, nullptr);
  ASSERT_FALSE(half->activeSelf());

  // The pair of drags encloses the limit: 30 pixels is already a drag, 29 is still a tap. Both get
  // six frames afterwards, so the first is not refused merely for want of time.
  test::DragFrom("TicketBrenna", test::ScreenPointOf("TicketBrenna") + Vector2(30, 0), 3);
  StepFrames(1);
  StepFrames(5);
  EXPECT_FALSE(half->activeSelf()) << "30 pixels is a drag";
  EXPECT_TRUE(Log().empty());

  test::DragFrom("TicketBrenna", test::ScreenPointOf("TicketBrenna") + Vector2(29, 0), 3);
  StepFrames(6);
  EXPECT_TRUE(half->activeSelf());
  EXPECT_EQ(Log(), std::vector<std::string>{"parchment@TicketBrenna"});
}

// The route is the clue, torn in two: the first sister's half draws its start from the
// corner, the second's the rest from where the first ends, so neither alone solves it.
TEST_F(TicketBoothTest, TheTwoHalvesOfTheTicketTogetherDrawTheWholeRoute) {
  Open();
  // Both halves are strung into one list of points. The point they share is dropped once, so a
  // split route of 15 steps yields 16 points, the same as an undivided one.
  std::vector<Vector3> joined;
  for (ClickTicket* t : piece.tickets) {
    auto* route = t->ticketHalf->transform()->Find("Route")->GetComponent<engine::LineRenderer>();
    ASSERT_NE(route, nullptr);
    const auto& pts = route->positions();
    ASSERT_GE(pts.size(), 2u);
    if (!joined.empty()) {
      EXPECT_EQ(pts.front(), joined.back()) << "the second half starts where the first ends";
      // Removes the shared point; it comes back as the first point of the half appended below.
      joined.pop_back();
    }
    joined.insert(joined.end(), pts.begin(), pts.end());
  }
  const std::vector<TicketBoothButton::TicButton> route = TicketRoute(false);
  ASSERT_EQ(joined.size(), route.size() + 1);
  const auto* first = piece.tickets[0]
                          ->ticketHalf->transform()
                          ->Find("Route")
                          ->GetComponent<engine::LineRenderer>();
  // A line of n steps has n + 1 points, so this fixes where the route is torn: after kTicketSplit
  // steps.
  EXPECT_EQ(first->positions().size(), static_cast<std::size_t>(kTicketSplit + 1));
  EXPECT_EQ(joined.front(), Vector3(0, 0, 0));
  // Every step is one cell in the route's direction.
  for (std::size_t i = 0; i < route.size(); ++i) {
    // Route cells are 0.05 apart on the ticket. Dividing the difference by that gives a unit step:
    // from (0, 0) to (0, 0.05) becomes (0, 1), which is Up.
    const Vector3 d = joined[i + 1] - joined[i];
    Vector3 want;
    switch (route[i]) {
      case TicketBoothButton::TicButton::Left:
        want = {-1, 0, 0};
        break;
      case TicketBoothButton::TicButton::Up:
        want = {0, 1, 0};
        break;
      case TicketBoothButton::TicButton::Right:
        want = {1, 0, 0};
        break;
      case TicketBoothButton::TicButton::Down:
        want = {0, -1, 0};
        break;
    }
    EXPECT_NEAR(d.x / 0.05f, want.x, 1e-4f) << i;
    EXPECT_NEAR(d.y / 0.05f, want.y, 1e-4f) << i;
  }
}

}  // namespace
}  // namespace game::testing
