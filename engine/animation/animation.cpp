/*
 * Plays named clips on an object. Play, Stop and Rewind only change the states; PoseStates, behind
 * both Sample and Evaluate, advances them, evaluates their curves into shared slots, applies the
 * slots and then sends the events passed. Where two states write the same slot, the later one in
 * the list wins. The binding is made on demand from the clips of all states, so any change of
 * clips has to clear it.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_system.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace engine {

void AnimationState::SetTime(float seconds) {
  time_ = seconds;
  // Lets a state that is not enabled be posed once at the new time; PoseStates clears the flag
  // again.
  sample_ = true;
}

float AnimationState::length() const { return clip_ ? clip_->length() : 0.0f; }

float AnimationState::normalizedTime() const {
  float len = length();
  return len > 0 ? time_ / len : 0.0f;
}

void AnimationState::SetNormalizedTime(float t) { SetTime(t * length()); }

// The copy starts with every state stopped and rewound. The binder and its buffers are left out of
// the list, so the copy binds to its own object when first posed.
Animation::Animation(const Animation& other)
    : Component(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      wrapMode(other.wrapMode),
      states_(other.states_) {
  for (AnimationState& s : states_) {
    s.enabled_ = false;
    s.sample_ = false;
    s.time_ = 0;
  }
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> c, std::string name) {
  if (!c) return;
  if (name.empty()) name = c->name;
  for (AnimationState& s : states_) {
    if (s.name_ == name) {
      s.clip_ = std::move(c);
      binder_.Clear();
      return;
    }
  }
  AnimationState& s = states_.emplace_back();
  s.name_ = std::move(name);
  s.clip_ = std::move(c);
  binder_.Clear();
}

void Animation::EnsureDefaultClip() {
  if (!clip) return;
  for (const AnimationState& s : states_) {
    if (s.clip_ == clip) return;
  }
  AddClip(clip);
}

AnimationState* Animation::state(std::string_view name) {
  EnsureDefaultClip();
  for (AnimationState& s : states_) {
    if (s.name_ == name) return &s;
  }
  return nullptr;
}

bool Animation::Play() {
  EnsureDefaultClip();
  if (!clip) {
    Debug::LogWarning("Animation '{0}': no default clip to play",
                      gameObject() ? gameObject()->name() : "");
    return false;
  }
  // Searches by clip, not by name, since the default clip may have been added under a name of its
  // own.
  for (const AnimationState& s : states_) {
    if (s.clip_ == clip) return Play(s.name_);
  }
  return false;
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = state(name);
  if (!target) {
    Debug::LogWarning("Animation '{0}': no clip named '{1}'",
                      gameObject() ? gameObject()->name() : "", name);
    return false;
  }
  // The other states are stopped and rewound, but the target keeps its time: playing a state that
  // already runs does not restart it.
  for (AnimationState& s : states_) {
    if (&s != target && s.enabled_) {
      s.enabled_ = false;
      s.time_ = 0;
    }
  }
  target->enabled_ = true;
  return true;
}

// Leaves the object in its present pose, whereas Rewind marks the states for sampling and so moves
// it to the start.
void Animation::Stop() {
  for (AnimationState& s : states_) {
    s.enabled_ = false;
    s.time_ = 0;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = state(name)) {
    s->enabled_ = false;
    s->time_ = 0;
  }
}

void Animation::Rewind() {
  for (AnimationState& s : states_) s.SetTime(0);
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* s = state(name)) s->SetTime(0);
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(),
                     [](const AnimationState& s) { return s.enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const {
  for (const AnimationState& s : states_) {
    if (s.name_ == name) return s.enabled_;
  }
  return false;
}

void Animation::Awake() { EnsureDefaultClip(); }

void Animation::OnEnable() {
  AnimationSystem::Get().Add(this);
  if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::OnDisable() {
  // During shutdown the engine may already be gone, and the system is then not asked for.
  if (Engine::Exists()) AnimationSystem::Get().Remove(this);
}

void Animation::EnsureBound() {
  if (binder_.bound()) return;
  std::vector<const AnimationClip*> clips;
  for (const AnimationState& s : states_) clips.push_back(s.clip_.get());
  binder_.Bind(gameObject(), clips, gameObject() ? gameObject()->name() : "");
  // Both buffers are indexed by slot, so they are resized with every new binding.
  values_.assign(binder_.slotCount(), 0);
  touched_.assign(binder_.slotCount(), 0);
}

// Poses at the current times; without an advance no event is collected.
void Animation::Sample() { PoseStates(false, 0); }

void Animation::Evaluate(float deltaTime) { PoseStates(true, deltaTime); }

void Animation::PoseStates(bool advance, float dt) {
  if (!gameObject()) return;
  EnsureDefaultClip();
  EnsureBound();
  std::fill(touched_.begin(), touched_.end(), 0);
  // Events are gathered first and sent after the loop, because a receiver may play, stop or add
  // clips and so change the states being walked.
  std::vector<std::pair<std::string, MessageArg>> events;
  std::vector<const AnimationEvent*> passed;
  bool any = false;
  for (AnimationState& s : states_) {
    if ((!s.enabled_ && !s.sample_) || !s.clip_) continue;
    const AnimationClip& c = *s.clip_;
    WrapMode mode = s.wrapMode != WrapMode::Default ? s.wrapMode : wrapMode;
    if (mode == WrapMode::Default) mode = c.loop ? WrapMode::Loop : WrapMode::Once;
    const float len = c.length();
    if (advance && s.enabled_ && dt != 0) {
      const float before = s.time_;
      s.time_ += dt * s.speed;
      passed.clear();
      c.EventsBetween(before, s.time_, mode == WrapMode::Loop, before == 0, passed);
      for (const AnimationEvent* e : passed) events.emplace_back(e->functionName, e->argument);
    }
    float t = s.time_;
    if (mode == WrapMode::Loop) {
      // Only the sampling time is wrapped; time_ runs on. With a length of 2, time 5 samples at 1,
      // and floor also brings -0.5 to 1.5.
      t = len > 0 ? t - std::floor(t / len) * len : 0.0f;
    } else {
      t = std::clamp(t, 0.0f, len);
    }
    if (const std::vector<int>* slots = binder_.SlotsOf(&c)) {
      for (std::size_t i = 0; i < c.curves().size() && i < slots->size(); ++i) {
        int slot = (*slots)[i];
        // A negative slot marks a curve with nothing to write to.
        if (slot < 0) continue;
        values_[static_cast<std::size_t>(slot)] = c.curves()[i].curve.Evaluate(t);
        touched_[static_cast<std::size_t>(slot)] = 1;
        any = true;
      }
    }
    s.sample_ = false;
    // Tested after the curves are evaluated, so the last pose is still written: with length 1, a
    // step from 0.95 to 1.05 samples at 1 and then switches the state off. At negative speed the
    // end is time 0.
    if (mode == WrapMode::Once && s.enabled_ && (s.speed >= 0 ? s.time_ >= len : s.time_ <= 0)) {
      s.enabled_ = false;  // the end pose stays; the state is rewound for the next Play
      s.time_ = 0;
    }
  }
  if (any) binder_.Apply(values_, touched_);
  if (events.empty()) return;
  // A receiver may destroy the object, so the reference is looked up again before each event and
  // the rest are dropped once it is gone.
  Ref<GameObject> go(gameObject());
  for (const auto& [function, argument] : events) {
    GameObject* target = go.get();
    if (!target) break;
    if (!target->SendMessage(function, argument)) {
      Debug::LogWarning("Animation '{0}': animation event '{1}' has no receiver", target->name(),
                        function);
    }
  }
}

}  // namespace engine
