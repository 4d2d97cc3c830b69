/*
 * Pours a text out letter by letter and spreads it into a rippling puddle. Start measures the
 * letters into spillDist and rots; a tap starts Spill, which drives spillLerp, with RippleAnim and
 * StreamAnim beside it under the same call number. Update turns spillLerp into a progress for each
 * letter through GetCharLerp, and that progress sets the alpha and, once Spilled, the place of the
 * quad.
 */
#include "levels/level2/puddle_text.h"

#include <cmath>
#include <cstdint>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/vector2.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/controll.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/solved_texts.h"

namespace game {

using namespace engine;

PuddleText::PuddleText() { spillDist.reserve(MeshText::kMaxChars); }

// Gives a letter its own window of spillLerp, spillRange wide. With a range of 0.5 the farthest
// letter (distance 1) moves from 0 to 0.5 and the nearest (distance 0) from 0.5 to 1, so far
// letters leave first and all have arrived at 1.
float PuddleText::GetCharLerp(int c) const {
  const float a = 1 - spillDist[static_cast<std::size_t>(c)];
  const float lo = a + Mathf::Lerp(0, -spillRange, a);
  const float hi = a + Mathf::Lerp(spillRange, 0, a);
  return Mathf::Clamp01(Mathf::InverseLerp(lo, hi, spillLerp));
}

int PuddleText::AlphaOf(float t, float vis) {
  // Full alpha comes at t = 0.025, so a letter fades in right at the start of its way; vis then
  // scales the result.
  return static_cast<int>(Mathf::Clamp01(t * 10 * 4) * 255 * vis);
}

void PuddleText::OnEnable() {
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { onTappedCollider(collider, tapStart); });
  rippleTime = 0;
  if (MeshRenderer* r = stream.get()) streamMat = r->material();
  if (streamMat) {
    streamMat->SetFloat("AVis", 0);
    streamMat->SetFloat("BVis", 0);
  }
  // An earlier spill is shown finished, without its animation. If the text is solved too, the
  // puddle stays but its letters get alpha 0.
  if (Spilled) {
    spillLerp = 1;
    rippleAmplitude = amplitudeGoal;
    rippleSize = sizeGoal;
    rippleSpeed = speedGoal;
    visibility = SolvedTexts::Solved ? 0 : 1;
  } else {
    spillLerp = 0;
    visibility = 1;
  }
  if (Transform* p = puddle.get()) p->SetLocalScale(Spilled ? Vector3::one : Vector3::zero);
  if (Collider* c = clickCollider.get()) c->SetEnabled(!Spilled);
  if (Animation* a = plug.get()) {
    if (AnimationState* s = a->state("UnPlug")) s->SetTime(Spilled ? s->length() : 0);
    a->Sample();
    a->Stop();
  }
}

void PuddleText::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  animating = false;
  spillLerp = 0;
  // The stream's routine ends with the room: its stop is owed, or the pour sound outlives it.
  if (streaming_) {
    streaming_ = false;
    AudioManager::Instance()->TriggerEvent("_01basement_wine_spilling_stop", gameObject());
  }
}

void PuddleText::Start() {
  Typeset* text = richText.get();
  if (!text) return;
  meshText_.Setup(text);
  Transform* local = text->transform();
  // Gives a marker's place in the text's local space, the space of the letter centres, and hides
  // its renderer. A missing marker counts as the local origin.
  auto markerAt = [local](Transform* marker) {
    if (!marker) return Vector3::zero;
    if (auto* r = marker->GetComponent<MeshRenderer>()) r->SetEnabled(false);
    return local->InverseTransformPoint(marker->position());
  };
  localPour = markerAt(pourPoint.get());
  startSpill = markerAt(spillPoint.get());
  spillDist.clear();
  float largest = 0;
  for (int i = 0; i < meshText_.charCount; ++i) {
    const Vector3 c = meshText_.CharCenter(i);
    const float d = Vector2::Distance(Vector2(startSpill.x, startSpill.y), Vector2(c.x, c.y));
    spillDist.push_back(d);
    largest = Mathf::Max(largest, d);
  }
  // All at the spill point (or one letter): every distance is 0, not 0 / 0.
  for (float& d : spillDist) d = largest > 0 ? d / largest : 0;
  rots.clear();
  for (int i = 0; i < meshText_.charCount; ++i) {
    // Either direction is equally likely. The quaternion keeps the final angle, not the number of
    // turns: distance 0.5 gives 1500 degrees, which is 60 after four full turns, so neighbours
    // start at very different angles.
    const float s = Random::Range(0, 2) == 1 ? 1.0f : -1.0f;
    rots.push_back(
        Quaternion::AngleAxis(s * spillDist[static_cast<std::size_t>(i)] * 3000, Vector3::forward));
  }
}

void PuddleText::Update() {
  if (meshText_.tmp.get() == nullptr || meshText_.charCount == 0) return;
  ColorIt();
  // Before the spill the quads stay where they are; spillLerp is 0 then, which leaves the letters
  // transparent for a spillRange of up to 1.
  if (Spilled) GeoUpdate();
}

void PuddleText::ColorIt() {
  for (int c = 0; c < meshText_.charCount; ++c) {
    if (!meshText_.validChar[c]) continue;
    const auto a = static_cast<std::uint8_t>(AlphaOf(GetCharLerp(c), visibility));
    meshText_.SetCharColor(c, Color32(255, 255, 255, a));
  }
  meshText_.UpdateColors();
}

