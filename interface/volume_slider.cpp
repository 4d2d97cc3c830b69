/*
 * Turns a drag of the knob into a volume. TappedHandle starts the drag; Update then follows the
 * pointer until the button is up and passes each new volume to the sound service and the
 * preferences. Show places the knob from the volume held in the component, which OnEnable loads.
 */
#include "interface/volume_slider.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/plane.h"
#include "engine/physics/collider.h"
#include "engine/platform/player_prefs.h"
#include "framework/sound/audio_manager.h"
#include "interface/settings.h"

namespace game {

using namespace engine;

float VolumeSlider::GetVolume() {
  float stored = PlayerPrefs::GetFloat(kPrefKey, 0);
  if (!std::isfinite(stored)) stored = 0;
  // The preference is an offset from the default: a stored -0.25 reads as 0.5, and 0.25 as full
  // volume.
  return Mathf::Clamp01(stored + kDefaultVolume);
}

void VolumeSlider::UpdateVolume(float volume) {
  volume = std::isfinite(volume) ? Mathf::Clamp01(volume) : kDefaultVolume;
  AudioManager::Instance()->SetGlobalRTPC(kRtpc, volume);
  PlayerPrefs::SetFloat(kPrefKey, volume - kDefaultVolume);
}

void VolumeSlider::OnEnable() {
  volume_ = GetVolume();
  AudioManager::Instance()->SetGlobalRTPC(kRtpc, volume_);
}

void VolumeSlider::Show(float buttonHeight) {
  const float h = buttonHeight;
  if (Transform* t = slider.get()) t->SetLocalPosition({0, 0.25f * h, 0});
  // One full pitch below the track: a pitch of 2 puts the track at 0.5 and the caption at -1.5.
  if (Transform* t = text.get()) t->SetLocalPosition({0, 0.25f * h - h, 0});
  if (Collider* knob = handle.get())
    knob->transform()->SetLocalPosition({width * (volume_ - 0.5f), 0, 0});
}

Vector3 VolumeSlider::FingerPos() const {
  Collider* knob = handle.get();
  Transform* track = slider.get();
  if (!knob || !track) return {};
  const Ray ray = Settings::TapRay();
  const Plane plane(Vector3(0, 0, 1), knob->transform()->position());
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return knob->transform()->localPosition();
  return track->InverseTransformPoint(ray.GetPoint(enter));
}

bool VolumeSlider::TappedHandle(Collider* collider) {
  Collider* knob = handle.get();
  if (!knob || collider != knob) return false;
  // Keeps the gap between the knob's centre and the pointer, so that a grab near its edge does not
  // make it jump.
  tapOffset = knob->transform()->localPosition() - FingerPos();
  dragging_ = true;
  return true;
}

void VolumeSlider::Update() {
  if (!dragging_) return;
  if (!Input::GetMouseButton(0)) {
    dragging_ = false;
    return;
  }
  Collider* knob = handle.get();
  // The volume is a division by width, so a track without length ends the drag.
  if (!knob || width <= 0) {
    dragging_ = false;
    return;
  }
  Vector3 p = FingerPos() + tapOffset;
  p.y = 0;
  p.x = Mathf::Clamp(p.x, -width / 2, width / 2);
  knob->transform()->SetLocalPosition(p);
  // The left end is 0 and the right end 1: with width 2, x = 0.5 gives 1.5 / 2 = 0.75.
  volume_ = (p.x + width / 2) / width;
  UpdateVolume(volume_);
}

}  // namespace game
