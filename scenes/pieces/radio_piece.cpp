/*
 * Builds the radio from the inside out: the track with its knob and stations, then the text, then
 * the Radio and RadioJumble that refer to them, and last the power lever with its two zones. The
 * knob, markers and station zones share one mapping from track place to local x, so they line up
 * for any range. The off state is applied at the end, by hiding parts that are already linked.
 */
#include "scenes/pieces/radio_piece.h"

#include <string>

#include "effects/stair_bug.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "puzzles/drag_horizontal.h"
#include "puzzles/radio.h"
#include "puzzles/radio_jumble.h"
#include "puzzles/radio_on_off.h"
#include "puzzles/trigger_radio_station.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTrackY = 0;
constexpr float kLeverY = -1.2f;
constexpr float kLeverOffX = 1.0f;  // local x of the lever's two zones
constexpr float kLeverOnX = 1.6f;
constexpr float kTextY = 1.8f;

BoxCollider* AddTrigger(SceneNode& node, const Vector3& size) {
  return node.Add<BoxCollider>([&](BoxCollider& c) {
    c.size = size;
    c.isTrigger = true;
  });
}

// Turns a point in the parent's space into world x; without a parent the local value already is
// the world one.
float WorldX(const GameObject* parent, const Vector3& local) {
  return parent ? parent->transform()->TransformPoint(local).x : local.x;
}

}  // namespace

