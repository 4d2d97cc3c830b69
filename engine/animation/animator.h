#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_binder.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

enum class AnimatorUpdateMode {
  Normal,          // Engine::Phase::Animators, with the frame's scaled time
  AnimatePhysics,  // Engine::Phase::PhysicsAnimators, once per fixed step
  UnscaledTime,    // Engine::Phase::Animators, with the frame's unscaled time
};

// Where a layer's current state stands.
struct AnimatorStateInfo {
  int fullPathHash = 0;  // of "Layer.State"
  int shortNameHash = 0;
  int tagHash = 0;
  float normalizedTime = 0;  // unbounded: 1.5 is half way through the second loop
  float length = 0;          // seconds
  float speed = 1;
  float speedMultiplier = 1;  // the animator's speed
  bool loop = false;
  bool IsName(std::string_view name) const;  // short name or "Layer.State"
  bool IsTag(std::string_view tag) const;
};

// Runs an AnimatorController on its object: advances each layer's state, takes the
// transitions whose conditions hold, samples the clips, writes every value the
// controller animates (values no current state keys go back to their bind-time
// defaults, so keyed values are rewritten on every evaluation), then calls the clip
// events that playback passed. Evaluated in its update mode's phase while enabled, or
// at once by Update(dt); Update(0) poses without advancing. Play switches at once; the
// pose follows at the next evaluation.
struct AnimationEvent;

class Animator final : public Component {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator() = default;
  // Copies the set-up; playback starts afresh in the copy.
  Animator(const Animator& other);

  static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // Starts every layer at its default state and the parameters at their defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  float speed = 1;  // multiplies every state's speed; 0 holds the pose
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // layer -1: the first layer that has the state. normalizedTime kKeepTime: from the
  // start, or where it is when the state is already playing. An unknown state is
  // logged and changes nothing.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
  // normalizedDuration is in units of the current state's length; 0 switches at once.
  void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                 float normalizedTime = kKeepTime);
  void CrossFade(int stateHash, float normalizedDuration, int layer = -1,
                 float normalizedTime = kKeepTime);
  void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                            float normalizedTime = kKeepTime);

  using Component::Update;
  // Advances by deltaTime (times speed) and evaluates now, whatever the update mode.
  void Update(float deltaTime);
  // Seconds into layer 0's current state.
  void SetPlaybackTime(float seconds);
  // Binds the clips again, e.g. after objects or components under the animator changed.
  void Rebind();

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  bool HasState(int layer, int stateHash) const;
  bool IsInTransition(int layer) const;
  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;
  // Layer 0 always weighs 1.
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  // Critically damped towards value, advanced by deltaTime, reaching it in about dampTime.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  void SetFloat(int id, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  // Stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;

  struct Param {
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float f = 0;
    int i = 0;
    bool b = false;
    float velocity = 0;
  };
  struct TransitionRun {
    int destination = -1;
    std::vector<int> conditionParams;
  };
  struct StateRun {
    int shortHash = 0;
    int fullHash = 0;
    int tagHash = 0;
    int blendParam = -1;
    std::vector<TransitionRun> transitions;
  };
  struct Playback {
    int state = -1;
    double normalized = 0;
    bool fresh = true;  // events at the start time still fire at the first advance
  };
  struct LayerRun {
    float weight = 1;
    Playback current;
    Playback previous;  // the state faded out of, while a cross-fade runs
    float fadeDuration = 0;
    float fadeElapsed = 0;
    std::vector<StateRun> states;
    std::vector<TransitionRun> anyState;
  };
  struct PendingEvent {
    std::string function;
    MessageArg argument;
  };

  void Evaluate(float deltaTime);
  bool EnsureReady();
  void Initialize();
  TransitionRun MakeTransition(const AnimatorLayer& layer, const AnimatorTransition& t) const;
  int FindParam(int hash, AnimatorParameterType type, std::string_view name) const;
  Param* ParamFor(int hash, AnimatorParameterType type, std::string_view name);
  bool FindState(int hash, int layer, int& outLayer, int& outState) const;
  void PlayAt(int layer, int state, float normalizedTime, float fadeSeconds);
  double StateLength(int layer, int state) const;
  void BlendWeights(const BlendTree1D& tree, int param);
  void Advance(int layer, float dt);
  bool ConditionsHold(const AnimatorTransition& t, const TransitionRun& run) const;
  void CheckTransitions(int layer, double before, double after);
  void CollectEvents(const AnimatorState& state, double from, double to, bool fresh);
  void Pose();
  void AccumulateState(int layer, const Playback& p, float weight);
  void AccumulateClip(const AnimationClip& clip, double normalized, bool loop, float weight);
  void FireEvents();
  void WarnOnce(int key, std::string_view what, std::string_view name) const;

  std::shared_ptr<const AnimatorController> controller_;
  bool initialized_ = false;
  std::vector<Param> params_;
  std::vector<LayerRun> layers_;
  AnimationBinder binder_;
  std::vector<float> values_, accum_, weights_, blend_;
  std::vector<std::uint8_t> touched_;
  std::vector<PendingEvent> pending_;
  std::vector<const AnimationEvent*> events_;
  mutable std::vector<int> warned_;
};

}  // namespace engine
