#include "puzzles/drag1.h"

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/drag_speed.h"
#include "puzzles/turn_control.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

bool Drag1::IveBeenTapped() const {
  return TurnControl::IveBeenTapped(GetComponent<engine::Collider>());
}

void Drag1::Start() {
  posX = transform()->position().x;
  posY = transform()->position().y;
}

// The part's world x stands in for the screen x, as the drag has always read it: with a
// camera looking along z only the finger's y matters.
Vector3 Drag1::FingerWorldPoint() const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return transform()->position() - offset;
  return cam->ScreenToWorldPoint({posX, engine::Input::mousePosition().y, screenSpace.z});
}

void Drag1::Update() {
  engine::Transform* t = transform();
  const Vector3 here = t->position();
  percentageVal =
      DragSpeed::Measure(Vector3::Distance(here, previousPos), engine::Time::deltaTime());
  previousPos = here;

  if (engine::Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    AudioManager* audio = AudioManager::Instance();
    audio->TriggerEvent(eventAurixStart, gameObject());
    audio->TriggerEvent(evenAurixPress, gameObject());
    isActive = true;
    if (engine::Camera* cam = engine::Camera::main()) screenSpace = cam->WorldToScreenPoint(here);
    offset = here - FingerWorldPoint();
  }
  // Before the follow step, so the release frame does not move the part.
  if (engine::Input::GetMouseButtonUp(0) && isActive) {
    AudioManager* audio = AudioManager::Instance();
    audio->TriggerEvent(eventAUrixStop, gameObject());
    audio->TriggerEvent(evenAurixRelease, gameObject());
    isActive = false;
  }
  if (engine::Input::GetMouseButton(0) && isActive) {
    Vector3 p = FingerWorldPoint() + offset;
    p.y = Mathf::Clamp(p.y, min, max);
    t->SetPosition(p);
    percentageValNew = DragSpeed::Percentage(percentageVal, percentageValNew);
    AudioManager::Instance()->SetRTPC("percentage", percentageValNew, gameObject());
  }
}

}  // namespace game