RadioPiece BuildRadioPiece(SceneBuilder& b, const RadioPieceSettings& s, GameObject* parent) {
  RadioPiece piece;
  SceneNode root = b.Object(s.name, parent).At(s.localPosition);
  piece.root = root;
  // Track place to local x: with the default range, place 0.22 gives -1.5 + 3 x 0.22 = -0.84. It
  // is not clamped, so a place outside 0..1 lands beyond the track's ends.
  auto trackX = [&](float place) { return Mathf::LerpUnclamped(s.range.x, s.range.y, place); };

  b.Object("Track", root).At({0, kTrackY, 0.05f}).Add<SpriteRenderer>();
  SceneNode knob = b.Object("Knob", root).At({trackX(s.knobStart), kTrackY, 0}).Layer("CastOrder0");
  knob.Tag("Slider");
  knob.Add<SpriteRenderer>();
  piece.knob = knob.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.3f, 0.6f, 0.2f}; });

  // Markers and zones have separate parents, so hiding the zones while the radio is off leaves the
  // markers in place.
  SceneNode markers = b.Object("Stations", root);
  SceneNode zones = b.Object("StationZones", root).Layer("Ignore Raycast");
  piece.zones = zones;
  for (std::size_t i = 0; i < s.stationPlaces.size(); ++i) {
    // Station names count from 1, while stationPlaces counts from 0.
    const std::string n = std::to_string(i + 1);
    const float x = trackX(s.stationPlaces[i]);
    b.Object(n, markers).At({x, kTrackY, 0});
    SceneNode zone = b.Object("Zone" + n, zones).At({x, kTrackY, 0}).Layer("Ignore Raycast");
    // The knob is 0.3 wide and a zone 0.2, so they overlap within 0.25 of each other. The default
    // stations are at least 0.66 apart, so the knob meets one zone at a time; closer places could
    // break that.
    AddTrigger(zone, {0.2f, 0.6f, 0.6f});
    SceneNode lamp = b.Object("Lamp", zone).At({0, 0.6f, 0}).Inactive();
    lamp.Add<SpriteRenderer>();
    zone.Add<TriggerRadioStation>([&](TriggerRadioStation& t) { t.radioText = lamp.get(); });
  }

  SceneNode light = b.Object("Light", root).At({0, 0.5f, 0.05f}).Inactive();
  light.Add<SpriteRenderer>();
  SceneNode switchLight = b.Object("SwitchLight", root).At({kLeverOnX - 0.3f, kLeverY + 0.4f, 0});
  switchLight.Add<SpriteRenderer>();

  SceneNode text = b.Object("Jumble", root).At({0, kTextY, 0});
  piece.text = text.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(3);  // 0.3 units an em: a letter 0.15 wide
    t.SetAlignment(TextAlignment::Center);
    t.SetEnableWordWrapping(true);
    t.rectTransform()->SetSizeDelta({4, 2});
  });
  SceneNode blob = b.Object("Blob", text).At({0, 0, 0.1f});
  blob.Add<SpriteRenderer>();

  piece.radio = root.Add<Radio>([&](Radio& r) {
    r.slider = knob->transform();
    r.stations = markers->transform();
    r.lightSprite = light.get();
    // Must be the range used for trackX above, or the radio would read the knob's position on
    // another scale than the one it was laid out with.
    r.range = s.range;
    r.isLevel3 = s.isLevel3;
    r.eventAurixStart = s.eventAurixStart;
    r.eventAUrixStop = s.eventAUrixStop;
  });
  // The camera belongs to the room, so it is linked by scene path, and only when a path was given.
  if (!s.swipeCamPath.empty()) SCENE_LINK(b, piece.radio, swipeCam, s.swipeCamPath);

  piece.jumble = text.Add<RadioJumble>([&](RadioJumble& j) {
    j.isoldeIsOne = s.isoldeIsOne;
    j.isLevel3 = s.isLevel3;
    // One slot for each station place, starting at zero.
    j.stations.assign(s.stationPlaces.size(), 0.0f);
    j.radius = 2.5f;
    // The scatter points wander slowly, so the letters hover near the circle.
    j.speed = 0.5f;
    j.maxMovement = 0.2f;
    // Legible a little way off the station; the letters go before they drift far.
    j.alphaMap = AnimationCurve({Keyframe(0, 0), Keyframe(0.15f, 0), Keyframe(1, 1)});
    j.jumbleMap = AnimationCurve({Keyframe(0, 0), Keyframe(0.2f, 0), Keyframe(1, 1)});
    j.blobMap = AnimationCurve::Linear(0, 0, 1, 1);
    j.textComponent = piece.text;
    j.radio = piece.radio;
    j.blob = blob->transform();
    j.tintColor = Color(1, 0.62f, 0.25f, 1);
    j.bugWaitTime = s.bugWaitTime;
  });
  if (!s.stairBugPath.empty()) SCENE_LINK(b, piece.jumble, bug, s.stairBugPath);

  // The lever slides between its two zones; each zone sees it only while it is over it.
  const Vector3 leverAt{s.leverOn ? kLeverOnX : kLeverOffX, kLeverY, 0};
  SceneNode lever = b.Object("Switch", root).At(leverAt).Layer("CastOrder0");
  lever.Tag("Lever");
  lever.Add<SpriteRenderer>();
  lever.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.25f, 0.4f, 0.2f}; });
  GameObject* rootObject = root;
  piece.lever = lever.Add<DragHorizontal>([&](DragHorizontal& d) {
    // The drag limits are in world x but the zones in the root's space: with an unscaled, unturned
    // root at world x 3 they become 4 and 4.6.
    d.min = WorldX(rootObject, {kLeverOffX, kLeverY, 0});
    d.max = WorldX(rootObject, {kLeverOnX, kLeverY, 0});
    d.eventAurixStart = "mc_magnet_drag_start";
    d.eventAUrixStop = "mc_magnet_drag_stop";
  });
  // Builds one of the lever's two zones. Their centres are 0.6 apart, while the lever (0.25 wide)
  // and a zone (0.2 wide) overlap only within 0.225, so halfway across the lever touches neither.
  auto zone = [&](const char* name, float x, bool isOn) {
    SceneNode z = b.Object(name, root).At({x, kLeverY, 0}).Layer("Ignore Raycast");
    AddTrigger(z, {0.2f, 0.4f, 0.6f});
    return z.Add<RadioOnOff>([&](RadioOnOff& o) {
      o.triggers = zones.get();
      o.isON = isOn;
      // Both zones hold the station zones, but only the on zone gets the power light and the text.
      if (isOn) {
        o.light = switchLight.get();
        o.stationText = text.get();
      }
    });
  };
  piece.switchOff = zone("SwitchOff", kLeverOffX, false);
  piece.switchOn = zone("SwitchOn", kLeverOnX, true);
  // Matches the lever's place in the off zone. The dial light needs no line here, as it starts
  // hidden either way.
  if (!s.leverOn) {
    zones.Inactive();
    switchLight.Inactive();
    text.Inactive();
  }
  return piece;
}

}  // namespace game
