#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_binder.h"
#include "engine/core/component.h"

namespace engine {

class AnimationClip;

enum class WrapMode {
  Default,  // the clip's own: Loop when it loops, else Once
  Once,     // at the end: the end pose, then the state stops and rewinds
  Loop,
  ClampForever,  // holds the end pose and keeps playing
};

// One clip of a legacy player with its playback values.
class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
  float time() const { return time_; }
  // Takes effect in the pose at the next evaluation, playing or not.
  void SetTime(float seconds);
  float length() const;
  float normalizedTime() const;
  void SetNormalizedTime(float t);
  bool enabled() const { return enabled_; }

  float speed = 1;
  WrapMode wrapMode = WrapMode::Default;

 private:
  friend class Animation;
  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  float time_ = 0;
  bool enabled_ = false;  // playing
  bool sample_ = false;   // the pose must follow a time set by hand
};

// The legacy clip player: named clips, one playing at a time (Play stops the others),
// sampled after the animators of the frame. Only the values its playing clips key are
// written. Clip events fire as with Animator.
class Animation final : public Component {
 public:
  Animation() = default;
  Animation(const Animation& other);

  // The clip that Play() without a name plays; added under its own name when set.
  std::shared_ptr<const AnimationClip> clip;
  bool playAutomatically = true;  // plays `clip` when enabled
  WrapMode wrapMode = WrapMode::Default;

  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // Null when there is no clip by that name. Valid until clips are added.
  AnimationState* state(std::string_view name);

  // Plays from where the state's time stands. False when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  // Stops and rewinds.
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // Poses every playing state (and any with a time set by hand) now.
  void Sample();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  void Evaluate(float deltaTime);
  void EnsureDefaultClip();
  void EnsureBound();
  void PoseStates(bool advance, float dt);

  std::vector<AnimationState> states_;
  AnimationBinder binder_;
  std::vector<float> values_;
  std::vector<std::uint8_t> touched_;
};

}  // namespace engine
