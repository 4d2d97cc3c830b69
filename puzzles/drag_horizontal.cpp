/*
 * Lets a pressed part follow the pointer along world x, feeds its speed to the sliding sound and
 * wiggles it after a tap. The press handler records the part's screen depth and its offset from
 * the finger. Update then works in a fixed order: measure the speed, follow while held, handle the
 * release, silence the loop. The sound flag ties these together: the press sets it, the release
 * clears it and the last step reacts to that.
 */
#include "puzzles/drag_horizontal.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "framework/core/horvik_math.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/drag_speed.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kTapMm =
    3.0f;  // a release nearer the press is a tap; sideways past it forbids swiping

const char* PressSound() { return SisterSet::Brenna() ? "intr_press_bre" : "intr_press_iso"; }
const char* ReleaseSound() { return SisterSet::Brenna() ? "intr_release_bre" : "intr_release_iso"; }

}  // namespace

void DragHorizontal::OnEnable() {
  coll = GetComponent<engine::Collider>();
  if (!coll) {
    engine::Debug::LogWarning("{0} on {1}: no collider; the part takes no drags", TypeName(),
                              gameObject()->name());
  }
  Controll::onTappedCollider.Add(this, [this](engine::Collider* collider, bool tapStart) {
    onTappedCollider(collider, tapStart);
  });
  fromAnchor = transform()->position();
  toAnchor = fromAnchor - Vector3(wiggleLength_, 0, 0);
}

void DragHorizontal::OnDisable() { Controll::onTappedCollider.Remove(this); }

void DragHorizontal::Start() { posY = transform()->position().y; }

// The screen y of the finger's point is the part's world height, as the slide has always
// read it: with a camera looking along z it changes nothing in x, and y is set anyway.
Vector3 DragHorizontal::FingerWorldPoint() const {
  engine::Camera* cam = engine::Camera::main();
  // With no camera this gives the point that, once offset is added, is the part's own position, so
  // a held part gets no new x to follow.
  if (!cam) return transform()->position() - offset;
  return cam->ScreenToWorldPoint({engine::Input::mousePosition().x, posY, screenSpace.z});
}

void DragHorizontal::onTappedCollider(engine::Collider* collider, bool tapStart) {
  if (!OwnTap::Press(collider, tapStart, coll.get(), isActive, mouseDownPosition)) return;
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent(PressSound(), gameObject());
  audio->TriggerEvent(eventAurixStart, gameObject());
  sound = true;
  if (engine::Camera* cam = engine::Camera::main()) {
    screenSpace = cam->WorldToScreenPoint(transform()->position());
  }
  // screenSpace has to be set first, because FingerWorldPoint takes its depth from it. The offset
  // stops the part jumping to the finger: part at 3 and finger at 3.4 give -0.4, so a finger at 4
  // puts the part at 3.6.
  offset = transform()->position() - FingerWorldPoint();
}

void DragHorizontal::Update() {
  engine::Transform* t = transform();
  const Vector3 here = t->position();
  percentageVal =
      DragSpeed::Measure(Vector3::Distance(here, previousPos), engine::Time::deltaTime());
  previousPos = here;

  const Vector3 pointer = Controll::PointerPosition();
  if (isActive && engine::Input::GetMouseButton(0)) {
    Vector3 p = FingerWorldPoint() + offset;
    p.x = Mathf::Clamp(p.x, min, max);
    p.y = posY;
    t->SetPosition(p);
    // With min 2 and max 6, a part at 3 is a quarter of the way, so opening is 0.75.
    opening = 1 - Mathf::InverseLerp(min, max, p.x);
    percentageValNew = DragSpeed::Percentage(percentageVal, percentageValNew);
    AudioManager::Instance()->SetRTPC("percentage", percentageValNew, gameObject());
    // Latched until the release: a finger that goes 4 mm sideways and returns to 1 mm still
    // forbids swiping, yet letting go there counts as a tap.
    if (!SwipingForbidden &&
        HorvikMath::PixelToMillimeter(Mathf::Abs(mouseDownPosition.x - pointer.x)) > kTapMm) {
      SwipingForbidden = true;
    }
  }

  // A long camera swipe lets the part go although the finger is still down.
  if (isActive && (engine::Input::GetMouseButtonUp(0) || Controll::SwipedALot)) {
    AudioManager* audio = AudioManager::Instance();
    fromAnchor = t->position();
    toAnchor = fromAnchor - Vector3(wiggleLength_, 0, 0);
    SwipingForbidden = false;
    if (HorvikMath::PixelToMillimeter(Vector3::Distance(pointer, mouseDownPosition)) < kTapMm) {
      audio->TriggerEvent(PressSound(), gameObject());
      StartRoutine(ThereAndBackAgain(fromAnchor, toAnchor));
    }
    audio->TriggerEvent(eventAUrixStop, gameObject());
    audio->TriggerEvent(ReleaseSound(), gameObject());
    isActive = false;
    // Cleared before the check below, so the percentage drops to 0 in this same Update.
    sound = false;
  }

  // Also on the first frame, and so a release posts the stop twice.
  if (!sound) {
    AudioManager* audio = AudioManager::Instance();
    audio->SetRTPC("percentage", 0, gameObject());
    audio->TriggerEvent(eventAUrixStop, gameObject());
    // True here means the stop has been posted, not that the loop plays; it keeps this block from
    // running every frame.
    sound = true;
  }
}

engine::Routine DragHorizontal::ThereAndBackAgain(Vector3 startPos, Vector3 endPos) {
  if (duration <= 0) {
    engine::Debug::LogWarning("{0} on {1}: duration {2} is not positive; no wiggle", TypeName(),
                              gameObject()->name(), duration);
    co_return;
  }
  float e = 0;
  bool back = false;
  co_await engine::NextFrame();
  while (true) {
    // Time runs up past duration and then down. With 0.2 and frames of 0.08 it reads 0.08, 0.16,
    // 0.24, where the clamp holds the part at endPos, and then falls.
    e += back ? -engine::Time::deltaTime() : engine::Time::deltaTime();
    if (e > duration) back = true;
    if (back && e / duration <= 0) co_return;
    transform()->SetPosition(startPos + (endPos - startPos) * Mathf::Clamp01(e / duration));
    co_await engine::NextFrame();
  }
}

}  // namespace game
