/*
 * A tap takes one of two paths. With the envelope in hand and not yet sent, the overlay shows the
 * letter and its callback starts PutLetterIntoBox, which ends by setting SendEnvelope and saving;
 * otherwise the tap only swings the hatch with a metal sound. Once SendEnvelope is set, a later
 * Awake hides the letter and shows the receipt in its end pose.
 */
#include "levels/level2/click_post_box.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/platform/application.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/developer_keys.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "interface/local_ui_anchor.h"

namespace game {

using namespace engine;

namespace {
GameObject* LetterOf(const LocalUIShow& show) {
  Transform* t = show.transform.get();
  return t ? t->gameObject() : nullptr;
}
}  // namespace

void ClickPostBox::Awake() {
  if (!SendEnvelope) return;
  if (GameObject* letter = LetterOf(localUIShow)) letter->SetActive(false);
  if (GameObject* r = reciept.get()) {
    r->SetActive(true);
    // Steps the animator by kReceiptEnd in one go, so the receipt appears finished rather than
    // playing again; OnEnabled then removes the animator.
    if (auto* a = r->GetComponent<Animator>()) a->Update(kReceiptEnd);
  }
}

void ClickPostBox::OnEnabled() {
  if (!SendEnvelope) return;
  // The receipt keeps its end pose without it.
  if (GameObject* r = reciept.get()) {
    if (auto* a = r->GetComponent<Animator>()) Destroy(a);
  }
}

// A posting cut short doesn't reach the line that clears posting_, and without this the next tap
// would be ignored.
void ClickPostBox::OnDisabled() { posting_ = false; }

void ClickPostBox::Start() {
  if (GameObject* v = vCam.get()) {
    if (auto* swipe = v->GetComponent<VerticalSwipeCam>()) swipe->SetEnabled(false);
  }
  // Read once, so a tap during a swing still works from the hatch's rest angle and not from where
  // it happens to be.
  if (GameObject* hatch = topHatch.get()) fromAnchor = hatch->transform()->eulerAngles();
  toAnchor = fromAnchor + Vector3(kFlapSwing, 0, 0);
}

void ClickPostBox::TapReaction() {
  const bool carried =
      GotEnvelope ||
      (Application::isEditor() && Input::GetKey(DeveloperKeys::Of(DevKey::PostWithoutEnvelope)));
  if (carried && !SendEnvelope) {
    // A second tap while the letter is on its way posts nothing more.
    if (posting_) return;
    posting_ = true;
    if (GameObject* letter = LetterOf(localUIShow)) letter->SetActive(true);
    const Ref<ClickPostBox> self(this);
    LocalUIAnchor::ShowAndUse(localUIShow, [self] {
      if (ClickPostBox* box = self.get()) box->StartRoutine(box->PutLetterIntoBox());
    });
    return;
  }
  AudioManager::Instance()->TriggerEvent("touch_metal", gameObject());
  StartRoutine(LidSwingAnim(fromAnchor, toAnchor));
}

Routine ClickPostBox::LidSwingAnim(Vector3 startPos, Vector3 endPos) {
  float elapsed = 0;
  bool back = false;
  while (true) {
    co_await NextFrame();
    const float dt = Time::deltaTime();
    // One counter runs up past duration and then down to zero, so the way back mirrors the way
    // out; at half of duration the hatch is halfway in either direction.
    elapsed += back ? -dt : dt;
    if (elapsed > duration) back = true;
    if (back && elapsed <= 0) co_return;
    // A zero duration swings straight out and back.
    const float f = duration > 0 ? elapsed / duration : (back ? 0.0f : 1.0f);
    if (GameObject* hatch = topHatch.get()) {
      hatch->transform()->SetEulerAngles(Vector3::Lerp(startPos, endPos, Mathf::Clamp01(f)));
    }
  }
}

Routine ClickPostBox::PutLetterIntoBox() {
  StartRoutine(LidSwingAnim(fromAnchor, toAnchor));
  Transform* letter = localUIShow.transform.get();
  const Vector3 a = letter ? letter->localPosition() : Vector3::zero;
  // Without a target the letter stays where it is, but the sequence still runs its one second and
  // completes.
  const Vector3 b = letterInBoxPos ? letterInBoxPos->localPosition() : a;
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime();
    if (Transform* now = localUIShow.transform.get()) {
      now->SetLocalPosition(Vector3::Lerp(a, b, Mathf::SmoothStep(0, 1, t)));
    }
    co_await NextFrame();
  }
  if (GameObject* l = LetterOf(localUIShow)) l->SetActive(false);
  if (GameObject* r = reciept.get()) r->SetActive(true);
  // Set before the save, and before posting_ is cleared, so a later tap can't post again.
  SendEnvelope = true;
  SaveSystem::Save();
  AudioManager::Instance()->TriggerEvent("parchment", gameObject());
  posting_ = false;
}

}  // namespace game
