/*
 * Waits until all three texts are found and at rest, then flies their letters one by one onto the
 * goal texts while the blob takes on its tint. Start pairs each source with a goal, Update starts
 * FadeIn, and FadeIn starts CharacterFlight, which fills flying_ and lets PoseAll move the
 * letters. The flights are timed by textTime, which Update advances. Letters move within the
 * source's own mesh, so goal positions are first converted into its space.
 */
#include "levels/level2/solved_texts.h"

#include <string>
#include <vector>

#include "devtools/draw.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/text/typeset.h"
#include "framework/sound/audio_manager.h"
#include "interface/text_anim/i_know_a_text.h"
#include "levels/level2/house_rope.h"
#include "levels/level2/hunt_the_lizzard.h"
#include "levels/level2/puddle_text.h"

namespace game {

using namespace engine;

bool SolvedTexts::AllTextsFound() {
  return HouseRope::HasFallen && PuddleText::Spilled && HuntTheLizzard::Trapped;
}

// A text that is missing counts as at rest.
bool SolvedTexts::AnythingAnimating() const {
  const HouseRope* r = rope.get();
  const PuddleText* p = puddle.get();
  const HuntTheLizzard* l = lizzard.get();
  return (r && r->animating) || (p && p->animating) || (l && l->animating);
}

void SolvedTexts::OnEnable() {
  DRAW::SetEditorDraw(true);
  DRAW::SetEnabled(true);
  // Holds back until Start has fetched the blob's material; later enables apply the state at once.
  if (prepared_) ApplyVisibility();
}

void SolvedTexts::Start() {
  for (std::size_t i = 0; i < textMeshes.size(); ++i) meshTexts[i].Setup(textMeshes[i].get());
  // The order must match textMeshes, because source and goal are paired by index alone.
  IKnowAText* sources[3] = {puddle.get(), rope.get(), lizzard.get()};
  std::size_t total = 0;
  for (std::size_t i = 0; i < textMap.size(); ++i) {
    IKnowAText* source = sources[i];
    textMap[i] = TextMap{source, source ? source->meshText() : nullptr, &meshTexts[i]};
    total += static_cast<std::size_t>(textMap[i].CharCount());
  }
  // Room for every source letter, so adding flights midway does not reallocate the list.
  flying_.reserve(total);
  if (!blobMat) {
    if (GameObject* b = blob.get()) {
      if (auto* r = b->GetComponent<Renderer>()) blobMat = r->material();
    }
  }
  prepared_ = true;
  ApplyVisibility();
}

// FadeIn does not call this: in the run that solves the texts the flown letters stand in for the
// goals, which are switched on here at a later enable.
void SolvedTexts::ApplyVisibility() {
  const Color shown = Solved ? Color::white : Color(1, 1, 1, 0);
  for (const Ref<TypesetBase>& goal : textMeshes) {
    if (TypesetBase* t = goal.get()) {
      t->SetEnabled(Solved);
      t->SetColor(shown);
    }
  }
  if (GameObject* b = blob.get()) {
    if (auto* r = b->GetComponent<Renderer>(); r && blobMat) r->SetSharedMaterial(blobMat);
    if (blobMat) blobMat->SetColor("GradientColor", Solved ? tintColor : Color::white);
    b->SetActive(Solved);
  }
}

void SolvedTexts::Update() {
  textTime += Time::deltaTime();
  // FadeIn sets Solved before its first wait, which keeps Update from starting it again.
  if (AllTextsFound() && !AnythingAnimating() && !Solved) StartRoutine(FadeIn());
}

Routine SolvedTexts::FadeIn() {
  AudioManager::Instance()->TriggerEvent("world_zoom_movement", gameObject());
  Solved = true;
  StartRoutine(CharacterFlight());
  float t = 0;
  if (GameObject* b = blob.get()) b->SetActive(true);
  while (t < 1) {
    t += Time::deltaTime() * 0.5f;
    if (blobMat)
      blobMat->SetColor("GradientColor",
                        Color::Lerp(Color::white, tintColor, Mathf::SmoothStep(0, 1, t)));
    co_await NextFrame();
  }
}

// One routine for every letter: each starts in its own 0.005 s slot, hidden ones too,
// and flies 0.5 s; the flights are kept in a list taken once, not a routine each.
Routine SolvedTexts::CharacterFlight() {
  for (const TextMap& map : textMap) {
    if (!map.animText) continue;
    if (auto* ts = dynamic_cast<Typeset*>(map.animText->tmp.get())) {
      if (MeshRenderer* r = ts->renderer()) r->SetSortingOrder(100);
    }
  }
  const float start = textTime;
  int k = 0;
  flying_.clear();
  for (int m = 0; m < static_cast<int>(textMap.size()); ++m) {
    const TextMap& map = textMap[static_cast<std::size_t>(m)];
    int count = map.CharCount();
    const int goalCount = map.goalText ? map.goalText->charCount : 0;
    if (count > goalCount) {
      // Letter e lands on the goal's letter e: the goal's arrays end before the source's.
      Debug::LogWarning(
          "SolvedTexts: goal text '{0}' has {1} characters, fewer than the {2} of '{3}'; only {1} "
          "fly",
          map.goalText && map.goalText->tmp.get() ? map.goalText->tmp->gameObject()->name()
                                                  : std::string("(none)"),
          goalCount, count,
          map.animText->tmp.get() ? map.animText->tmp->gameObject()->name()
                                  : std::string("(none)"));
      count = goalCount;
    }
    for (int e = 0; e < count; ++e) {
      // k runs on across all the texts, so the second text starts where the first ends: with 0.005
      // s slots, letter 200 starts one second in.
      const float charStart = start + static_cast<float>(k) * kCharSlot;
      ++k;
      // Several slots can fall due within one frame; those letters start together, but each keeps
      // its exact start time, so they stay staggered.
      while (textTime < charStart) {
        // The letters already under way fly on while this one waits for its slot.
        PoseAll();
        co_await NextFrame();
      }
      StartChar(map, m, e, charStart);
    }
  }
  // All letters have started by now; this keeps posing until the last has landed.
  while (!flying_.empty()) {
    PoseAll();
    co_await NextFrame();
  }
}

void SolvedTexts::StartChar(const TextMap& map, int mapIndex, int e, float startTime) {
  MeshText* src = map.animText;
  MeshText* goal = map.goalText;
  if (!src || !goal || !src->validChar[e]) return;
  // Blocks the source's first e + 1 letters, five for e = 4. Hidden letters return before this, so
  // they are counted with the next visible one.
  if (map.iKnowAText) map.iKnowAText->SetBlockedChars(e + 1);
  Transform* srcT = src->transform.get();
  Transform* goalT = goal->transform.get();
  if (!srcT || !goalT) return;
  CharFlight f;
  f.map = mapIndex;
  f.index = e;
  f.startTime = startTime;
  f.from = src->CurrentCharCenter(e);
  const Vector3 fromUp = src->CurrentCharUp(e);
  // Goes from goal space through world space into the source's space, where the live quads are
  // written.
  f.to = srcT->InverseTransformPoint(goalT->TransformPoint(goal->CurrentCharCenter(e)));
  const Vector3 toUp =
      srcT->InverseTransformDirection(goalT->TransformDirection(goal->CurrentCharUp(e)));
  f.startRot = Quaternion::FromToRotation(Vector3::up, fromUp);
  f.endRot = Quaternion::FromToRotation(Vector3::up, toUp);
  const float fromLength = fromUp.magnitude();
  // The ratio of the two up vectors' lengths: 2 at the source and 3 at the goal give 1.5. A zero
  // length keeps the size and avoids dividing by zero.
  f.scale = fromLength > 0 ? toUp.magnitude() / fromLength : 1;
  // Its first frame is the frame it starts in: posed with the others before the routine
  // waits for the next slot (or at once, if it is the last).
  flying_.push_back(f);
}

void SolvedTexts::PoseFlight(const TextMap& map, const CharFlight& f, float s) {
  // As MeshText::PoseChar, without its push: the frame's letters are pushed once per text.
  const Vector3* rest = map.animText->RestQuad(f.index);
  Vector3* live = map.animText->LiveQuad(f.index);
  if (!rest || !live) return;
  const Vector3 at = Vector3::Lerp(f.from, f.to, s);
  const Quaternion rot = Quaternion::Slerp(f.startRot, f.endRot, s);
  const float scale = Mathf::Lerp(1, f.scale, s);
  const Vector3 c = map.animText->CharCenter(f.index);
  // Each corner is rebuilt from the rest quad, so no error builds up over the frames. With f.scale
  // 2 and s 0.5, a corner 1 from the centre lands 1.5 from the new one.
  for (int k = 0; k < 4; ++k) live[k] = rot * (rest[k] - c) * scale + at;
}

void SolvedTexts::PoseAll() {
  std::array<bool, 3> touched{};
  for (const CharFlight& f : flying_) {
    const TextMap& map = textMap[static_cast<std::size_t>(f.map)];
    PoseFlight(map, f, Mathf::SmoothStep(0, 1, (textTime - f.startTime) * kFlightSpeed));
    touched[static_cast<std::size_t>(f.map)] = true;
  }
  // Removed only after posing: a letter whose progress has reached 1.2 is first set on its goal,
  // and would stop short of it if erased earlier.
  std::erase_if(flying_,
                [](const CharFlight& f) { return (textTime - f.startTime) * kFlightSpeed >= 1; });
  for (std::size_t m = 0; m < textMap.size(); ++m) {
    // touched was filled before the removal, so a text whose last letter has just landed still
    // gets its final geometry pushed.
    if (touched[m]) textMap[m].animText->UpdateGeometry();
  }
}

}  // namespace game
