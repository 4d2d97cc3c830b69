/*
 * Builds a small booth through BuildBoothButtonInserter, taps the hole where an arrow button is
 * missing, and reads the outcome from active flags, colliders, recorded sounds and the save. The
 * static flags FoundTicketBoothButton and InsertedIt select the starting situation, so they are
 * set before OpenBooth runs the builder. From there a tap on the hole starts the flight of a third
 * object, AnimButton, and its landing swaps the hole for the mounted button.
 */
#include "levels/level1/ticket_booth_button_inserter.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/save/save_system.h"
#include "interface/local_ui_anchor.h"
#include "levels/level1/get_ticket_key.h"
#include "scenes/level1/booth_button_piece.h"
#include "tests/levels/level1/well_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;

// A booth as the booth's builder leaves it for the button: its arrow button mounted
// (shown) and the hole beside it hidden, in view of the camera.
class BoothButtonTest : public OverlayRigTest {
 protected:
  void OpenBooth() {
    Open([this](SceneBuilder& b) {
      SceneNode root = b.Object("Booth").At({0, 0, 24});
      SceneNode grid = root.Child("Grid");
      SceneNode mounted = grid.Child("ArrowUp").At({1, 0.5f, 0});
      mounted.Add<engine::SpriteRenderer>([](engine::SpriteRenderer& s) { s.SetSortingOrder(4); });
      // The hole lies 0.05 further along +z than the mounted button, which is away from the
      // camera.
      SceneNode hole = grid.Child("ArrowUpHole").At({1, 0.5f, 0.05f}).Inactive();
      TicketBoothPiece piece;
      piece.root = root;
      piece.mountedButton = mounted;
      piece.hole = hole;
      BuildBoothButtonInserter(b, piece);
    });
  }
  static GameObject* Mounted() { return Hidden("Booth/Grid/ArrowUp"); }
  static GameObject* Hole() { return Hidden("Booth/Grid/ArrowUpHole"); }
  static GameObject* Flying() { return Hidden("Booth/Grid/AnimButton"); }
  // Searches from the booth's transform because the objects wanted are often switched off. Adding
  // 6 to the pointer drops the leading "Booth/", so "Booth/Grid/ArrowUp" is looked up as
  // "Grid/ArrowUp"; a path must therefore begin with that prefix. A missing object gives null.
  static GameObject* Hidden(const char* path) {
    engine::Transform* t = GameObject::Find("Booth")->transform()->Find(path + 6);
    return t ? t->gameObject() : nullptr;
  }
  static TicketBoothButtonInserter* Inserter() {
    return Hole()->GetComponent<TicketBoothButtonInserter>();
  }
};

TEST_F(BoothButtonTest, UntilTheButtonIsFoundTheHoleShowsAndIgnoresTaps) {
  OpenBooth();
  EXPECT_FALSE(Mounted()->activeSelf());
  EXPECT_TRUE(Hole()->activeSelf());
  ASSERT_NE(Inserter(), nullptr);
  EXPECT_TRUE(Hole()->GetComponent<engine::Collider>()->enabled());
  Tap("ArrowUpHole");
  // Three seconds outlast a whole flight, as the next test shows, so a wrongly started one would
  // have landed by now.
  StepSeconds(3);
  EXPECT_EQ(Events(), std::vector<std::string>{});
  EXPECT_FALSE(Flying()->activeSelf());
  EXPECT_FALSE(TicketBoothButtonInserter::InsertedIt);
}

TEST_F(BoothButtonTest, TheFoundButtonFliesInOnceAndIsMountedWhenItLands) {
  GetTicketKey::FoundTicketBoothButton = true;
  OpenBooth();
  EXPECT_EQ(Flying()->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 4)
      << "looks the same";
  Tap("ArrowUpHole");
  EXPECT_EQ(Events(), std::vector<std::string>{"trainstation_put_button_in@ArrowUpHole"});
  EXPECT_TRUE(Flying()->activeSelf());
  EXPECT_TRUE(Inserter()->inserting());
  // The second tap comes while the first flight is still under way and must not start another.
  Tap("ArrowUpHole");
  StepSeconds(1);
  EXPECT_FALSE(TicketBoothButtonInserter::InsertedIt) << "not before it lands";
  StepSeconds(2);
  EXPECT_EQ(CountOf("trainstation_put_button_in@ArrowUpHole"), 1) << "one flight for two taps";
  EXPECT_EQ(CountOf("gen_correct@AnimButton"), 1);
  EXPECT_TRUE(TicketBoothButtonInserter::InsertedIt);
  EXPECT_TRUE(SaveSystem::GetBool("01.UsedButton", false));
  EXPECT_TRUE(Mounted()->activeSelf());
  EXPECT_FALSE(Hole()->activeSelf());
  EXPECT_FALSE(Flying()->activeSelf());
  EXPECT_FALSE(Hole()->GetComponent<engine::Collider>()->enabled());
  // No tolerance here: the flight has to end on the mounted button's exact position, or the swap
  // would show a jump.
  EXPECT_TRUE(
      Flying()->transform()->localPosition().EqualsExact(Mounted()->transform()->localPosition()))
      << "landed where the mounted one is";
}

TEST_F(BoothButtonTest, AResumedGameShowsTheMountedButtonAndNoHole) {
  GetTicketKey::FoundTicketBoothButton = true;
  TicketBoothButtonInserter::InsertedIt = true;
  OpenBooth();
  EXPECT_TRUE(Mounted()->activeSelf());
  EXPECT_FALSE(Hole()->activeSelf());
  EXPECT_FALSE(Flying()->activeSelf());
}

TEST_F(BoothButtonTest, ABoothWithoutItsHoleIsReportedAndLeftAlone) {
  // Neither the root nor the hole is set, so the builder has to log and return without hiding the
  // mounted button.
  Open([](SceneBuilder& b) {
    TicketBoothPiece piece;
    piece.mountedButton = b.Object("ArrowUp");
    BuildBoothButtonInserter(b, piece);
  });
  EXPECT_TRUE(LogContains("no hole"));
  EXPECT_TRUE(GameObject::Find("ArrowUp")->activeSelf());
}

}  // namespace
}  // namespace game::testing
