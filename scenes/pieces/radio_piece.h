#pragma once

#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class BoxCollider;
class GameObject;
class Typeset;
}  // namespace engine

namespace game {

class DragHorizontal;
class Radio;
class RadioJumble;
class RadioOnOff;

// The clock-shop radio as the level-1 and level-3 shops place it, all under "Radio" at
// localPosition in the parent's space: the knob "Knob" (tag "Slider", collider on
// "CastOrder0") on its track, the station markers "Stations/1".."N", the dial light
// "Light", the station zones "StationZones/Zone<n>" with a lamp each, the lever "Switch"
// (tag "Lever", a slide on "CastOrder0") between its zones "SwitchOff" and "SwitchOn" with
// the power light "SwitchLight", and above it all the station text "Jumble" with its
// "Blob". The zones are triggers on "Ignore Raycast", so no tap lands on them. It stands in
// a room's common part: each sister reads her own half of a station's text.
struct RadioPieceSettings {
  std::string name = "Radio";
  engine::Vector3 localPosition{};
  bool isLevel3 = false;
  engine::Vector2 range{-1.5f, 1.5f};  // the knob's local x, left end (off) to right end
  std::vector<float> stationPlaces{0.22f, 0.45f, 0.68f, 0.9f};  // along the track, 0..1
  float knobStart = 0;                                          // along the track, 0..1
  // The lever stands in the on zone at the start; else in the off zone, with the zones,
  // the power light and the text hidden until it is slid over.
  bool leverOn = true;
  std::string eventAurixStart = "_01clockshop_radio_tune_start";
  std::string eventAUrixStop = "_01clockshop_radio_tune_stop";
  std::string swipeCamPath;  // the room's VerticalSwipeCam; empty: none
  std::string stairBugPath;  // the shop's StairBug; empty: none
  bool isoldeIsOne = false;
  float bugWaitTime = 3;  // seconds
};

struct RadioPiece {
  engine::GameObject* root = nullptr;
  Radio* radio = nullptr;
  engine::BoxCollider* knob = nullptr;
  RadioJumble* jumble = nullptr;
  engine::Typeset* text = nullptr;
  DragHorizontal* lever = nullptr;
  RadioOnOff* switchOn = nullptr;
  RadioOnOff* switchOff = nullptr;
  engine::GameObject* zones = nullptr;
};

// The lever's slide limits are world x, taken from the parent's pose as it is when this
// runs: place the parent first.
RadioPiece BuildRadioPiece(SceneBuilder& b, const RadioPieceSettings& settings,
                           engine::GameObject* parent = nullptr);

}  // namespace game
