/*
 * Runs a controller's state machines and writes the blended result to the object's transforms and
 * members. Initialize turns the controller's names into indices and hashes held in params_ and
 * layers_, which run parallel to the controller's own lists; EnsureReady rebuilds them when the
 * shapes differ. Evaluate then advances each layer in time, queues the events passed and takes
 * transitions, poses all layers together through the binder, and only then sends the events. The
 * blend weights sit in one scratch array, blend_, that each blend tree overwrites, so its contents
 * belong to the last state asked about.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_system.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

// FNV-1a continued over more bytes, so "Layer.State" hashes without building the string.
int HashContinue(int seed, std::string_view more) {
  std::uint32_t h = static_cast<std::uint32_t>(seed);
  for (char c : more) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(h);
}

// Gives the same value as hashing "Layer.State" in one go, which IsName and FindState depend on
// when a caller passes the full path.
int FullPathHash(std::string_view layer, std::string_view state) {
  return HashContinue(HashContinue(AnimatorHash(layer), "."), state);
}

// Floor rather than truncation, so -0.25 gives 0.75 and a loop played backwards wraps to its end.
double Fraction(double x) { return x - std::floor(x); }

}  // namespace

// Matches either the bare state name or the name with its layer in front.
bool AnimatorStateInfo::IsName(std::string_view name) const {
  int h = AnimatorHash(name);
  return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return AnimatorHash(tag) == tagHash; }

// Copies the settings but no playback: the copy builds its own parameters and starts in the
// default states.
Animator::Animator(const Animator& other)
    : Component(other),
      speed(other.speed),
      updateMode(other.updateMode),
      controller_(other.controller_) {}

// ---- set-up -----------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // A new controller drops all parameter values and playback, and the binding goes too because its
  // slots belong to the old clips.
  initialized_ = false;
  binder_.Clear();
  Initialize();
}

void Animator::Awake() { EnsureReady(); }

void Animator::OnEnable() { AnimationSystem::Get().Add(this); }

void Animator::OnDisable() {
  if (Engine::Exists()) AnimationSystem::Get().Remove(this);
}

// The next Pose binds again and takes the pose found then as the new defaults. States and
// parameters carry on.
void Animator::Rebind() { binder_.Clear(); }

// Resolves names to indices so that evaluation compares no strings. params_ must already be
// filled, since the condition loop runs over its size.
Animator::TransitionRun Animator::MakeTransition(const AnimatorLayer& layer,
                                                 const AnimatorTransition& t) const {
  TransitionRun run;
  for (std::size_t s = 0; s < layer.states.size(); ++s) {
    if (layer.states[s].name == t.destination) run.destination = static_cast<int>(s);
  }
  // The unresolved transition stays in the list, so that indices still match the controller's;
  // CheckTransitions refuses it by its -1.
  if (run.destination < 0) {
    Debug::LogWarning("Animator '{0}': transition to unknown state '{1}' in layer '{2}'",
                      gameObject() ? gameObject()->name() : std::string(), t.destination,
                      layer.name);
  }
  for (const AnimatorCondition& c : t.conditions) {
    // A condition whose parameter is not found keeps -1, and ConditionsHold then fails the whole
    // transition.
    int found = -1;
    for (std::size_t p = 0; p < params_.size(); ++p) {
      if (controller_->parameters[p].name == c.parameter) found = static_cast<int>(p);
    }
    run.conditionParams.push_back(found);
  }
  return run;
}

void Animator::Initialize() {
  // Set before the controller is tested, so an animator without one is not initialized again on
  // each call.
  initialized_ = true;
  params_.clear();
  layers_.clear();
  if (!controller_) return;
  // Parameters come first because the layers below look them up by index.
  for (const AnimatorParameter& p : controller_->parameters) {
    params_.push_back(
        Param{AnimatorHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool, 0});
  }
  std::size_t maxChildren = 0;
  for (std::size_t li = 0; li < controller_->layers.size(); ++li) {
    const AnimatorLayer& layer = controller_->layers[li];
    LayerRun run;
    // The base layer has full weight whatever its default says; Pose and GetLayerWeight hold to
    // the same rule.
    run.weight = li == 0 ? 1.0f : layer.defaultWeight;
    for (const AnimatorState& s : layer.states) {
      StateRun sr;
      sr.shortHash = AnimatorHash(s.name);
      sr.fullHash = FullPathHash(layer.name, s.name);
      sr.tagHash = AnimatorHash(s.tag);
      if (s.blendTree) {
        // The largest tree sets the size of the shared blend_ array, so no state has to allocate
        // while evaluating.
        maxChildren = std::max(maxChildren, s.blendTree->children.size());
        // A tree whose parameter is not found keeps blendParam negative, and BlendWeights then
        // works with 0.
        for (std::size_t p = 0; p < params_.size(); ++p) {
          if (controller_->parameters[p].name == s.blendTree->parameter)
            sr.blendParam = static_cast<int>(p);
        }
      }
      for (const AnimatorTransition& t : s.transitions)
        sr.transitions.push_back(MakeTransition(layer, t));
      run.states.push_back(std::move(sr));
    }
    for (const AnimatorTransition& t : layer.anyStateTransitions)
      run.anyState.push_back(MakeTransition(layer, t));
    if (!layer.states.empty()) {
      // The first state is the fallback when the default is empty or names no state. A layer
      // without states keeps a negative index and is passed over by Advance.
      run.current.state = 0;
      for (std::size_t s = 0; s < layer.states.size(); ++s) {
        if (!layer.defaultState.empty() && layer.states[s].name == layer.defaultState)
          run.current.state = static_cast<int>(s);
      }
    }
    layers_.push_back(std::move(run));
  }
  blend_.assign(maxChildren, 0.0f);
}

// Ready to evaluate: initialized for the controller as it is now. A controller changed
// in place after it was set is picked up again rather than read out of step.
bool Animator::EnsureReady() {
  if (!initialized_) Initialize();
  if (!controller_) return false;
  // Only counts are compared. After an in-place change that keeps every count, such as a renamed
  // state, SetController has to be called to refresh the hashes.
  bool same = layers_.size() == controller_->layers.size() &&
              params_.size() == controller_->parameters.size();
  for (std::size_t i = 0; same && i < layers_.size(); ++i) {
    const AnimatorLayer& l = controller_->layers[i];
    same = layers_[i].states.size() == l.states.size() &&
           layers_[i].anyState.size() == l.anyStateTransitions.size();
    for (std::size_t s = 0; same && s < l.states.size(); ++s)
      same = layers_[i].states[s].transitions.size() == l.states[s].transitions.size();
  }
  if (!same) {
    // This starts over: parameters return to their defaults and each layer to its default state.
    Initialize();
    binder_.Clear();
  }
  return true;
}

// The key stands for the complaint: each key is reported once per animator, so a bad call made
// every frame does not flood the log.
void Animator::WarnOnce(int key, std::string_view what, std::string_view name) const {
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  Debug::LogWarning("Animator '{0}': {1} '{2}'", gameObject() ? gameObject()->name() : "", what,
                    name);
}

// ---- parameters -------------------------------------------------------------------------

int Animator::FindParam(int hash, AnimatorParameterType type, std::string_view name) const {
  // The getters are const but may be the first call on this animator, so the lazy set-up has to be
  // let through here.
  if (!const_cast<Animator*>(this)->EnsureReady()) {
    // One fixed key for all parameters: a missing controller is reported once, not once per name.
    WarnOnce(0, "has no controller; parameter ignored:", name);
    return -1;
  }
  for (std::size_t i = 0; i < params_.size(); ++i) {
    if (params_[i].hash != hash) continue;
    if (params_[i].type != type) {
      // The changed key keeps this warning separate from the one for a missing parameter, which
      // uses the plain hash.
      WarnOnce(hash ^ 0x5bd1e995, "parameter is of another type:", name);
      return -1;
    }
    return static_cast<int>(i);
  }
  WarnOnce(hash, "has no parameter", name);
  return -1;
}

// The pointer goes into params_ and is good only until the next Initialize; the setters use it at
// once and don't keep it.
Animator::Param* Animator::ParamFor(int hash, AnimatorParameterType type, std::string_view name) {
  int i = FindParam(hash, type, name);
  return i < 0 ? nullptr : &params_[static_cast<std::size_t>(i)];
}

namespace {
// fmt rather than "#" + to_string: gcc 12 at -O3 warns falsely about the string append.
std::string IdName(int id) { return fmt::format("#{}", id); }
}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
  if (Param* p = ParamFor(AnimatorHash(name), AnimatorParameterType::Float, name)) p->f = value;
}
void Animator::SetFloat(int id, float value) {
  if (Param* p = ParamFor(id, AnimatorParameterType::Float, IdName(id))) p->f = value;
}
void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  if (Param* p = ParamFor(AnimatorHash(name), AnimatorParameterType::Float, name)) {
    // The smoothing speed lives in the parameter and carries over from call to call, so this is
    // meant to be called repeatedly with the time passed since the last call. The undamped
    // SetFloat leaves that speed as it is.
    p->f = Mathf::SmoothDamp(p->f, value, p->velocity, dampTime, Mathf::Infinity, deltaTime);
  }
}
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
  if (Param* p = ParamFor(id, AnimatorParameterType::Float, IdName(id))) {
    p->f = Mathf::SmoothDamp(p->f, value, p->velocity, dampTime, Mathf::Infinity, deltaTime);
  }
}
float Animator::GetFloat(std::string_view name) const {
  int i = FindParam(AnimatorHash(name), AnimatorParameterType::Float, name);
  // A missing parameter or one of another type reads as 0, with the warning already given by
  // FindParam.
  return i < 0 ? 0.0f : params_[static_cast<std::size_t>(i)].f;
}
float Animator::GetFloat(int id) const {
  int i = FindParam(id, AnimatorParameterType::Float, IdName(id));
  return i < 0 ? 0.0f : params_[static_cast<std::size_t>(i)].f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Param* p = ParamFor(AnimatorHash(name), AnimatorParameterType::Int, name)) p->i = value;
}
void Animator::SetInteger(int id, int value) {
  if (Param* p = ParamFor(id, AnimatorParameterType::Int, IdName(id))) p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  int i = FindParam(AnimatorHash(name), AnimatorParameterType::Int, name);
  return i < 0 ? 0 : params_[static_cast<std::size_t>(i)].i;
}
int Animator::GetInteger(int id) const {
  int i = FindParam(id, AnimatorParameterType::Int, IdName(id));
  return i < 0 ? 0 : params_[static_cast<std::size_t>(i)].i;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = ParamFor(AnimatorHash(name), AnimatorParameterType::Bool, name)) p->b = value;
}
void Animator::SetBool(int id, bool value) {
  if (Param* p = ParamFor(id, AnimatorParameterType::Bool, IdName(id))) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  int i = FindParam(AnimatorHash(name), AnimatorParameterType::Bool, name);
  return i >= 0 && params_[static_cast<std::size_t>(i)].b;
}
bool Animator::GetBool(int id) const {
  int i = FindParam(id, AnimatorParameterType::Bool, IdName(id));
  return i >= 0 && params_[static_cast<std::size_t>(i)].b;
}
void Animator::SetTrigger(std::string_view name) {
  // A trigger shares the bool field but stays set until a transition that tests it is taken, or
  // until ResetTrigger.
  if (Param* p = ParamFor(AnimatorHash(name), AnimatorParameterType::Trigger, name)) p->b = true;
}
void Animator::SetTrigger(int id) {
  if (Param* p = ParamFor(id, AnimatorParameterType::Trigger, IdName(id))) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = ParamFor(AnimatorHash(name), AnimatorParameterType::Trigger, name)) p->b = false;
}
void Animator::ResetTrigger(int id) {
  if (Param* p = ParamFor(id, AnimatorParameterType::Trigger, IdName(id))) p->b = false;
}

// ---- layers and states ------------------------------------------------------------------

int Animator::layerCount() const {
  return controller_ ? static_cast<int>(controller_->layers.size()) : 0;
}

std::string Animator::GetLayerName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return controller_->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i) {
    if (controller_->layers[static_cast<std::size_t>(i)].name == layerName) return i;
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  const_cast<Animator*>(this)->EnsureReady();
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0;
  return layer == 0 ? 1.0f : layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  EnsureReady();
  if (layer <= 0 || layer >= static_cast<int>(layers_.size())) {
    // Setting the base layer's weight is ignored without a word; a negative or too large index
    // gets a warning.
    if (layer != 0) WarnOnce(layer * 7919 + 1, "has no layer", std::to_string(layer));
    return;
  }
  layers_[static_cast<std::size_t>(layer)].weight = Mathf::Clamp01(weight);
}

// A negative layer searches all of them and takes the first match in layer order. The outputs are
// written only on success, and callers must have run EnsureReady.
bool Animator::FindState(int hash, int layer, int& outLayer, int& outState) const {
  for (std::size_t li = 0; li < layers_.size(); ++li) {
    if (layer >= 0 && static_cast<int>(li) != layer) continue;
    const std::vector<StateRun>& states = layers_[li].states;
    for (std::size_t s = 0; s < states.size(); ++s) {
      if (states[s].shortHash == hash || states[s].fullHash == hash) {
        outLayer = static_cast<int>(li);
        outState = static_cast<int>(s);
        return true;
      }
    }
  }
  return false;
}

bool Animator::HasState(int layer, int stateHash) const {
  const_cast<Animator*>(this)->EnsureReady();
  int l, s;
  return FindState(stateHash, layer, l, s);
}

bool Animator::IsInTransition(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return false;
  // PlayAt fills previous when a fade starts and Advance empties it when the fade is over, so its
  // index alone tells.
  return layers_[static_cast<std::size_t>(layer)].previous.state >= 0;
}

double Animator::StateLength(int layer, int state) const {
  const AnimatorState& s =
      controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
  double len = 0;
  if (s.blendTree) {
    const int param =
        layers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].blendParam;
    const_cast<Animator*>(this)->BlendWeights(*s.blendTree, param);
    for (std::size_t i = 0; i < s.blendTree->children.size() && i < blend_.size(); ++i) {
      const auto& clip = s.blendTree->children[i].clip;
      if (clip) len += blend_[i] * clip->length();
    }
  } else if (s.clip) {
    len = s.clip->length();
  }
  // An empty state or a one-key pose still has a length, so time can be normalized.
  return len > 0 ? len : 1.0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  // Without a controller the caller gets the same warning and an info left at its defaults.
  if (!const_cast<Animator*>(this)->EnsureReady() || layer < 0 ||
      layer >= static_cast<int>(layers_.size())) {
    WarnOnce(layer * 7919 + 2, "has no layer", std::to_string(layer));
    return info;
  }
  const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  if (run.current.state < 0) return info;
  const StateRun& sr = run.states[static_cast<std::size_t>(run.current.state)];
  const AnimatorState& s = controller_->layers[static_cast<std::size_t>(layer)]
                               .states[static_cast<std::size_t>(run.current.state)];
  info.fullPathHash = sr.fullHash;
  info.shortNameHash = sr.shortHash;
  info.tagHash = sr.tagHash;
  // Not wrapped: 2.25 means a quarter of the way through the third pass.
  info.normalizedTime = static_cast<float>(run.current.normalized);
  info.length = static_cast<float>(StateLength(layer, run.current.state));
  info.speed = s.speed;
  info.speedMultiplier = speed;
  info.loop = s.loop;
  return info;
}

// The one place where a layer changes state, for calls and transitions alike. Layer and state must
// be valid indices, and the fade is in seconds.
void Animator::PlayAt(int layer, int state, float normalizedTime, float fadeSeconds) {
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  const bool same = run.current.state == state;
  // Asking for the state already playing, with no time given, changes nothing and lets a running
  // fade go on.
  if (normalizedTime == kKeepTime && same) return;
  // The last value marks the playback as fresh, so an event exactly at the start time fires on its
  // first step.
  Playback next{state, normalizedTime == kKeepTime ? 0.0 : static_cast<double>(normalizedTime),
                true};
  // A fade needs another state to come from. One begun during a fade replaces previous, so the
  // older outgoing state drops out of the pose at once.
  if (fadeSeconds > 0 && run.current.state >= 0 && !same) {
    run.previous = run.current;
    run.fadeDuration = fadeSeconds;
    run.fadeElapsed = 0;
  } else {
    // Clears a fade still running from an earlier change; otherwise the old state would go on
    // mixing into the pose.
    run.previous = Playback{};
    run.fadeDuration = 0;
  }
  run.current = next;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!EnsureReady()) {
    WarnOnce(1, "has no controller; can't play", stateName);
    return;
  }
  int l, s;
  if (!FindState(AnimatorHash(stateName), layer, l, s)) {
    WarnOnce(AnimatorHash(stateName), "has no state", stateName);
    return;
  }
  // The time is passed on unchanged, so Play without a time on the current state does not restart
  // it, unlike CrossFade.
  PlayAt(l, s, normalizedTime, 0);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (!EnsureReady()) {
    WarnOnce(1, "has no controller; can't play", IdName(stateHash));
    return;
  }
  int l, s;
  if (!FindState(stateHash, layer, l, s)) {
    WarnOnce(stateHash, "has no state", IdName(stateHash));
    return;
  }
  PlayAt(l, s, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTime) {
  CrossFade(AnimatorHash(stateName), normalizedDuration, layer, normalizedTime);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedTime) {
  if (!EnsureReady()) return;
  int l, s;
  if (!FindState(stateHash, layer, l, s)) {
    WarnOnce(stateHash, "has no state", IdName(stateHash));
    return;
  }
  const LayerRun& run = layers_[static_cast<std::size_t>(l)];
  // The duration is a share of the current state's length: 0.25 of a 2 s state fades for 0.5 s.
  // With no current state 1 s stands in.
  double from = run.current.state >= 0 ? StateLength(l, run.current.state) : 1.0;
  // A cross-fade of 0 switches at once; it also starts the state over.
  float keep = normalizedTime == kKeepTime ? 0.0f : normalizedTime;
  // When the target is already the current state, PlayAt ignores the duration and restarts it
  // directly.
  PlayAt(l, s, keep, static_cast<float>(normalizedDuration * from));
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float normalizedTime) {
  if (!EnsureReady()) return;
  int l, s;
  if (!FindState(AnimatorHash(stateName), layer, l, s)) {
    WarnOnce(AnimatorHash(stateName), "has no state", stateName);
    return;
  }
  // Zero replaces kKeepTime here as well, so fading to the current state starts it over instead of
  // returning early.
  PlayAt(l, s, normalizedTime == kKeepTime ? 0.0f : normalizedTime, seconds);
}

void Animator::SetPlaybackTime(float seconds) {
  if (!EnsureReady() || layers_.empty() || layers_[0].current.state < 0) return;
  // Moves the base layer only: 1.5 s into a 2 s state is stored as 0.75. Events jumped over are
  // not collected, and the pose changes at the next evaluation.
  layers_[0].current.normalized = seconds / StateLength(0, layers_[0].current.state);
}

// ---- evaluation -------------------------------------------------------------------------

void Animator::Update(float deltaTime) { Evaluate(deltaTime); }

// Weights at most two neighbouring children, adding up to 1. Thresholds must rise along the list.
// With thresholds 0, 1 and 3 and a parameter of 2, t is (2 - 1) / (3 - 1) = 0.5 and the weights
// are 0, 0.5, 0.5.
void Animator::BlendWeights(const BlendTree1D& tree, int param) {
  const std::size_t n = std::min(tree.children.size(), blend_.size());
  // The array still holds the weights of whichever tree used it last.
  for (std::size_t i = 0; i < n; ++i) blend_[i] = 0;
  if (n == 0) return;
  float p = param >= 0 && static_cast<std::size_t>(param) < params_.size()
                ? params_[static_cast<std::size_t>(param)].f
                : 0.0f;
  // Below the first threshold the first child plays alone; there is no extrapolation.
  if (p <= tree.children[0].threshold) {
    blend_[0] = 1;
    return;
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    float a = tree.children[i].threshold, b = tree.children[i + 1].threshold;
    if (p < b) {
      // The test guards the division when two thresholds do not rise; the upper child then takes
      // all the weight.
      float t = b > a ? (p - a) / (b - a) : 1.0f;
      blend_[i] = 1 - t;
      blend_[i + 1] = t;
      return;
    }
  }
  // Reached when the parameter is at or above the last threshold, or when the tree has one child.
  blend_[n - 1] = 1;
}

// All conditions must hold. An empty list holds too, which lets a transition with only an exit
// time through.
bool Animator::ConditionsHold(const AnimatorTransition& t, const TransitionRun& run) const {
  for (std::size_t c = 0; c < t.conditions.size(); ++c) {
    int pi = c < run.conditionParams.size() ? run.conditionParams[c] : -1;
    if (pi < 0 || static_cast<std::size_t>(pi) >= params_.size()) return false;
    const Param& p = params_[static_cast<std::size_t>(pi)];
    // Numeric modes compare as float, so an Int parameter is converted first. If and IfNot read
    // the bool that triggers also use.
    const float v = p.type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f;
    const float th = t.conditions[c].threshold;
    bool ok = false;
    switch (t.conditions[c].mode) {
      case AnimatorConditionMode::If:
        ok = p.b;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !p.b;
        break;
      case AnimatorConditionMode::Greater:
        ok = v > th;
        break;
      case AnimatorConditionMode::Less:
        ok = v < th;
        break;
      case AnimatorConditionMode::Equals:
        ok = v == th;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v != th;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Takes at most one transition per layer and evaluation. Before and after are the normalized times
// around the step just made, both unwrapped.
void Animator::CheckTransitions(int layer, double before, double after) {
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  const AnimatorLayer& def = controller_->layers[static_cast<std::size_t>(layer)];
  if (run.current.state < 0) return;
  const AnimatorState& state = def.states[static_cast<std::size_t>(run.current.state)];
  auto allowed = [&](const AnimatorTransition& t, const TransitionRun& r, bool anyState) {
    // A transition with neither exit time nor conditions is never taken.
    if (r.destination < 0 || (!t.hasExitTime && t.conditions.empty())) return false;
    // Otherwise an any-state transition would restart its own target on every evaluation for as
    // long as its conditions hold.
    if (anyState && r.destination == run.current.state) return false;
    if (t.hasExitTime) {
      // In a loop the exit point counts once per pass, when the step crosses it. For exit time
      // 0.75 and a step from 1.7 to 1.8 the floors are 0 and 1, so it is reached. Without a loop
      // it stays reached from then on, and conditions may come true later.
      bool reached = state.loop ? std::floor(before - t.exitTime) < std::floor(after - t.exitTime)
                                : after >= t.exitTime;
      if (!reached) return false;
    }
    return ConditionsHold(t, r);
  };
  const AnimatorTransition* chosen = nullptr;
  const TransitionRun* chosenRun = nullptr;
  // Any-state transitions go before the state's own, and within each list the first one allowed
  // wins.
  for (std::size_t i = 0; !chosen && i < def.anyStateTransitions.size() && i < run.anyState.size();
       ++i) {
    if (allowed(def.anyStateTransitions[i], run.anyState[i], true)) {
      chosen = &def.anyStateTransitions[i];
      chosenRun = &run.anyState[i];
    }
  }
  const std::vector<TransitionRun>& own =
      run.states[static_cast<std::size_t>(run.current.state)].transitions;
  for (std::size_t i = 0; !chosen && i < state.transitions.size() && i < own.size(); ++i) {
    if (allowed(state.transitions[i], own[i], false)) {
      chosen = &state.transitions[i];
      chosenRun = &own[i];
    }
  }
  if (!chosen) return;
  // Triggers are used up only by the transition taken; one tested by a refused transition stays
  // set. Layers advance in order, so a later layer no longer sees a trigger used by an earlier one
  // in the same evaluation. The indices need no check, as ConditionsHold has just accepted them.
  for (std::size_t c = 0; c < chosen->conditions.size(); ++c) {
    int pi = chosenRun->conditionParams[c];
    if (params_[static_cast<std::size_t>(pi)].type == AnimatorParameterType::Trigger)
      params_[static_cast<std::size_t>(pi)].b = false;
  }
  // Restarting the same state through a transition is a real restart.
  if (chosenRun->destination == run.current.state) run.current.state = -1;
  // After a reset to -1, PlayAt finds neither the same state nor one to fade from, so a
  // self-transition switches at once whatever its duration.
  PlayAt(layer, chosenRun->destination, chosen->offset, chosen->duration);
}

void Animator::CollectEvents(const AnimatorState& state, double from, double to, bool fresh) {
  auto clipEvents = [&](const AnimationClip& clip) {
    if (clip.events().empty()) return;
    const double len = clip.length();
    events_.clear();
    clip.EventsBetween(from * len, to * len, state.loop, fresh, events_);
    for (const AnimationEvent* e : events_) pending_.push_back({e->functionName, e->argument});
  };
  if (state.blendTree) {
    for (std::size_t i = 0; i < state.blendTree->children.size() && i < blend_.size(); ++i) {
      // A child with any weight fires its events in full; a child at zero fires none.
      if (blend_[i] > 0 && state.blendTree->children[i].clip)
        clipEvents(*state.blendTree->children[i].clip);
    }
  } else if (state.clip) {
    clipEvents(*state.clip);
  }
}

// Moves one layer by dt seconds, already scaled by the animator's speed. The order matters: the
// outgoing state first, then the current one with its events, and the transitions last.
void Animator::Advance(int layer, float dt) {
  LayerRun& run = layers_[static_cast<std::size_t>(layer)];
  const AnimatorLayer& def = controller_->layers[static_cast<std::size_t>(layer)];
  if (run.current.state < 0) return;
  if (run.previous.state >= 0) {
    const AnimatorState& prev = def.states[static_cast<std::size_t>(run.previous.state)];
    // The outgoing state keeps moving while it fades, but its events are no longer collected.
    run.previous.normalized += dt * prev.speed / StateLength(layer, run.previous.state);
    // The absolute value lets a fade finish when the animator plays backwards.
    run.fadeElapsed += std::fabs(dt);
    if (run.fadeElapsed >= run.fadeDuration) run.previous = Playback{};
  }
  const AnimatorState& state = def.states[static_cast<std::size_t>(run.current.state)];
  const double before = run.current.normalized;
  // A 0.1 s step at speed 1 in a 2 s state adds 0.05. StateLength must be asked for the current
  // state after the outgoing one, because CollectEvents below reads the weights it leaves in
  // blend_.
  const double step = dt * state.speed / StateLength(layer, run.current.state);
  run.current.normalized += step;
  // A step of zero keeps the playback fresh, so an event at the start time still fires once time
  // moves.
  if (step != 0) {
    CollectEvents(state, before, run.current.normalized, run.current.fresh);
    run.current.fresh = false;
  }
  // Runs even when time stands still, so conditions work at zero speed. The events of the state
  // being left are already queued by now.
  CheckTransitions(layer, before, run.current.normalized);
}

void Animator::AccumulateClip(const AnimationClip& clip, double normalized, bool loop,
                              float weight) {
  const std::vector<int>* slots = binder_.SlotsOf(&clip);
  // A clip that was not in the list given to Bind has no slots and adds nothing.
  if (!slots) return;
  const double len = clip.length();
  // A loop wraps, so exactly 1.0 samples the start again; otherwise the time is held between the
  // first and last pose.
  const double t = (loop ? Fraction(normalized) : std::clamp(normalized, 0.0, 1.0)) * len;
  const std::vector<ClipCurve>& curves = clip.curves();
  for (std::size_t i = 0; i < curves.size() && i < slots->size(); ++i) {
    int s = (*slots)[i];
    if (s < 0) continue;
    accum_[static_cast<std::size_t>(s)] += weight * curves[i].curve.Evaluate(static_cast<float>(t));
    // The summed weight tells Pose how much of the slot the layer really keyed.
    weights_[static_cast<std::size_t>(s)] += weight;
  }
}

void Animator::AccumulateState(int layer, const Playback& p, float weight) {
  if (p.state < 0 || weight <= 0) return;
  const AnimatorState& s = controller_->layers[static_cast<std::size_t>(layer)]
                               .states[static_cast<std::size_t>(p.state)];
  if (s.blendTree) {
    // Computed afresh because blend_ may hold the weights of another state, such as the other side
    // of a fade.
    BlendWeights(*s.blendTree, layers_[static_cast<std::size_t>(layer)]
                                   .states[static_cast<std::size_t>(p.state)]
                                   .blendParam);
    for (std::size_t i = 0; i < s.blendTree->children.size() && i < blend_.size(); ++i) {
      const auto& clip = s.blendTree->children[i].clip;
      // Child weights multiply the fade weight: a child at 0.5 in a state at 0.75 counts for
      // 0.375.
      if (clip && blend_[i] > 0) AccumulateClip(*clip, p.normalized, s.loop, weight * blend_[i]);
    }
  } else if (s.clip) {
    AccumulateClip(*s.clip, p.normalized, s.loop, weight);
  }
}

void Animator::Pose() {
  // Binding waits for the first pose, so the defaults are the values the object has at that
  // moment. The buffers are sized here and nowhere else, which keeps them in step with the slots.
  if (!binder_.bound()) {
    binder_.Bind(gameObject(), controller_->AllClips(), gameObject()->name());
    const std::size_t n = binder_.slotCount();
    values_.assign(n, 0);
    accum_.assign(n, 0);
    weights_.assign(n, 0);
    // Every slot counts as touched: a value that no active state keys is written back to its
    // default rather than left at its last sample.
    touched_.assign(n, 1);
  }
  const std::size_t n = binder_.slotCount();
  if (n == 0) return;
  for (std::size_t s = 0; s < n; ++s) values_[s] = binder_.defaultValue(static_cast<int>(s));
  for (std::size_t li = 0; li < layers_.size(); ++li) {
    const LayerRun& run = layers_[li];
    const float w = li == 0 ? 1.0f : run.weight;
    if (w <= 0) continue;
    std::fill(accum_.begin(), accum_.end(), 0.0f);
    std::fill(weights_.begin(), weights_.end(), 0.0f);
    float f = 1;
    if (run.previous.state >= 0 && run.fadeDuration > 0) {
      // At 0.125 s of a 0.5 s fade f is 0.25, so the outgoing state counts for 0.75. The weights
      // of both sides add up to 1.
      f = Mathf::Clamp01(run.fadeElapsed / run.fadeDuration);
      AccumulateState(static_cast<int>(li), run.previous, 1 - f);
    }
    AccumulateState(static_cast<int>(li), run.current, f);
    for (std::size_t s = 0; s < n; ++s) {
      // A slot this layer does not key keeps the result of the layers below.
      if (weights_[s] <= 0) continue;
      // What the layer's motions leave out of a value counts as its default.
      float layerValue = accum_[s] + (1 - weights_[s]) * binder_.defaultValue(static_cast<int>(s));
      // Each higher layer pulls the value towards its own by its weight: 10 below and 20 here at
      // 0.5 give 15. If the layer's motions keyed only half, with a sum of 15 and a default of 4,
      // its own value would be 15 + 0.5 * 4 = 17.
      values_[s] = li == 0 ? layerValue : values_[s] + (layerValue - values_[s]) * w;
    }
  }
  binder_.Apply(values_, touched_);
}

void Animator::FireEvents() {
  if (pending_.empty()) return;
  // A handler may destroy this animator or its object, so both are held by references that turn
  // null and are tested before each message.
  Ref<Animator> self(this);
  Ref<GameObject> go(gameObject());
  std::vector<PendingEvent> events;
  // The loop walks a local list, so a handler that evaluates this animator again can fill pending_
  // without disturbing it.
  events.swap(pending_);
  for (const PendingEvent& e : events) {
    GameObject* target = go.get();
    if (!target || !self) break;
    if (!target->SendMessage(e.function, e.argument)) {
      Debug::LogWarning("Animator '{0}': animation event '{1}' has no receiver", target->name(),
                        e.function);
    }
  }
  // Keep the buffer unless an event destroyed us.
  if (self) {
    events.clear();
    // Hands the allocated buffer back for the next frame, unless a handler has queued new events
    // in the meantime.
    if (pending_.empty()) pending_.swap(events);
  }
}

void Animator::Evaluate(float deltaTime) {
  // Without an object there is nothing to bind or to send events to, and Pose needs a controller.
  if (!gameObject() || !EnsureReady()) return;
  const float dt = deltaTime * speed;
  // All layers advance before the pose, so it shows the transitions taken in this same step.
  for (std::size_t li = 0; li < layers_.size(); ++li) Advance(static_cast<int>(li), dt);
  Pose();
  // Must stay last: a handler may destroy the animator, and no member is used after this call.
  // Handlers also find the object already in its new pose.
  FireEvents();
}

}  // namespace engine
