/*
 * Builds the crank and its scare under brenna and the written clue under isolde; a null side is
 * skipped without affecting the other. The crank and the scare point at each other: the manager
 * holds the crank as its handle, and the crank's BoxHandle holds the manager. So the crank object
 * comes first, then the manager, and BoxHandle last.
 */
#include "scenes/level1/dial_crank_piece.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/clock/clock.h"
#include "interface/text/xml_text.h"
#include "levels/level1/box_handle.h"
#include "levels/level1/box_handle_move.h"
#include "levels/level1/jack_in_box_manager.h"

namespace game {

using namespace engine;

namespace {

// Low and left in the house's view, in the first sister's house: she turns it, and the
// scare is hers.
constexpr Vector3 kCrankAt{-3.0f, -2.0f, 1};
// Twelve steps make 30 degrees each.
constexpr int kDivisions = 12;  // the dial's steps a turn

}  // namespace

void BuildDialCrankPiece(SceneBuilder& b, const RoomFurnishing& house) {
  if (GameObject* brenna = house.brenna) {
    SceneNode crank = b.Object("DialCrank", brenna).At(kCrankAt);
    crank.Add<SphereCollider>([](SphereCollider& s) { s.radius = 0.6f; });
    // Added before BoxHandleMove, which takes this pointer.
    Clock* clock = crank.Add<Clock>();
    crank.Child("Face").Scaled({1.1f, 1.1f, 1}).Add<SpriteRenderer>([](SpriteRenderer& s) {
      s.color = Color(0.35f, 0.3f, 0.25f, 1);
    });
    // A child of the crank, so it goes round with it; at 0.45 from the axle its centre lies within
    // the 0.6 collider.
    crank.Child("Knob").At({0, 0.45f, -0.05f}).Scaled({0.2f, 0.2f, 1}).Add<SpriteRenderer>();
    crank.Add<BoxHandleMove>([&](BoxHandleMove& m) {
      m.clock = clock;
      m.minuteHandle.transform = crank.get()->transform();
      m.minuteHandle.divisions = kDivisions;
    });
    // An unturned mark at the crank's own spot. It is a sibling, not a child, so turning the crank
    // leaves it still.
    SceneNode rest = b.Object("DialRest", brenna).At(kCrankAt);

    SceneNode scare = b.Object("DialScare", brenna).At(kCrankAt + Vector3(0, 1.6f, -0.1f));
    // Flash and map start hidden, but their parent stays active because it carries the manager.
    SceneNode flash = scare.Child("Flash").Inactive();
    flash.Scaled({8, 5, 1}).Add<SpriteRenderer>(
        [](SpriteRenderer& s) { s.color = Color(1, 1, 0.9f, 0.8f); });
    SceneNode map = scare.Child("Map").Inactive();
    map.Scaled({1.6f, 1.1f, 1}).Add<SpriteRenderer>([](SpriteRenderer& s) {
      s.color = Color(0.85f, 0.78f, 0.6f, 1);
    });
    auto* manager = scare.Add<JackInBoxManager>([&](JackInBoxManager& j) {
      j.flash = flash.get();
      j.map = map.get();
      j.boxHandle = crank.get();
      j.targetHandle = rest.get();
      j.speed = 90;
    });
    crank.Add<BoxHandle>([&](BoxHandle& h) {
      h.boxHandle = crank.get()->transform();
      h.jack = manager;
    });
  }

  // The turns are written in the second sister's house, where the crank is not.
  if (GameObject* isolde = house.isolde) {
    // At (-3, -0.4, 1.2), the same height above the crank's spot as the scare has in the other
    // house.
    SceneNode note = b.Object("DialNote", isolde).At(kCrankAt + Vector3(0, 1.6f, 0.2f));
    note.Add<Typeset>([](Typeset& t) {
      t.SetFontSize(2.2f);
      t.SetAlignment(TextAlignment::Center);
    });
    note.Add<XmlText>([](XmlText& x) { x.ID = "Level1_House_DialNote"; });
  }
}

}  // namespace game
