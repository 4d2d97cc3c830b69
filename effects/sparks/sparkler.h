#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "effects/sparks/spark_anim.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class EffectCam;

// The scene's spark service: a pool of star sprites drawn by the effect camera on top
// of everything, flashing over the anchors of any number of spark animations.
//
// The pool and the animation list belong to the enabled Sparkler: enabling or disabling
// it empties the list and ends the runner, so nothing started in one scene lingers in
// the next. Each spark handed out carries a token; a flash that no longer holds its
// spark's token ends without touching it.
class Sparkler : public HorvikSingleton<Sparkler> {
 public:
  engine::Ref<EffectCam> effectCam;  // places the sparks; it must draw "Horvik_CamFilter"
  std::shared_ptr<engine::Sprite> sparkleSprite;
  std::shared_ptr<engine::Material> sparkleMat;

  static constexpr int sparkCount = 20;  // pool size
  static constexpr float depth = 2.0f;   // in front of the effect camera, in its units

  // The pool, children of the enabled Sparkler; a spark is free while inactive.
  static inline std::array<engine::Ref<engine::GameObject>, sparkCount> sparks;
  // The running animations, oldest first.
  static inline std::vector<std::shared_ptr<SparkAnim>> sparkAnims;
  // Number of the current runner; an older runner ends at its next step.
  static inline int animRun = 0;

  // Starts sparkling anchors as seen through anchorCam. The caller keeps the array at
  // the same address until it calls StopSparks with it. Nothing happens for an empty
  // array or without a Sparkler in the scene.
  static void ShowSparks(const SparkAnchors& anchors, engine::Camera* anchorCam);
  // Stops the oldest animation over this very array (not an equal one) and hides its
  // sparks; nothing for an empty or unknown array.
  static void StopSparks(const SparkAnchors& anchors);
  // The same by the array's address, for an owner whose array may already be gone.
  static void StopSparksOf(const void* anchorsKey);
  // The first free spark in pool order; null when all are in use.
  static engine::GameObject* GetSpark();

  engine::Routine SparkAnimRunner();

  void OnEnable() override;
  void OnDisable() override;

  // Pool bookkeeping for the animations: a spark is claimed with a fresh token and
  // released by whoever still holds that token.
  static int FreeSparkIndex();
  static std::uint32_t Claim(int spark);
  static bool Owns(int spark, std::uint32_t token);
  static void Release(int spark);
  static engine::SpriteRenderer* RendererOf(int spark);

 private:
  bool PoolIsMine() const;
  void BuildPool();
  static void ResetRun();

  static inline std::array<engine::Ref<engine::SpriteRenderer>, sparkCount> renderers_;
  static inline std::array<std::uint32_t, sparkCount> owners_{};  // 0: nobody's
  static inline std::uint32_t lastToken_ = 0;
  static inline engine::Ref<Sparkler> poolOwner_;
  WarnOnce saidNoEffectCam_;
};

}  // namespace game
