/*
 * Lends a fixed pool of sprite objects to running spark animations. ShowSparks adds an animation
 * to a list and, when it is the first, starts the runner coroutine; that drops animations whose
 * anchors are gone and steps the rest once per frame until the list is empty. Pool, owners and
 * list are static, so they pass to whichever Sparkler was enabled last. A spark goes through
 * FreeSparkIndex, Claim, activation and Release, and its token tells a holder whether it is still
 * theirs.
 */
#include "effects/sparks/sparkler.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/fade/effect_cam.h"

namespace game {

using namespace engine;

void Sparkler::ShowSparks(const SparkAnchors& anchors, Camera* anchorCam) {
  if (anchors.empty()) return;
  Sparkler* host = Inst();
  // A disabled Sparkler has handed its pool back.
  if (!host || !host->enabled()) return;
  if (!anchorCam) {
    const Transform* first = anchors.front().get();
    Debug::LogWarning("Sparkler: no camera given for the sparks of '{0}'; none shown",
                      first ? first->gameObject()->name() : std::string("?"));
    return;
  }
  sparkAnims.push_back(std::make_shared<SparkAnim>(anchors, anchorCam));
  // A second runner would step everything twice per frame. If the list empties and refills before
  // the old runner wakes, the new one's ++animRun ends the old.
  if (sparkAnims.size() == 1) host->StartRoutine(host->SparkAnimRunner());
}

void Sparkler::StopSparks(const SparkAnchors& anchors) {
  if (anchors.empty()) return;
  StopSparksOf(&anchors);
}

void Sparkler::StopSparksOf(const void* anchorsKey) {
  for (auto it = sparkAnims.begin(); it != sparkAnims.end(); ++it) {
    if ((*it)->ThisWasStopped(anchorsKey)) {
      sparkAnims.erase(it);
      return;
    }
  }
}

GameObject* Sparkler::GetSpark() {
  int i = FreeSparkIndex();
  return i < 0 ? nullptr : sparks[static_cast<std::size_t>(i)].get();
}

Routine Sparkler::SparkAnimRunner() {
  const int run = ++animRun;
  for (;;) {
    if (animRun != run || sparkAnims.empty()) co_return;
    // An animation whose anchors all went (their room or scene is gone) has nobody
    // left to stop it.
    for (const auto& anim : sparkAnims) {
      // Hidden first, since the erase below may drop the last reference to the animation.
      if (anim->AnchorsGone()) anim->HideSparks();
    }
    std::erase_if(sparkAnims, [](const auto& anim) { return anim->AnchorsGone(); });
    // Index loop: a step starts flashes, which never touch the list.
    for (std::size_t i = 0; i < sparkAnims.size(); ++i) sparkAnims[i]->Step();
    co_await NextFrame();
  }
}

void Sparkler::OnEnable() {
  if (!effectCam) {
    saidNoEffectCam_.Warn("Sparkler '{0}': no effect camera set; sparks stay where they are",
                          gameObject()->name());
  }
  ResetRun();
  poolOwner_ = this;
  if (PoolIsMine()) {
    for (auto& s : sparks) s->SetActive(false);
  } else {
    BuildPool();
  }
}

void Sparkler::OnDisable() {
  // If another Sparkler was enabled before this one went, it owns the pool by now, and a reset
  // here would stop its animations.
  if (poolOwner_.get() != this) return;
  ResetRun();
  poolOwner_ = nullptr;
}

void Sparkler::ResetRun() {
  for (std::size_t i = 0; i < sparkCount; ++i) Release(static_cast<int>(i));
  sparkAnims.clear();
  ++animRun;
}

// One empty slot or one spark under another parent fails the test, so the pool is kept whole or
// built anew.
bool Sparkler::PoolIsMine() const {
  return std::all_of(sparks.begin(), sparks.end(), [this](const Ref<GameObject>& s) {
    GameObject* go = s.get();
    return go && go->transform()->parent() == transform();
  });
}

void Sparkler::BuildPool() {
  int layer = LayerMask::NameToLayer("Horvik_CamFilter");
  if (layer < 0) layer = 0;
  for (std::size_t i = 0; i < sparkCount; ++i) {
    GameObject* go = GameObject::Create("Spark");
    go->SetLayer(layer);
    go->transform()->SetParent(transform(), false);
    go->SetActive(false);
    SpriteRenderer* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sparkleSprite;
    if (sparkleMat) sr->SetSharedMaterial(sparkleMat);
    sparks[i] = go;
    renderers_[i] = sr;
  }
}

int Sparkler::FreeSparkIndex() {
  for (std::size_t i = 0; i < sparkCount; ++i) {
    GameObject* go = sparks[i].get();
    // Both tests count: a claimed spark may still be inactive, and one taken through GetSpark is
    // active without a claim.
    if (go && !go->activeInHierarchy() && owners_[i] == 0) return static_cast<int>(i);
  }
  return -1;
}

// The new token replaces the old: after token 5 gives way to 6, Owns(spark, 5) is false. The index
// is not checked, so callers must catch a -1 from FreeSparkIndex first.
std::uint32_t Sparkler::Claim(int spark) {
  // 0 stays "nobody's" when the counter wraps.
  if (++lastToken_ == 0) ++lastToken_;
  owners_[static_cast<std::size_t>(spark)] = lastToken_;
  return lastToken_;
}

bool Sparkler::Owns(int spark, std::uint32_t token) {
  if (spark < 0 || spark >= sparkCount || token == 0) return false;
  auto i = static_cast<std::size_t>(spark);
  GameObject* go = sparks[i].get();
  return owners_[i] == token && go && go->activeInHierarchy();
}

// Takes no token, so a holder must ask Owns first or it could take the spark from its next owner.
void Sparkler::Release(int spark) {
  if (spark < 0 || spark >= sparkCount) return;
  auto i = static_cast<std::size_t>(spark);
  owners_[i] = 0;
  if (GameObject* go = sparks[i].get(); go && go->activeSelf()) go->SetActive(false);
}

SpriteRenderer* Sparkler::RendererOf(int spark) {
  if (spark < 0 || spark >= sparkCount) return nullptr;
  return renderers_[static_cast<std::size_t>(spark)].get();
}

}  // namespace game
