/*
 * Shows the text of the station nearest the dial and scrambles it more the further the dial is off
 * tune. OnEnable resets the state and has the linked Radio fill in the station places. Each Update
 * reads the dial, finds the nearest station, loads its text on a change and works out lerp, from 0
 * on the marker to 1 halfway to its neighbour. That value drives the letters, the blob and the
 * wait for the bug. The ranks in order and the scatter points are rebuilt with each text, because
 * the letter loop indexes both by character.
 */
#include "puzzles/radio_jumble.h"

#include <cstddef>
#include <string>

#include "effects/stair_bug.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/text/typeset_base.h"
#include "framework/core/game_manager.h"
#include "framework/core/sister_set.h"
#include "framework/input/developer_keys.h"
#include "interface/text/language_set.h"
#include "interface/text/xml_read.h"
#include "puzzles/radio.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

RadioJumble::RadioJumble() {
  randomPositions.reserve(kLetterRoom);
  order.reserve(kLetterRoom);
}

void RadioJumble::OnEnable() {
  engine::TypesetBase* text = textComponent.get();
  if (text) {
    std::shared_ptr<engine::FontAsset> font = LanguageSet::GetSpecialFont(text->font(), false);
    if (font && font != text->font()) text->SetFont(std::move(font));
  } else {
    engine::Debug::LogWarning("RadioJumble on {0}: no text component; no station shows",
                              gameObject()->name());
  }
  defaultBlobScale = engine::Vector2(radius, radius) * 0.25f;
  blobMat = nullptr;
  if (engine::Transform* b = blob.get()) {
    if (engine::Renderer* r = b->GetComponent<engine::Renderer>()) blobMat = r->material();
  }
  blobLerp = 1;
  alphaLerp = 1;
  // -1 matches no station index, so the next Update with stations loads a text afresh.
  currentStation = -1;
  if (Radio* r = radio.get()) r->SetStations(stations);
}

std::string RadioJumble::StationID(int station) const {
  // The first half is the first sister's unless the scene swaps them.
  const bool firstHalf = SisterSet::Brenna() != isoldeIsOne;
  return std::string(isLevel3 ? "Level3_Clockshop_Radio_Station"
                              : "Level1_Clockshop_Radio_Station") +
         std::to_string(station + 1) + (firstHalf ? "_Part1" : "_Part2");
}

Vector3 RadioJumble::RandomCirclePoint() const {
  const float degrees = static_cast<float>(engine::Random::Range(0, 360));
  return engine::Quaternion::AngleAxis(degrees, Vector3::forward) * Vector3::up * radius;
}

void RadioJumble::NewStation(int station) {
  currentStation = station;
  engine::TypesetBase* text = textComponent.get();
  if (!text) return;
  text->SetText(XmlRead::GetText(StationID(station)));
  meshText.Setup(text);
  const int n = meshText.charCount;
  // resize keeps the room once grown: a long text costs its allocation once.
  order.resize(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) order[static_cast<std::size_t>(k)] = k;
  // Swapping keeps order a permutation: each rank from 0 to n - 1 stays present once, so the
  // letters fade at evenly spread moments.
  for (int k = 0; k < n; ++k) {
    const int j = engine::Random::Range(0, n);
    std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(j)]);
  }
  randomPositions.resize(static_cast<std::size_t>(n));
  for (Vector3& p : randomPositions) p = RandomCirclePoint();
  const engine::Bounds bounds = text->bounds();
  blobScale = engine::Vector2(bounds.size().x, bounds.size().y);
}

void RadioJumble::ShowNothing() {
  engine::TypesetBase* text = textComponent.get();
  // Update calls this on every frame without stations, so an already empty display is left alone.
  if (currentStation == -1 && (!text || text->text().empty())) return;
  currentStation = -1;
  if (text) {
    text->SetText("");
    meshText.Setup(text);
  }
  order.clear();
  randomPositions.clear();
}

void RadioJumble::FindNearest() {
  float best = 1;
  closestStation = 0;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    const float distance = Mathf::Abs(slider - stations[i]);
    // The strict comparison gives a tie to the lower index, and station 0 stands if none is nearer
    // than 1.
    if (distance < best) {
      best = distance;
      closestStation = static_cast<int>(i);
    }
  }
}

