// The level-1 clock shop as the game builds it: the calendar in the room's common part,
// its controls within reach through the main camera, and the date split between the two
// sisters' shelves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/screen/screen.h"
#include "engine/text/typeset.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/room_manager.h"
#include "interface/text/xml_read.h"
#include "interface/text/xml_text.h"
#include "puzzles/turn_control.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// Each test begins with ShowShop, which loads the level again and sets the camera. The static
// helpers then turn world positions into screen points for that camera, so they give useful
// answers only after it.
class Clockshop01RoomTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    Screen::UseDesktopDefaults();
  }
  // The shop shown with the camera where the hub's door zoom leaves it.
  void ShowShop(bool brenna) {
    // Both statics are set before the load, so whatever the level reads of them while it is built
    // and started already holds.
    SisterSet::SetBrenna(brenna);
    Hub01::HasBeenEntered = true;
    LoadSceneNow("Level1");
    auto* zoom = FindObjectOfType<ZoomCam>();
    // The room is activated directly, with no door zoom played, so the camera has to be put at the
    // room's close-up by hand.
    zoom->transform()->SetLocalPosition(zoom->GetZoom(Room::Name::_01_Clockshop).camPos);
    RoomManager::Inst()->ActivateRoom(Room::Name::_01_Clockshop);
    StepSeconds(1);
  }
  static GameObject* Shop() { return GameObject::Find("Clockshop01"); }
  static Vector2 OnScreen(const Vector3& world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  static bool InView(const Vector3& world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    // A point behind the camera can still project to an x and y within the screen, hence the depth
    // test. The far edges are excluded: at a width of 1920, an x of 1919.5 is in view and 1920 is
    // not.
    return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x < Screen::width() && s.y < Screen::height();
  }
};

TEST_F(Clockshop01RoomTest, EachSisterSeesHerHalfOfTheDateOnHerShelf) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna);
    ShowShop(brenna);
    std::vector<XmlText*> clues;
    for (XmlText* t : Shop()->GetComponentsInChildren<XmlText>()) {
      if (t->gameObject()->name() == "CalendarClue") clues.push_back(t);
    }
    // A wrong count has to end the test here, since the lines below index the first clue.
    ASSERT_EQ(clues.size(), 1u) << "only the played sister's furnishing is shown";
    const std::string id =
        brenna ? "Level1_Clockshop_Calendar_Brenna" : "Level1_Clockshop_Calendar_Isolde";
    EXPECT_EQ(clues[0]->ID, id);
    // Comparing with the table's entry rather than a literal lets the wording change without
    // touching the test.
    EXPECT_EQ(clues[0]->GetComponent<Typeset>()->text(), XmlRead::GetText(id));
    EXPECT_TRUE(InView(clues[0]->transform()->position()));
  }
}

TEST_F(Clockshop01RoomTest, EveryControlIsTheNearestHitThroughTheMainCamera) {
  ShowShop(true);
  for (const char* name :
       {"MonthDrum", "WeekdayWheel", "YearWheel", "Marker", "Door", "Radio/Knob", "Radio/Switch"}) {
    SCOPED_TRACE(name);
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr);
    auto* collider = go->GetComponent<Collider>();
    // The door is pressed beside the calendar's controls, near its free edge.
    const Vector3 at = std::string(name) == "Door"
                           ? go->transform()->TransformPoint({2.8f, 1.8f, 0})
                           : collider->bounds().center;
    ASSERT_TRUE(InView(at));
    InputDriver::Move(OnScreen(at));
    // The pointer is only moved, not pressed. The frame lets the input take up the new position
    // before the collider is asked whether it is the one under it.
    StepFrames(1);
    EXPECT_TRUE(TurnControl::IveBeenTapped(collider));
  }
}

}  // namespace
}  // namespace game::testing
