/*
 * Replaces the raven by a grid of small specks coloured from its sprites, then fades the sprites
 * while the specks fly to a goal. Awake fills a pool of inactive specks in advance. SetUpSpecks
 * must run before VanishIntoClock: it records the sprites, tests jittered grid points against them
 * and fills activeSpecs, which the dissolve then animates. Both spriteInfos and activeSpecs stay
 * in use until the routine ends, so a new set-up in between would change what it animates.
 */
#include "effects/raven/raven_dissolve.h"

#include <algorithm>
#include <limits>

#include "effects/raven/raven_sample_sprites.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "framework/input/cut_scene.h"
#include "levels/level2/clock_shop_clock_manager.h"

namespace game {

using engine::Color;
using engine::Mathf;
using engine::Vector3;

namespace {

// At this rate the run to 2 takes about 4.4 s.
constexpr float kDissolveSpeed = 0.45f;  // progress per second; the dissolve runs to 2
constexpr float kDissolveEnd = 2;

}  // namespace

RavenSpecks::SpriteInfo::SpriteInfo(engine::SpriteRenderer* renderer, const engine::Sprite& sample)
    : sR(renderer),
      texture(sample.texture()),
      pixelsPerUnit(sample.pixelsPerUnit()),
      sortingOrder(renderer->sortingOrder()),
      enabled(renderer->enabled()) {
  texWidth = texture ? static_cast<float>(texture->width()) : 0.0f;
  texHeight = texture ? static_cast<float>(texture->height()) : 0.0f;
  // These bounds limit sampling to the sprite's own part of the texture; the maximum is exclusive.
  const engine::Rect rect = sample.textureRect();
  texMinX = Mathf::FloorToInt(rect.x);
  texMinY = Mathf::FloorToInt(rect.y);
  texMaxX = Mathf::FloorToInt(rect.xMax());
  texMaxY = Mathf::FloorToInt(rect.yMax());
  const engine::Vector2 pivot = sample.pivot();
  // Stored as a fraction of the texture measured from its centre: a pivot of 64 in a width of 256
  // gives -0.25.
  offset = {texWidth > 0 ? pivot.x / texWidth - 0.5f : 0.0f,
            texHeight > 0 ? pivot.y / texHeight - 0.5f : 0.0f, 0};
  // IntersectsSprite turns a disabled sprite away before it reads the matrix, so none is fetched
  // for it.
  if (enabled) UpdateMatrix();
}

void RavenSpecks::SpriteInfo::UpdateMatrix() {
  if (const engine::SpriteRenderer* r = sR.get()) matrix = r->worldToLocalMatrix();
}

bool RavenSpecks::IntersectsSprite(const SpriteInfo& sI, const Vector3& pos, Color& color) {
  if (!sI.enabled || !sI.texture) return false;
  const Vector3 q = sI.matrix.MultiplyPoint3x4(pos);
  // The half width and the offset add up to the pivot in pixels. With width 256, offset -0.25 and
  // 100 pixels per unit, a local x of 0.5 gives 50 + 128 - 64 = 114.
  const float fx = q.x * sI.pixelsPerUnit + sI.texWidth * 0.5f + sI.texWidth * sI.offset.x;
  const float fy = q.y * sI.pixelsPerUnit + sI.texHeight * 0.5f + sI.texHeight * sI.offset.y;
  // Checked as floats first, so a point far off the sprite cannot overflow the cast;
  // the integer part truncates towards zero as the pixel index does.
  if (!(fx > -1.0f) || !(fy > -1.0f) || fx >= static_cast<float>(sI.texMaxX) ||
      fy >= static_cast<float>(sI.texMaxY)) {
    return false;
  }
  // Values between -1 and 0 become 0, so a point less than a pixel outside still reads the first
  // column or row.
  const int x = static_cast<int>(fx);
  const int y = static_cast<int>(fy);
  if (x < 0 || x < sI.texMinX || y < 0 || y < sI.texMinY) return false;
  const Color pixel = sI.texture->GetPixel(x, y);
  // A fully transparent pixel is no hit, which lets a sprite further down supply the colour.
  if (pixel.a <= 0) return false;
  color = pixel;
  return true;
}

void RavenSpecks::Awake() {
  RavenSpeck::SetCurves(moveCurve, sizeCurve, alphaCurve);
  if (ClockShopClockManager::SuckedInRaven) {
    if (engine::SpriteRenderer* shadow = ravenShadow.get()) shadow->SetEnabled(false);
  }
  // The speck template draws nothing random, so making its copies now moves no draw.
  engine::Transform* group = speckGroup.get();
  engine::GameObject* speck = group ? engine::Resources::LoadTemplate("Speck") : nullptr;
  // Pairing here lets SetUpSpecks find the map already built for the same lists.
  PairSprites();
  if (const engine::GameObject* bird = raven.get(); bird && renderers_.empty()) {
    renderers_ = bird->GetComponentsInChildren<engine::SpriteRenderer>(true);
    scratch_.reserve(renderers_.size());
  }
  if (!speck || !pool_.empty()) return;
  // The grid spacing divides by points - 1, so fewer than 2 points per side cannot work.
  const int points = Mathf::Max(gridPointCount, 2);
  const auto count = static_cast<std::size_t>(points * points);
  pool_.reserve(count);
  activeSpecs.reserve(count);
  if (sampleSprites) spriteInfos.reserve(sampleSprites->source.size());
  for (std::size_t i = 0; i < count; ++i) {
    engine::GameObject* made = engine::Instantiate(speck, group, false);
    made->SetActive(false);
    pool_.emplace_back(made);
  }
}

void RavenSpecks::CollectRenderers(const engine::GameObject* bird) {
  // GetComponentsInChildren's walk and order, into kept lists.
  renderers_.clear();
  engine::detail::WalkHierarchy(bird, true, [this](const engine::GameObject* go) {
    go->GetComponents(scratch_);
    renderers_.insert(renderers_.end(), scratch_.begin(), scratch_.end());
    return false;
  });
}

void RavenSpecks::PairSprites() {
  const std::shared_ptr<RavenSampleSprites>& from = sampleSprites;
  // Only indices present in both lists can form a pair; a longer list's tail is ignored.
  const std::size_t n = from ? std::min(from->source.size(), from->sample.size()) : 0;
  // Built again only for other lists: a rebuild's nodes would allocate at the dissolve.
  if (pairedFrom_ == from && pairedCount_ == n && from) return;
  // Reached only when the list object or the pair count differs. The entries themselves are not
  // compared, so replacing one in place does not bring a rebuild.
  spritePair.clear();
  pairedFrom_ = from;
  pairedCount_ = n;
  // A source listed twice: the last entry wins.
  for (std::size_t i = 0; i < n; ++i) spritePair[from->source[i]] = from->sample[i];
}

void RavenSpecks::SetUpSpecks() {
  engine::Transform* group = speckGroup.get();
  auto pooled = [this](const engine::GameObject* go) {
    for (const engine::Ref<engine::GameObject>& p : pool_)
      if (p.get() == go) return true;
    return false;
  };
  if (group) {
    // Walks backwards because DestroyImmediate removes the child at once and shifts the ones after
    // it.
    for (int i = group->childCount() - 1; i >= 0; --i) {
      engine::GameObject* child = group->GetChild(i)->gameObject();
      if (!pooled(child)) engine::DestroyImmediate(child);
    }
  }
  std::size_t used = 0;
  // Specks the set-up leaves unused stay in the group, inactive: destroying them allocates.
  auto dropUnused = [this, &used] {
    for (std::size_t i = used; i < pool_.size(); ++i)
      if (engine::GameObject* go = pool_[i].get()) go->SetActive(false);
  };
  // Without a material, white and a power of 1 leave the sampled colour as it is.
  const Color ambient = ravenMat ? ravenMat->GetColor(Ambient) : Color::white;
  const float power = ravenMat ? ravenMat->GetFloat(Brightening) : 1.0f;
  PairSprites();
  spriteInfos.clear();
  activeSpecs.clear();
  engine::GameObject* bird = raven.get();
  if (!bird) {
    engine::Debug::LogWarning("RavenSpecks on {0}: no raven set; no specks", gameObject()->name());
    dropUnused();
    return;
  }
  CollectRenderers(bird);
  for (engine::SpriteRenderer* sr : renderers_) {
    // Control and bone sprites are passed over before the pairing test, so they raise no warning.
    if (sr->gameObject()->name().find("CTRL") != std::string::npos) continue;
    if (sr->sprite && sr->sprite->name.find("Bone") != std::string::npos) continue;
    const auto pair = sr->sprite ? spritePair.find(sr->sprite) : spritePair.end();
    if (pair == spritePair.end() || !pair->second) {
      engine::Debug::LogWarning("RavenSpecks on {0}: sprite of {1} has no sample; not sampled",
                                gameObject()->name(), sr->gameObject()->name());
      continue;
    }
    // Pixels come from the paired sample, while placement, sorting order and enabled state come
    // from the renderer on the rig.
    spriteInfos.emplace_back(sr, *pair->second);
  }
  engine::GameObject* speck = engine::Resources::LoadTemplate("Speck");
  if (!speck || !group) {
    engine::Debug::LogWarning("RavenSpecks on {0}: no \"Speck\" template or speck group; no specks",
                              gameObject()->name());
    dropUnused();
    return;
  }
  const int points = Mathf::Max(gridPointCount, 2);
  // The points span the full size edge to edge: 11 points over a size of 5 lie 0.5 apart, from
  // -2.5 to 2.5.
  const float step = gridSize / static_cast<float>(points - 1);
  const Vector3 origin = transform()->position() + Vector3(-gridSize / 2, -gridSize / 2, 0);
  activeSpecs.reserve(static_cast<std::size_t>(points * points));
  for (int r = 0; r < points; ++r) {
    for (int c = 0; c < points; ++c) {
      // Both numbers are drawn before the hit test, so the count of draws does not depend on the
      // raven's shape. Each shifts the point by at most half a step.
      const float u1 = engine::Random::Range(-1.0f, 1.0f);
      const float u2 = engine::Random::Range(-1.0f, 1.0f);
      const Vector3 p(origin.x + step * static_cast<float>(c) + step * u1 * 0.5f,
                      origin.y + step * static_cast<float>(r) + step * u2 * 0.5f, 0);
      int bestOrder = std::numeric_limits<int>::min();
      const SpriteInfo* best = nullptr;
      Color sampled;
      for (const SpriteInfo& info : spriteInfos) {
        // Only a strictly higher sorting order can replace a hit, so on a tie the sprite listed
        // first wins. The check also saves a texture read.
        if (best && info.sortingOrder <= bestOrder) continue;
        Color hit;
        if (IntersectsSprite(info, p, hit)) {
          best = &info;
          bestOrder = info.sortingOrder;
          sampled = hit;
        }
      }
      if (!best) continue;
      engine::SpriteRenderer* parentRenderer = best->sR.get();
      if (!parentRenderer) continue;
      // Takes the next pooled speck that still exists, stepping over destroyed ones.
      engine::GameObject* made = nullptr;
      while (!made && used < pool_.size()) made = pool_[used++].get();
      // A speck flown in an earlier dissolve: back to the template's size, as a new copy.
      if (made) made->transform()->SetLocalScale(speck->transform()->localScale());
      if (!made) {
        made = engine::Instantiate(speck, group, false);
        pool_.emplace_back(made);
        // The new speck was appended at the end of the pool, so counting it keeps dropUnused from
        // switching it off.
        ++used;
      }
      // The depth comes from the sprite that was hit, since p itself lies at z = 0.
      made->transform()->SetPosition({p.x, p.y, parentRenderer->transform()->position().z});
      engine::SpriteRenderer* speckRenderer =
          made->GetComponentInChildren<engine::SpriteRenderer>(true);
      if (!speckRenderer) continue;
      auto brighten = [power](float v) {
        // A power above 1 lifts the middle tones and keeps 0 and 1 fixed: with power 2, 0.5
        // becomes 0.75.
        return Mathf::Clamp01(1.0f - Mathf::Pow(1.0f - v, power));
      };
      const Color color(brighten(sampled.r) * ambient.r, brighten(sampled.g) * ambient.g,
                        brighten(sampled.b) * ambient.b, sampled.a * ambient.a);
      activeSpecs.emplace_back(speckRenderer, color, parentRenderer);
    }
  }
  // Specks from an earlier, larger set-up would otherwise stay as they were.
  dropUnused();
}

void RavenSpecks::VanishIntoClock() {
  const engine::Transform* target = goal.get();
  // The specks get their target before the routine starts to set their progress.
  for (RavenSpeck& speck : activeSpecs) speck.Spawn(target);
  StartRoutine(Dissolve());
}

void RavenSpecks::OnDisable() {
  // Cut off mid-dissolve: nothing else would ever let input through again.
  if (!dissolving_) return;
  // The guard above matters because CutScene::IsPlaying is shared: a disable outside a dissolve
  // must not end someone else's cut scene.
  dissolving_ = false;
  VanishingAnim = false;
  CutScene::IsPlaying = false;
}

engine::Routine RavenSpecks::Dissolve() {
  VanishingAnim = true;
  dissolving_ = true;
  engine::SpriteRenderer* shadow = ravenShadow.get();
  // Read before the loop, which overwrites the shadow's colour from its first pass.
  const float shadowAlpha = shadow ? shadow->color.a : 0.0f;
  float lerp = 0;
  while (lerp < kDissolveEnd) {
    lerp += engine::Time::deltaTime() * kDissolveSpeed;
    // Looked up again on each pass because the shadow may be destroyed while the routine is
    // suspended.
    if (engine::SpriteRenderer* s = ravenShadow.get()) {
      // The shadow is gone at progress 1, about 2.2 s in, halfway through the dissolve.
      s->color = Color::white.WithAlpha(Mathf::SmoothStep(shadowAlpha, 0, lerp));
    }
    for (RavenSpeck& speck : activeSpecs) speck.SetRavenLerps(lerp);
    // Whole for the first 0.035 of the progress, gone at about 0.097.
    const float alpha = Mathf::Max(1.0f - 16.1917f * Mathf::Clamp01(lerp - 0.035f), 0.0f);
    for (SpriteInfo& info : spriteInfos) {
      if (engine::SpriteRenderer* sr = info.sR.get()) sr->color.a = alpha;
    }
    co_await engine::NextFrame();
  }
  if (engine::GameObject* bird = raven.get()) bird->SetActive(false);
  for (RavenSpeck& speck : activeSpecs) speck.SetActive(false);
  // OnDisable resets these same three flags for a dissolve that is cut short, so a flag added here
  // belongs there too.
  dissolving_ = false;
  VanishingAnim = false;
  CutScene::IsPlaying = false;
}

}  // namespace game
