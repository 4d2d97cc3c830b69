/*
 * Keeps the lists of enabled animators and clip players and evaluates them from two engine hooks,
 * one per frame and one per fixed step. Components add themselves when enabled and remove
 * themselves when disabled, which can happen in the middle of a walk because evaluation fires
 * events. So removal first empties the handle, and the lists shrink only when no walk is running.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"

namespace engine {

AnimationSystem::AnimationSystem() {
  animators_.reserve(32);
  players_.reserve(8);
  frameHook_ = Engine::Get().AddHook(Engine::Phase::Animators, Engine::HookOrder::Animators,
                                     [this] { RunFrame(); });
  fixedHook_ =
      Engine::Get().AddHook(Engine::Phase::PhysicsAnimators, Engine::HookOrder::PhysicsAnimators,
                            [this] { RunFixedStep(); });
}

AnimationSystem::~AnimationSystem() {
  // The hooks live in the engine, so there is nothing to remove once it no longer exists.
  if (Engine::Exists()) {
    Engine::Get().RemoveHook(frameHook_);
    Engine::Get().RemoveHook(fixedHook_);
  }
}

AnimationSystem& AnimationSystem::Get() { return Engine::Get().Service<AnimationSystem>(); }

// Adding twice is harmless: an entry evaluated twice in a frame would play at double speed.
void AnimationSystem::Add(Animator* a) {
  for (const Ref<Animator>& r : animators_) {
    if (r.get() == a) return;
  }
  animators_.emplace_back(a);
}
void AnimationSystem::Remove(Animator* a) {
  for (Ref<Animator>& r : animators_) {
    // Clearing keeps the indices of the other entries, so a walk in progress neither skips nor
    // repeats one.
    if (r.get() == a) r = nullptr;
  }
  if (running_ == 0) Compact();
}
void AnimationSystem::Add(Animation* p) {
  for (const Ref<Animation>& r : players_) {
    if (r.get() == p) return;
  }
  players_.emplace_back(p);
}
void AnimationSystem::Remove(Animation* p) {
  for (Ref<Animation>& r : players_) {
    if (r.get() == p) r = nullptr;
  }
  if (running_ == 0) Compact();
}

void AnimationSystem::Compact() {
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
  std::erase_if(players_, [](const Ref<Animation>& r) { return !r; });
}

void AnimationSystem::RunFrame() {
  // A counter, not a flag: should one walk start inside another, only the outermost may compact.
  ++running_;
  // Index loops: an animation event may enable more animators; they run from next frame.
  const std::size_t n = animators_.size();
  for (std::size_t i = 0; i < n && i < animators_.size(); ++i) {
    Animator* a = animators_[i].get();
    if (!a || !a->isActiveAndEnabled()) continue;
    // Animators in AnimatePhysics mode match neither branch and wait for RunFixedStep.
    if (a->updateMode == AnimatorUpdateMode::Normal) {
      a->Evaluate(Time::deltaTime());
    } else if (a->updateMode == AnimatorUpdateMode::UnscaledTime) {
      a->Evaluate(Time::unscaledDeltaTime());
    }
  }
  // Counted after the animators have run, so a player enabled by one of their events still plays
  // this frame.
  const std::size_t m = players_.size();
  for (std::size_t i = 0; i < m && i < players_.size(); ++i) {
    Animation* p = players_[i].get();
    if (p && p->isActiveAndEnabled()) p->Evaluate(Time::deltaTime());
  }
  if (--running_ == 0) Compact();
}

void AnimationSystem::RunFixedStep() {
  ++running_;
  const std::size_t n = animators_.size();
  for (std::size_t i = 0; i < n && i < animators_.size(); ++i) {
    Animator* a = animators_[i].get();
    if (a && a->isActiveAndEnabled() && a->updateMode == AnimatorUpdateMode::AnimatePhysics)
      a->Evaluate(Time::fixedDeltaTime());
  }
  if (--running_ == 0) Compact();
}

}  // namespace engine
