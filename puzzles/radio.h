#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class VerticalSwipeCam;

// The clock-shop radio of levels 1 and 3: a knob pressed and dragged along its track
// switches the radio on past its left end and reports its place and drag speed to the
// sound, which crackles while the dial moves. The press comes from the input service, so
// its blocking applies; hold and release are read from the pointer.
class Radio : public engine::Component {
 public:
  // Below it (of the track, from the left) the radio is off, above it on.
  static constexpr float kOnLerp = 0.015f;

  // From a press on the station slider until the next release; cleared by every load.
  static inline bool AdjustingStation = false;

  engine::Ref<engine::Transform> slider;  // the knob; moves along its local x
  // One child per station, named by its number counted from 1.
  engine::Ref<engine::Transform> stations;
  engine::Ref<engine::GameObject> lightSprite;  // the dial light, shown while on
  engine::Vector3 previousPos{};                // the knob's world position last frame
  float percentageVal = 0;                      // the knob's speed, world units per second
  float percentageValNew = 0;                   // the last "radio_fader" level
  engine::Ref<VerticalSwipeCam> swipeCam;       // its height drives the volume
  bool sound = false;  // false: a stop of the drag sound is owed (so the first frame sends one)
  bool switchedOn = false;
  engine::Ref<engine::Collider> sliderCollider;  // the knob's, taken when enabled
  float radioRange = 0;                          // the last height read from swipeCam
  std::string eventAurixStart;                   // the drag sound, on the radio's object
  std::string eventAUrixStop;
  engine::Vector2 range{0, 1};  // the knob's local x from the left end (off) to the right
  float lerp = 0;               // the knob's place, 0 at range.x to 1 at range.y
  bool isLevel3 = false;
  engine::Vector3 offset{};  // world: knob minus the pointer's world point at the press
  float posY = 0;            // the knob's world y when enabled; it stays at that height

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  // Writes each marker's place (0..1 along the track) into entry number − 1. Entries
  // without a marker keep their values; a marker that names no entry is skipped.
  void SetStations(std::vector<float>& stationArray) const;

  // "radio_fader" for a knob speed in world units per second. A speed exactly on a bound
  // between levels keeps `previous`.
  static float FaderLevel(float speed, float previous);

 private:
  void onTappedCollider(engine::Collider* collider, bool tapStart);
  engine::Vector3 PointerWorldPoint(float screenDepth) const;
  void PostOnRadio(const std::string& event);

  bool grabbed_ = false;  // this radio's knob is the one being adjusted
};

}  // namespace game
