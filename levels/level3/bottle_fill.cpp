/*
 * Runs the closing scene of the jar as a chain of routines. A tap starts AnimCamAndClick, which
 * waits for the camera's climb and then hands BottleFillAnim and the PutBack callback to the local
 * UI. PutBack starts CamEndMove, which glides the camera, waits for the closing text and the fade,
 * and swaps the tower for the time screen. The lid and wisp are posed as offsets from the local
 * positions stored in Awake, so those must be read before anything moves.
 */
#include "levels/level3/bottle_fill.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/fade/fade.h"
#include "framework/input/cut_scene.h"
#include "framework/save/time_counter.h"
#include "framework/sound/audio_manager.h"
#include "interface/local_ui_anchor.h"
#include "interface/text_anim/chapter_text_anim.h"
#include "levels/level3/whisp.h"

namespace game {

using namespace engine;

std::string BottleFill::JarText(const std::string& minutes) {
  // A game whose time was never counted shows some number rather than a bare 0.
  if (minutes == "0") return fmt::format("{}", Random::Range(0, 10000));
  return minutes;
}

void BottleFill::Awake() {
  if (Typeset* t = tmp.get()) t->SetColor(Color(1, 1, 1, 0));
  if (const Transform* l = lid.get()) lidClosed = l->localPosition();
  if (const Whisp* w = whisp.get()) whispEnd = w->transform()->localPosition();
  if (VerticalSwipeCam* c = cam.get()) camTransform = c->transform();
}

void BottleFill::TapReaction() {
  Collider* own = myCollider.get();
  if (!own) own = GetComponent<Collider>();
  // Nothing here switches the collider back on, so a second tap cannot start the scene again.
  if (own) own->SetEnabled(false);
  StartRoutine(AnimCamAndClick());
}

Routine BottleFill::AnimCamAndClick() {
  AudioManager::Instance()->TriggerEvent("tower_final_jar_click", gameObject());
  VerticalSwipeCam* c = cam.get();
  if (c) c->AnimateToHeight(1);
  // Ends with the routine too, so leaving the tower mid-climb lets input through.
  CutScene::Block block;
  // The height animation's end is the end of the climb, even where the last step lands
  // a rounding short of the top.
  while ((c = cam.get()) && c->GetLerp() < 1 && VerticalSwipeCam::AnimatingCam)
    co_await NextFrame();
  // Released by hand before the jar is shown; otherwise the block would last until the routine
  // itself ends.
  block.End();
  LocalUIAnchor::ShowAndControll(
      bottle, [this] { PutBack(); }, BottleFillAnim());
}

void BottleFill::LidPose(float u) {
  Transform* l = lid.get();
  if (!l) return;
  // Zero is the closed pose. With the default curves, 0.5 puts the lid 0.3 up and 0.2 to the
  // right, turned by -17.5 degrees.
  l->SetLocalPosition(lidClosed + Vector3::up * lidUp.Evaluate(u) +
                      Vector3::right * lidRight.Evaluate(u));
  l->SetLocalRotation(Quaternion::AngleAxis(lidAngle.Evaluate(u), Vector3::forward));
}

void BottleFill::WhispPose(float u) {
  Whisp* w = whisp.get();
  if (!w) return;
  Transform* t = w->transform();
  // With the default curve the offset runs from 0 to -0.9, so the wisp starts at whispEnd and
  // sinks below it while shrinking to 0.3 of full size.
  t->SetLocalPosition(whispEnd + Vector3::up * whispUp.Evaluate(u));
  t->SetLocalScale(Vector3::one * whispSize.Evaluate(u));
  w->visibility = whispAlpha.Evaluate(u);
}

Routine BottleFill::BottleFillAnim() {
  // Counting stops before the minutes are read, so the number on the jar is the final one.
  TimeCounter::DoTheCounting = false;
  if (Typeset* t = tmp.get()) t->SetText(JarText(TimeCounter::GetMinutes()));
  co_await WaitForSeconds(0.3f);

  for (float t = 0;;) {
    t += 2 * Time::deltaTime();
    LidPose(t);
    co_await NextFrame();
    // Tested after the yield, so the pose for the last step gets its own frame before the scene
    // moves on.
    if (t >= 1) break;
  }

  if (SpriteRenderer* s = lidSprite.get()) s->SetSortingOrder(kLidOpenOrder);
  co_await WaitForSeconds(0.3f);

  if (Whisp* w = whisp.get()) w->SetDepth(kWhispFront);
  bool inside = false;
  for (float t = 0;;) {
    t += 0.3f * Time::deltaTime();
    WhispPose(t);
    // Halfway through a descent of about 3.3 seconds the depth drops once from 200 to 99, between
    // the open lid's 98 and the closed lid's 101.
    if (!inside && t > 0.5f) {
      inside = true;
      if (Whisp* w = whisp.get()) w->SetDepth(kWhispInside);
    }
    co_await NextFrame();
    if (t >= 1) break;
  }

  if (SpriteRenderer* s = lidSprite.get()) s->SetSortingOrder(kLidClosedOrder);
  for (float t = 0;;) {
    t += 2 * Time::deltaTime();
    // Plays the lid curves backwards, from open to closed.
    LidPose(1 - t);
    co_await NextFrame();
    if (t >= 1) break;
  }

  co_await WaitForSeconds(1);

  for (float t = 0;;) {
    t += Time::deltaTime();
    // Squaring t first keeps the text faint for longer: at half time the alpha is only about 0.16.
    if (Typeset* text = tmp.get()) text->SetColor(Color(1, 1, 1, Mathf::SmoothStep(0, 1, t * t)));
    co_await NextFrame();
    if (t >= 1) break;
  }

  // Any press, read from the pointer itself: the overlay holds the input service's taps.
  do {
    // Yields before the first test, so a press from the frame in which the text finished does not
    // count.
    co_await NextFrame();
  } while (!Input::GetMouseButtonDown(0));
}

void BottleFill::PutBack() {
  Debug::Log("Bottle Filled");
  // Switched off before CamEndMove starts, since that routine writes the camera's position itself.
  if (VerticalSwipeCam* c = cam.get()) c->SetEnabled(false);
  AudioManager::Instance()->TriggerEvent("tower_final_jar_put_back", gameObject());
  StartRoutine(CamEndMove());
}

Routine BottleFill::CamEndMove() {
  co_await WaitForSeconds(1);
  if (Transform* ct = camTransform.get()) {
    const Vector3 start = ct->localPosition();
    for (float t = 0;;) {
      // The glide takes five seconds.
      t += 0.2f * Time::deltaTime();
      if ((ct = camTransform.get()))
        ct->SetLocalPosition(Vector3::Lerp(start, kCamEnd, Mathf::SmoothStep(0, 1, t)));
      co_await NextFrame();
      if (t >= 1) break;
    }
  }
  // Shared, so a text that ends after the jar is gone writes nowhere it should not.
  auto done = std::make_shared<bool>(false);
  ChapterTextAnim::ShowText(
      SisterSet::Brenna() ? "Level3_Tower_End_B" : "Level3_Tower_End_I", [done] { *done = true; },
      0);
  while (!*done) co_await NextFrame();
  co_await Fade::FadeAnim(false, kEndFade);
  if (GameObject* s = timeScreen.get()) {
    AudioManager::Instance()->TriggerEvent("world_zoom_movement", s);
    s->SetActive(true);
  }
  // The fade goes before the tower, which may hold the jar and so this routine.
  Fade::HideFade();
  if (GameObject* t = tower.get()) t->SetActive(false);
}

}  // namespace game
