/*
 * Tells taps from drags on the object's collider and answers a tap with a puff. The press handler
 * records where the press began; Update keeps the puff under the pointer, pressed or not, and on
 * release checks how far the pointer went before it triggers the animators, leaves the copy and
 * plays the sound.
 */
#include "levels/level1/touch_fire.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void TouchFire::OnEnable() {
  col = GetComponent<Collider>();
  Controll::onTappedCollider.Add(this, [this](Collider* c, bool tapStart) {
    if (!tapStart || !c || c != col.get() || isActive) return;
    isActive = true;
    mouseDownPosition = Controll::PointerPosition();
  });
}

void TouchFire::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // Forgets a press in progress, so a release after the next enable isn't taken for a tap.
  isActive = false;
}

void TouchFire::Update() {
  GameObject* p = puff.get();
  const Camera* cam = Camera::main();
  if (p && cam) {
    const Vector3 pointer = Input::mousePosition();
    // The depth is the z gap to the camera: a puff at z 5 and a camera at z -10 give 15, which
    // keeps the puff at its z for a camera looking along that axis.
    mousePos = Vector3(pointer.x, pointer.y,
                       p->transform()->position().z - cam->transform()->position().z);
    p->transform()->SetPosition(cam->ScreenToWorldPoint(mousePos));
  }
  if (!Input::GetMouseButtonUp(0) || !isActive) return;
  if (!Controll::FingerMoved(mouseDownPosition, kTapPixels)) {
    for (const Ref<Animator>* a : {&anim, &anim2, &anim3}) {
      if (Animator* animator = a->get()) animator->SetTrigger("isPressed");
    }
    if (p) {
      const GameObject* parent = fire.get();
      GameObject* copy = Instantiate(p, parent ? parent->transform() : nullptr, true);
      copy->transform()->SetPositionAndRotation(p->transform()->position(), Quaternion::identity);
    }
    AudioManager::Instance()->TriggerEvent("_01house_fire_puff", gameObject());
  }
  // Cleared after a drag too, or the next press would be ignored.
  isActive = false;
}

}  // namespace game
