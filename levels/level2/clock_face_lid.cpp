/*
 * Each frame the lid compares the camera's line of sight with its own forward axis, and that one
 * number decides both whether the insides are active and which material the lid wears. Closing
 * either snaps to the identity rotation or runs a routine, with closing_ marking the swing so that
 * OnDisable can finish it.
 */
#include "levels/level2/clock_face_lid.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh_renderer.h"
#include "framework/input/cut_scene.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void ClockFaceLid::Update() {
  const Transform* c = cam.get();
  if (!c) return;
  const Vector3 d3 = transform()->position() - c->position();
  // The cosine between the two directions. At 0.7 the insides show through the clear lid, at 0.2
  // they are still active but behind the opaque material, and at zero or below they are off. A
  // camera exactly at the lid's position gives 0, so no zero vector is normalized.
  const float d = d3.sqrMagnitude() > 0 ? Vector3::Dot(d3.normalized(), transform()->forward()) : 0;
  if (GameObject* inside = internalStuff.get()) {
    if (inside->activeSelf() != (d > 0)) inside->SetActive(d > 0);
  }
  const bool opaque = d < 0.4f;
  if (opaque != showOpaque) {
    showOpaque = opaque;
    if (MeshRenderer* r = meshRenderer.get()) r->SetSharedMaterial(lidMats[showOpaque ? 1 : 0]);
  }
}

void ClockFaceLid::CloseIt(bool itsLive) {
  if (!itsLive) {
    transform()->SetLocalRotation(Quaternion::identity);
    return;
  }
  AudioManager::Instance()->TriggerEvent("mc_close_begin", gameObject());
  StartRoutine(CloseAnim());
}

void ClockFaceLid::OnDisable() {
  // Cut off mid-swing (the room was left): the lid is saved shut, so it rests shut.
  if (!closing_) return;
  closing_ = false;
  transform()->SetLocalRotation(Quaternion::identity);
}

Routine ClockFaceLid::CloseAnim() {
  CutScene::Block block;
  closing_ = true;
  const Quaternion start = transform()->localRotation();
  float t = 0;
  while (t < 1) {
    // Half a unit per second makes the swing last two seconds.
    t += Time::deltaTime() * 0.5f;
    transform()->SetLocalRotation(
        Quaternion::Slerp(start, Quaternion::identity, Mathf::SmoothStep(0, 1, t)));
    co_await NextFrame();
  }
  AudioManager::Instance()->TriggerEvent("mc_closed_complete", gameObject());
  closing_ = false;
  block.End();
}

}  // namespace game
