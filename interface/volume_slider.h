#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

// The settings menu's master volume: a knob dragged along a track. It keeps the volume
// in the stored preference "Horvik_Volume" (the volume minus 0.75, so a missing one
// gives 0.75) and hands it to the sound service as "rtpc_options_vol_master".
class VolumeSlider : public engine::Component {
 public:
  static constexpr std::string_view kPrefKey = "Horvik_Volume";
  static constexpr std::string_view kRtpc = "rtpc_options_vol_master";
  static constexpr float kDefaultVolume = 0.75f;

  // Scene values.
  engine::Ref<engine::Collider> handle;   // the knob, a child of the track
  engine::Ref<engine::Transform> slider;  // the track; the knob moves in its local space
  engine::Ref<engine::Transform> text;    // the caption
  float width = 1;                        // the track's length in its local units

  // 0 to 1. A stored value of another type reads as missing; one out of range is
  // clamped, as the sound service treats its own stored volumes.
  static float GetVolume();
  // Clamped to 0 to 1, then applied and stored.
  static void UpdateVolume(float volume);

  void OnEnable() override;
  void Update() override;

  bool TappedHandle(engine::Collider* collider);
  // Lays the volume panel out for the menu's button pitch.
  void Show(float buttonHeight);
  // The pointer on the knob's plane, in the track's local space.
  engine::Vector3 FingerPos() const;

  float volume() const { return volume_; }
  bool dragging() const { return dragging_; }

 private:
  float volume_ = kDefaultVolume;
  engine::Vector3 tapOffset;
  bool dragging_ = false;
};

}  // namespace game
