#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

// The id of a state, layer or parameter name: 32-bit FNV-1a of its bytes, as an int.
// Pure and constexpr, so ids can be computed in static initialisation.
constexpr int AnimatorHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(h);
}

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If/IfNot test a bool or trigger; the others compare a float or int with threshold.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

// A way out of a state (or out of any state of a layer). It fires when all conditions
// hold and, with an exit time, once the source's normalized time has reached it (in a
// looping state: each time the time passes that fraction of a loop). Triggers that it
// tests are used up when it fires. A transition with neither conditions nor exit time
// never fires.
struct AnimatorTransition {
  std::string destination;  // a state of the same layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalized time of the source
  float duration = 0;  // seconds of cross-fade; 0 switches at once
  float offset = 0;    // normalized time at which the destination starts
};

struct BlendTreeChild {
  std::shared_ptr<const AnimationClip> clip;
  float threshold = 0;
};

// Clips blended by one float parameter: between the two thresholds around its value,
// linearly, and the end clip alone outside them. Children share the state's
// normalized time.
struct BlendTree1D {
  std::string parameter;
  std::vector<BlendTreeChild> children;  // ascending thresholds
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // ignored when the state has a blend tree
  std::optional<BlendTree1D> blendTree;
  float speed = 1;
  bool loop = false;
  std::string tag;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1;  // layer 0 always counts fully
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorTransition> anyStateTransitions;
};

// A state machine as data, built by scenes and shared by the animators that run it.
// Layers above the first override the ones below by their weight, for the values they
// animate.
class AnimatorController {
 public:
  AnimatorController() = default;
  explicit AnimatorController(std::string name) : name(std::move(name)) {}

  std::string name;
  std::vector<AnimatorLayer> layers;
  std::vector<AnimatorParameter> parameters;

  AnimatorLayer& AddLayer(std::string layerName, float weight = 1);
  // Adds to the layer (the first layer is made when there is none yet).
  AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip,
                          int layer = 0);
  AnimatorParameter& AddFloat(std::string paramName, float value = 0);
  AnimatorParameter& AddInt(std::string paramName, int value = 0);
  AnimatorParameter& AddBool(std::string paramName, bool value = false);
  AnimatorParameter& AddTrigger(std::string paramName);

  // Every clip of every state, in order, each once.
  std::vector<const AnimationClip*> AllClips() const;
};

}  // namespace engine
