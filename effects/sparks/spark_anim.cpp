/*
 * Flashes sparks on random anchors, borrowing them from the pool in Sparkler. Step picks a free
 * spark and anchor, records the claim in that anchor's slot and starts SparkSparkle, which
 * animates the spark until its time is up or it loses ownership. The token in each slot tells one
 * claim from the next, so a stopped flash leaves alone a spark that has since been claimed again.
 * The anchors and sparks lists run in parallel by index.
 */
#include "effects/sparks/spark_anim.h"

#include <algorithm>

#include "effects/sparks/sparkler.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "framework/fade/effect_cam.h"

namespace game {

using namespace engine;

SparkAnim::SparkAnim(const SparkAnchors& anchorArray, Camera* anchorCam)
    : cam(anchorCam), key(&anchorArray), anchors(anchorArray), sparks(anchorArray.size()) {
  freeAnchors.reserve(std::max<std::size_t>(100, anchorArray.size()));
}

void SparkAnim::Step() {
  const float now = Time::realtimeSinceStartup();
  if (!(now > lastSpark + nextSpark)) return;
  // Leaving early here or below keeps lastSpark untouched, so the next Step tries again at once.
  const int spark = Sparkler::FreeSparkIndex();
  if (spark < 0) return;
  freeAnchors.clear();
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    // A destroyed (or never linked) anchor gets no spark.
    if (sparks[i].spark < 0 && anchors[i]) freeAnchors.push_back(static_cast<int>(i));
  }
  if (freeAnchors.empty()) return;
  const int pick =
      freeAnchors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(freeAnchors.size())))];
  Sparkler* host = Sparkler::Inst();
  if (!host) return;
  // The slot must hold the claim before the routine starts, since SparkSparkle copies its spark
  // and token from it.
  sparks[static_cast<std::size_t>(pick)] = {spark, Sparkler::Claim(spark)};
  host->StartRoutine(SparkSparkle(pick));
  lastSpark = now;
  nextSpark = Random::Range(0.25f, 0.5f);
}

bool SparkAnim::ThisWasStopped(const void* anchorArray) {
  // The key is the address of the caller's array, compared for identity; anchors is a copy.
  if (anchorArray != key) return false;
  HideSparks();
  return true;
}

// Also true for an empty anchor list.
bool SparkAnim::AnchorsGone() const {
  return std::none_of(anchors.begin(), anchors.end(),
                      [](const Ref<Transform>& a) { return static_cast<bool>(a); });
}

void SparkAnim::HideSparks() {
  for (Slot& s : sparks) {
    if (Sparkler::Owns(s.spark, s.token)) Sparkler::Release(s.spark);
    s = {};
  }
}

Routine SparkAnim::SparkSparkle(int anchorPick) {
  // The list may drop this animation while the flash runs.
  const std::shared_ptr<SparkAnim> keep = shared_from_this();
  const auto slotIndex = static_cast<std::size_t>(anchorPick);
  // Copied, because HideSparks may clear the slot while this routine is suspended.
  const Slot mine = sparks[slotIndex];
  const Ref<Sparkler> host = Sparkler::Inst();
  const Ref<GameObject> spark = Sparkler::sparks[static_cast<std::size_t>(mine.spark)];
  const Ref<SpriteRenderer> renderer = Sparkler::RendererOf(mine.spark);
  if (GameObject* go = spark.get()) go->SetActive(true);

  float roll = Random::Range(0.0f, 360.0f);
  const float direction = Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
  const float seed = Random::Range(0.0f, 10000.0f);
  const float speed = Random::Range(1.0f, 2.0f);
  float t = 0;
  while (t < 1) {
    if (!Sparkler::Owns(mine.spark, mine.token)) {
      // Stopped, or the spark went to a newer flash: leave it alone.
      if (sparks[slotIndex].token == mine.token) sparks[slotIndex] = {};
      co_return;
    }
    const float dt = Time::deltaTime();
    // A speed of 1..2 per second makes a flash last 1 to 0.5 seconds.
    t += dt * speed;
    Transform* st = spark->transform();
    const Transform* anchor = anchors[slotIndex].get();
    const Camera* camera = cam.get();
    const Sparkler* sparkler = host.get();
    const EffectCam* effect = sparkler ? sparkler->effectCam.get() : nullptr;
    // If any of the three is gone, the spark keeps its last position but goes on flickering.
    if (anchor && camera && effect) {
      const Vector3 view = camera->WorldToViewportPoint(anchor->position());
      st->SetLocalPosition(effect->GetPosition({view.x, view.y}, Sparkler::depth));
    }
    const float n = Mathf::PerlinNoise(Time::realtimeSinceStartup() * 6.3f + seed, 0.36f);
    // One noise value drives size and brightness together: n 0.5 gives scale 1.5, and 0.1 for
    // colour and alpha.
    st->SetLocalScale({3 * n, 3 * n, 3 * n});
    if (SpriteRenderer* sr = renderer.get())
      sr->color = Color(0.2f * n, 0.2f * n, 0.2f * n, 0.2f * n);
    roll += dt * 10 * direction;
    st->SetLocalRotation(Quaternion::AngleAxis(roll, Vector3::forward));
    co_await NextFrame();
  }
  if (Sparkler::Owns(mine.spark, mine.token)) {
    Sparkler::Release(mine.spark);
    // The token test spares a slot that already belongs to a newer flash.
    if (sparks[slotIndex].token == mine.token) sparks[slotIndex] = {};
  }
}

}  // namespace game