void PuddleText::GeoUpdate() {
  // Runs from 0.75 to 1 as the spill proceeds, so early letters first stop short of their places
  // and drift outwards with the rest.
  const float spread = Mathf::Lerp(1, Mathf::SmoothStep(0, 1, spillLerp), 0.25f);
  // Summed up rather than computed as time times speed, so a change of rippleSpeed doesn't make
  // the phase jump.
  rippleTime += Time::deltaTime() * rippleSpeed;
  // The first blockedChars letters keep their geometry; a negative count blocks none.
  for (int c = Mathf::Max(blockedChars, 0); c < meshText_.charCount; ++c) {
    if (!meshText_.validChar[c]) continue;
    const float t = GetCharLerp(c);
    const Vector3 center = meshText_.CharCenter(c);
    const auto ci = static_cast<std::size_t>(c);
    Vector3 p;
    Quaternion r;
    // The first stretch falls straight from the pour point to the spill point, half way at t =
    // 0.05, with the letter at its scattered angle.
    if (t <= pourFraction) {
      p = Vector3::Lerp(localPour, startSpill, t / 0.10000002f);
      r = rots[ci];
    } else {
      const float u = t - kSpreadStart;
      const float g = puddleGrowth.Evaluate(u);
      // The second stretch goes from the spill point towards the letter's own place, with the
      // bounce added upwards.
      p = Vector3::Lerp(startSpill, center, spread * g) +
          Vector3::up * spillBounce.Evaluate(u) * size;
      const Vector3 n = (center - startSpill).normalized();
      const Vector3 w(n.x, n.y * 0.5f, 0);
      // The ripple pushes along the line from the spill point, halved in y. Distance shifts the
      // phase, so the wave travels through the letters instead of moving them all at once.
      p += w * std::sin(rippleTime + spillDist[ci] * rippleAmplitude) * rippleSize * size;
      r = Quaternion::Slerp(rots[ci], Quaternion::identity, spread * g);
    }
    const Vector3* rest = meshText_.RestQuad(c);
    Vector3* live = meshText_.LiveQuad(c);
    if (!rest || !live) continue;
    // Built from the rest quad each frame, so no error piles up; subtracting the centre makes the
    // letter turn about itself.
    for (int k = 0; k < 4; ++k) live[k] = r * (rest[k] - center) + p;
  }
  meshText_.UpdateGeometry();
}

void PuddleText::onTappedCollider(Collider* collider, bool tapStart) {
  // Spilled is set as soon as Spill starts, so a second tap during the pour does nothing.
  if (tapStart || !collider || collider != clickCollider.get() || Spilled) return;
  AudioManager::Instance()->TriggerEvent("_01basement_barrel_cork", gameObject());
  StartRoutine(Spill());
  if (VerticalSwipeCam* cam = verticalCam.get()) cam->AnimateToHeight(0);
}

Routine PuddleText::Spill() {
  AudioManager::Instance()->TriggerEvent("_01basement_wine_spilling_start", gameObject());
  if (Animation* a = plug.get()) {
    a->Rewind("UnPlug");
    a->Play("UnPlug");
  }
  animating = true;
  // Set and saved before the pour has run, so leaving the room half way still shows the finished
  // puddle on the next entry.
  Spilled = true;
  SaveSystem::Save();
  // The three loops compare this number each frame and end once it is out of date.
  const int myCall = ++call;
  StartRoutine(RippleAnim(myCall));
  StartRoutine(StreamAnim(myCall));
  float lerp = 0;
  while (lerp < 1 && call == myCall) {
    lerp += Time::deltaTime() / spillDuration;
    // The letters take the clamped value, while the puddle's curve below sees the raw one, which
    // may pass 1 on the last step.
    spillLerp = Mathf::Clamp01(lerp);
    if (Transform* p = puddle.get())
      p->SetLocalScale(Vector3::one * Mathf::SmoothStep(0, 1, puddleGrowth.Evaluate(lerp)));
    co_await NextFrame();
  }
  animating = false;
}

Routine PuddleText::RippleAnim(int myCall) {
  rippleTime = 0;
  float lerp = 0;
  while (lerp < 1 && call == myCall) {
    lerp += Time::deltaTime() / rippleDuration;
    // The ripple starts strong and dies away over rippleDuration, in all three values together.
    rippleAmplitude = Mathf::Lerp(25, 0, lerp);
    rippleSize = Mathf::Lerp(0.3f, 0, lerp);
    rippleSpeed = Mathf::Lerp(10, 0, lerp);
    co_await NextFrame();
  }
}

Routine PuddleText::StreamAnim(int myCall) {
  // Tells OnDisable that a stop sound is still owed; it is cleared below, just before the routine
  // sends that stop itself.
  streaming_ = true;
  float lerp = 0;
  while (lerp < 1 && call == myCall) {
    lerp += Time::deltaTime() / streamDuration;
    // A drops over the last tenth and B rises over the first: at lerp 0.05 B is 0.425, at 0.95 A
    // is. Their minimum sets the width, which is 0.925 in between.
    const float A = Mathf::Lerp(0.85f, 0, Mathf::Clamp01((lerp - 0.9f) * 10));
    const float B = Mathf::Lerp(0, 0.85f, Mathf::Clamp01(lerp * 10));
    if (MeshRenderer* r = stream.get())
      r->transform()->SetLocalScale(Vector3(Mathf::Lerp(0.5f, 1, Mathf::Min(A, B)), 1.4f, 1));
    if (streamMat) {
      streamMat->SetFloat("AVis", A);
      streamMat->SetFloat("BVis", B);
      // Scrolls by real time, two texture lengths a second, whatever the stream's duration.
      streamMat->SetMainTextureOffset(Vector2(0, 2 * Time::realtimeSinceStartup()));
    }
    co_await NextFrame();
  }
  streaming_ = false;
  AudioManager::Instance()->TriggerEvent("_01basement_wine_spilling_stop", gameObject());
}

}  // namespace game
