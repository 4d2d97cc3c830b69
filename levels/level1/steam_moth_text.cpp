/*
 * Places a text's characters and sets their opacity on each frame from how far two animations have
 * come: even-numbered words follow the moth's flight, odd ones the steam puffs. Start must first
 * build the mesh data, sample the path, tie each even word to its nearest sample and deal the odd
 * ones out to puffs; LateUpdate does nothing until ready_ says so. Both passes then work out
 * progress afresh from MothSamples and PuffLerp, so colour and position stay in step.
 */
#include "levels/level1/steam_moth_text.h"

#include <cstdint>

#include "effects/paths/spline.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/text/typeset.h"
#include "levels/level1/moth.h"
#include "levels/level1/steam_machine.h"

namespace game {

using namespace engine;

namespace {

constexpr int kPuffs = 4;
// A moth word is folded up at its sample and fully home this many samples behind the moth.
constexpr float kMothTrail = 7;

std::uint8_t ToByte(float unit) {
  return static_cast<std::uint8_t>(Mathf::Clamp(unit, 0.0f, 1.0f) * 255.0f);
}

}  // namespace

void SteamMothText::Start() {
  // Read once here: a machine started later in the scene still lets its words rise with the puffs.
  SteamMachinePreSolved = SteamMachine::IsRunning;
  if (!typeset) typeset = GetComponent<Typeset>();
  Typeset* text = typeset.get();
  if (!text) {
    Debug::LogWarning("SteamMothText '{0}': no text to reveal", gameObject()->name());
    return;
  }
  meshText.Setup(text);
  if (mothSpawnPoints < 1) {
    Debug::LogWarning("SteamMothText '{0}': {1} path samples; 1 taken", gameObject()->name(),
                      mothSpawnPoints);
    mothSpawnPoints = 1;
  }
  const int n = mothSpawnPoints;
  spawnPoints.assign(static_cast<std::size_t>(n), transform()->position());
  if (const Spline* path = mothSpline.get()) {
    for (int i = 0; i < n; ++i) {
      // Dividing by n leaves out the path's very end: 10 samples lie at 0, 0.1 and so on up to
      // 0.9.
      spawnPoints[static_cast<std::size_t>(i)] =
          path->GetPlacement(static_cast<float>(i) / static_cast<float>(n)).pos;
    }
  } else {
    Debug::LogWarning("SteamMothText '{0}': no moth path; the moth words start here",
                      gameObject()->name());
  }

  const Transform* local = text->transform();
  mothWordPointIndex.fill(0);
  for (int w = 0; w < meshText.wordCount; w += 2) {
    const Vector3 c = local->TransformPoint(meshText.wordBounds[w].center);
    int nearest = 0;
    float best = (spawnPoints[0] - c).sqrMagnitude();
    for (int i = 1; i < n; ++i) {
      const float d = (spawnPoints[static_cast<std::size_t>(i)] - c).sqrMagnitude();
      if (d < best) {
        best = d;
        nearest = i;
      }
    }
    mothWordPointIndex[w] = nearest;
  }
  AssignPuffs();
  ready_ = true;
}

void SteamMothText::AssignPuffs() {
  steamWordPuffIndex.fill(-1);
  const int words = meshText.wordCount;
  const int m = words / 2;
  // Room is rounded up so that the puff draw below can finish: 10 steam words give 3 per puff, 12
  // places in all.
  const int cap = static_cast<int>(Mathf::Ceil(static_cast<float>(m) * 0.25f));
  std::array<int, kPuffs> carried{};
  for (int placed = 0; placed < m; ++placed) {
    int w = 0;
    do {
      // Draws again until it hits an odd word with no puff; m is the number of odd words, so one
      // is still free on each pass.
      w = Random::Range(0, words);
    } while (w % 2 == 0 || steamWordPuffIndex[w] != -1);
    int puff = 0;
    do {
      puff = Random::Range(0, kPuffs);
    } while (carried[puff] >= cap);
    ++carried[puff];
    steamWordPuffIndex[w] = puff;
  }
}

float SteamMothText::MothSamples() const {
  const Moth* m = moth.get();
  return static_cast<float>(mothSpawnPoints) * (m ? m->flightLerp : 0.0f);
}

float SteamMothText::PuffLerp(int word) const {
  if (SteamMachinePreSolved) return 1;
  const SteamMachine* machine = steamMachine.get();
  const int puff = steamWordPuffIndex[word];
  if (!machine || puff < 0 || puff >= kPuffs) return 0;
  return machine->puffLerps[static_cast<std::size_t>(puff)];
}

void SteamMothText::LateUpdate() {
  if (!ready_ || meshText.tmp.get() != typeset.get() || !meshText.tmp) return;
  ColorIt();
  GeoUpdate();
}

void SteamMothText::ColorIt() {
  const float d = MothSamples();
  for (int w = 0; w < meshText.wordCount; ++w) {
    // With the moth at sample 20, a word at sample 20 is invisible, one at 16.5 would be half
    // shown and one at 13 or earlier is fully shown.
    const float shown =
        w % 2 == 0
            ? 1 - Mathf::InverseLerp(d - kMothTrail, d, static_cast<float>(mothWordPointIndex[w]))
            : PuffLerp(w);
    const Color32 color(255, 255, 255, ToByte(shown));
    const WordRange& r = meshText.wordRanges[w];
    for (int k = r.min; k <= r.max; ++k) {
      if (meshText.validChar[k]) meshText.SetCharColor(k, color);
    }
  }
  meshText.UpdateColors();
}

void SteamMothText::GeoUpdate() {
  const float d = MothSamples();
  const Transform* local = meshText.transform.get();
  if (!local) return;
  const Transform* spawn = nullptr;
  if (const SteamMachine* machine = steamMachine.get()) spawn = machine->spawnPoint.get();
  // Word centres and character quads are in the text's own space, so the world start point is
  // brought into it.
  const Vector3 steamStart =
      local->InverseTransformPoint(spawn ? spawn->position() : transform()->position());

  for (int w = 0; w < meshText.wordCount; ++w) {
    const WordRange& r = meshText.wordRanges[w];
    if (w % 2 == 0) {
      const int p = mothWordPointIndex[w];
      // Starts one sample before the moth reaches the word's sample.
      const float t = Mathf::InverseLerp(d - kMothTrail, d + 1, static_cast<float>(p));
      // At d = 20 a word at sample 21 has t 1 and f 0, one at 17 has t 0.5 and f about 0.84, and
      // one at 13 is home with f 1.
      const float f = Mathf::SmoothStep(0, 1, 1 - t * t);
      const Vector3 start = local->InverseTransformPoint(spawnPoints[static_cast<std::size_t>(p)]);
      const float tilt = w % 4 == 0 ? 35.0f : -35.0f;
      const Quaternion rot =
          Quaternion::Slerp(Quaternion::AngleAxis(tilt, Vector3::forward), Quaternion::identity, f);
      for (int k = r.min; k <= r.max; ++k) {
        if (meshText.validChar[k]) PlaceChar(k, w, start, f, rot);
      }
    } else {
      const float lerp = PuffLerp(w);
      // Rises fast and settles slowly: a lerp of 0.5 already gives f about 0.98.
      const float f =
          SteamMachinePreSolved ? 1.0f : Mathf::SmoothStep(0, 1, 1 - Mathf::Pow(1 - lerp, 3.5f));
      for (int k = r.min; k <= r.max; ++k) {
        if (!meshText.validChar[k]) continue;
        const float j = static_cast<float>(k - r.min);
        // Each letter starts from its own angle, 335 degrees for the first and 625 for the second,
        // and is upright when f reaches 1.
        const Quaternion rot = Quaternion::Slerp(
            Quaternion::AngleAxis(290 * j + 335, Vector3::forward), Quaternion::identity, f);
        PlaceChar(k, w, steamStart, f, rot);
      }
    }
  }
  meshText.UpdateGeometry();
}

void SteamMothText::PlaceChar(int k, int word, const Vector3& start, float f,
                              const Quaternion& rot) {
  const Vector3* rest = meshText.RestQuad(k);
  Vector3* live = meshText.LiveQuad(k);
  if (!rest || !live) return;
  const Vector3 home = meshText.wordBounds[word].center;
  const Vector3 pos = Vector3::Lerp(start, home, f);
  const Vector3 c = meshText.CharCenter(k);
  // Scaling by f folds the word up: at f 0 its characters all sit on start, and at f 1, with no
  // rotation left, each is back at its rest place.
  const Vector3 placed = pos + rot * (c - home) * f;
  // Each vertex turns about the character's new centre.
  for (int v = 0; v < 4; ++v) live[v] = rot * (rest[v] - c) + placed;
}

}  // namespace game
