#include "scenes/level1/clockshop01_room.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/sound/play_forest_ambience.h"
#include "interface/text/xml_text.h"
#include "levels/level1/clockshop01.h"
#include "puzzles/radio.h"
#include "scenes/level1/calendar_piece.h"
#include "scenes/pieces/radio_piece.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

namespace {

// The hub's close-up puts the main camera at z 14 looking along +z; the shop's wall
// stands 6 units on. The calendar's hinge is left of the middle so it opens clear of
// the note behind it.
constexpr Vector3 kCalendarHinge{-1.5f, 0, 19};
constexpr Vector3 kBrennaNote{-4, 1.8f, 20};
constexpr Vector3 kIsoldeNote{4, 1.8f, 20};
// The radio on the counter, low and right, clear of the calendar's door as it swings.
constexpr Vector3 kRadioAt{4.2f, -1.6f, 20};

void Note(SceneBuilder& b, GameObject* furnishing, const char* name, const Vector3& at,
          const char* id) {
  SceneNode note = b.Object(name, furnishing).At(at);
  note.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(2.5f);
    t.SetAlignment(TextAlignment::Center);
  });
  note.Add<XmlText>([id](XmlText& x) { x.ID = id; });
}

}  // namespace

RoomFurnishing BuildClockshop01Room(SceneBuilder& b, LevelRig& rig) {
  RoomFurnishing f = AddFurnishedRoom<Clockshop01>(b, rig.rooms, "Clockshop01");
  auto* shop = static_cast<Clockshop01*>(f.room);
  shop->forAmb = rig.forAmb;

  // The shop's swipe camera rides on the main camera inside the zoom rig and moves it
  // up the shelves; the room switches it on only while the shop is shown.
  SceneNode cam(b, rig.mainCamera()->gameObject());
  shop->VerticalSwipeCam = cam.Add<VerticalSwipeCam>([](VerticalSwipeCam& v) {
    v.startingAtTop = false;
    v.min = 0;
    v.max = 1;
    v.buttonVisibility = 0.5f;
    v.SetEnabled(false);
  });

  // The calendar is the same on both devices; each sister's shelf holds half its date.
  BuildCalendarPiece(b, f.room->gameObject(), kCalendarHinge);
  Note(b, f.brenna, "CalendarClue", kBrennaNote, "Level1_Clockshop_Calendar_Brenna");
  Note(b, f.isolde, "CalendarClue", kIsoldeNote, "Level1_Clockshop_Calendar_Isolde");

  // The radio too: each sister reads her own half of a station's words.
  RadioPieceSettings radio;
  radio.localPosition = kRadioAt;
  BuildRadioPiece(b, radio, f.room->gameObject()).radio->swipeCam = shop->VerticalSwipeCam;
  return f;
}

}  // namespace game