void RadioJumble::Update() {
  const float dt = engine::Time::deltaTime();
  if (const Radio* r = radio.get()) {
    slider = r->lerp;
  } else {
    // Without a linked radio the horizontal axis moves the dial, at 0.001 per second for a full
    // deflection.
    slider = Mathf::Clamp01(slider + dt * engine::Input::GetAxis("Horizontal") * 0.001f);
  }
  if (stations.empty()) {
    ShowNothing();
    return;
  }

  FindNearest();
  if (closestStation != currentStation) NewStation(closestStation);

  // The gap to the neighbour on the dial's side, or to the end of the dial.
  const std::size_t c = static_cast<std::size_t>(closestStation);
  float upper = 0;
  float lower = 0;
  // Neighbours are taken by index, which relies on the stations being in ascending order along the
  // dial. With stations at 0.2 and 0.6 and the dial at 0.3, the gap is 0.4, half of it 0.2, and
  // lerp becomes 0.1 / 0.2 = 0.5.
  if (slider > stations[c]) {
    upper = c + 1 == stations.size() ? 1.0f : stations[c + 1];
    lower = stations[c];
  } else {
    upper = stations[c];
    lower = c == 0 ? 0.0f : stations[c - 1];
  }
  const float halfGap = (upper - lower) * 0.5f;
  // Two markers at one place leave no gap: the station reads as tuned.
  lerp = halfGap > 0 ? Mathf::Clamp01(Mathf::Abs(slider - stations[c]) / halfGap) : 0.0f;

  if (engine::Application::isEditor() &&
      engine::Input::GetKeyDown(DeveloperKeys::Of(DevKey::RadioAsOnMobile)))
    mobileFake = !mobileFake;
  // Squaring keeps 0 and 1 but lowers what lies between, so 0.5 becomes 0.25 and a station reads
  // as tuned over a wider stretch.
  if (GameManager::IsMobilePlatform() || mobileFake) lerp = lerp * lerp;

  alphaLerp = Mathf::Lerp(alphaLerp, lerp, dt * 4);
  // The fade follows the smoothed alphaLerp and so trails the dial, while the jumble follows lerp
  // at once.
  AnimateLetters(alphaMap.Evaluate(alphaLerp), jumbleMap.Evaluate(lerp), dt);
  AnimateBlob(dt);
  WatchForBug(dt);
}

void RadioJumble::AnimateLetters(float fade, float jumble, float dt) {
  const int n = meshText.charCount;
  if (n == 0) return;
  // The window is 0.1 wide and runs downwards: ranks at or above lo are opaque, those at or below
  // hi are clear. A fade of 0 puts lo at 0 and shows all letters; a fade of 1 puts hi at 1 and
  // hides them all, which is what the factor 1.1 is for.
  const float lo = 1.1f * fade;
  const float hi = 1.1f * fade - 0.1f;
  for (int i = 0; i < n; ++i) {
    if (!meshText.validChar[static_cast<std::size_t>(i)]) continue;
    Vector3& scatter = randomPositions[static_cast<std::size_t>(i)];
    // A fresh target on the circle each frame, with the step capped at maxMovement, makes the
    // scatter point wander instead of leap.
    const Vector3 delta = RandomCirclePoint() - scatter;
    const Vector3 step = delta.normalized() * Mathf::Min(delta.magnitude(), maxMovement);
    scatter = Vector3::Lerp(scatter, scatter + step, dt * speed);

    // Each letter moves only its own quad, so the live vertices serve as the frame's
    // snapshot.
    if (Vector3* quad = meshText.LiveQuad(i)) {
      const Vector3 c = (quad[0] + quad[2]) * 0.5f;
      const Vector3 target = Vector3::Lerp(meshText.CharCenter(i), scatter, jumble);
      // The same shift goes to all four corners, so the letter moves without being stretched or
      // turned.
      const Vector3 shift = Vector3::Lerp(c, target, dt * 5) - c;
      for (int k = 0; k < 4; ++k) quad[k] += shift;
    }

    // A text of one letter has no ranks to spread: it fades as the last one would.
    const float f = n > 1 ? 1.0f - static_cast<float>(order[static_cast<std::size_t>(i)]) /
                                       static_cast<float>(n - 1)
                          : 1.0f;
    const float alpha = Mathf::Clamp01(1 - Mathf::InverseLerp(lo, hi, f)) * 255;
    meshText.SetCharColor(i, engine::Color32(255, 255, 255, static_cast<std::uint8_t>(alpha)));
  }
  meshText.UpdateGeometry();
  meshText.UpdateColors();
}

void RadioJumble::AnimateBlob(float dt) {
  // At 0 the blob takes the size of the text's bounds and tintColor, at 1 its small default size
  // and white.
  blobLerp = Mathf::Lerp(blobLerp, blobMap.Evaluate(lerp), dt * 4);
  const float wobble =
      1 + 0.03f * Mathf::PerlinNoise(engine::Time::realtimeSinceStartup() * 10, 345.54f);
  const engine::Vector2 size =
      engine::Vector2::Lerp(blobScale, defaultBlobScale, blobLerp) * wobble;
  if (engine::Transform* b = blob.get()) {
    const Vector3 s = b->localScale();
    b->SetLocalScale({Mathf::Lerp(s.x, size.x, dt * 5), Mathf::Lerp(s.y, size.y, dt * 5), 0});
  }
  if (engine::Material* m = blobMat.get()) {
    m->SetColor(GradientColor, engine::Color::Lerp(tintColor, engine::Color::white, blobLerp));
  }
}

void RadioJumble::WatchForBug(float dt) {
  if (ShowedBug) return;
  if (Mathf::Abs(slider - kBugPlace) < kBugReach && lerp < kBugLerp) {
    // The time has to be gathered in one stay: leaving the zone or drifting off tune sets it back
    // to 0.
    bugZoneTime += dt;
    if (bugZoneTime >= bugWaitTime) {
      // Set before the bug is looked up, so a missing bug is reported once and not on every later
      // frame.
      ShowedBug = true;
      if (StairBug* b = bug.get()) {
        b->ComeDown();
      } else {
        engine::Debug::LogWarning("RadioJumble on {0}: no stair bug to send down",
                                  gameObject()->name());
      }
    }
  } else {
    bugZoneTime = 0;
  }
}

}  // namespace game
