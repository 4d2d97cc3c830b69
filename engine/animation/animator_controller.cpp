/*
 * Builds the data of an animator controller step by step and lists the clips it uses. Each Add
 * method appends an element to a vector, fills it and returns a reference, so the caller can set
 * the remaining fields in place. A later add to the same vector may move its elements, so finish
 * with one reference before adding the next.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"

namespace engine {

AnimatorLayer& AnimatorController::AddLayer(std::string layerName, float weight) {
  AnimatorLayer& l = layers.emplace_back();
  l.name = std::move(layerName);
  l.defaultWeight = weight;
  return l;
}

// An index out of range goes to the nearest layer: with two layers, 5 lands in layer 1 and -1 in
// layer 0.
AnimatorState& AnimatorController::AddState(std::string stateName,
                                            std::shared_ptr<const AnimationClip> clip, int layer) {
  // Must come before the clamp, whose upper bound would be -1 without layers.
  if (layers.empty()) AddLayer("Base Layer");
  std::size_t i =
      static_cast<std::size_t>(std::clamp(layer, 0, static_cast<int>(layers.size()) - 1));
  AnimatorState& s = layers[i].states.emplace_back();
  s.name = std::move(stateName);
  s.clip = std::move(clip);
  return s;
}

AnimatorParameter& AnimatorController::AddFloat(std::string paramName, float value) {
  AnimatorParameter& p = parameters.emplace_back();
  p.name = std::move(paramName);
  p.type = AnimatorParameterType::Float;
  p.defaultFloat = value;
  return p;
}

AnimatorParameter& AnimatorController::AddInt(std::string paramName, int value) {
  AnimatorParameter& p = parameters.emplace_back();
  p.name = std::move(paramName);
  p.type = AnimatorParameterType::Int;
  p.defaultInt = value;
  return p;
}

AnimatorParameter& AnimatorController::AddBool(std::string paramName, bool value) {
  AnimatorParameter& p = parameters.emplace_back();
  p.name = std::move(paramName);
  p.type = AnimatorParameterType::Bool;
  p.defaultBool = value;
  return p;
}

AnimatorParameter& AnimatorController::AddTrigger(std::string paramName) {
  AnimatorParameter& p = parameters.emplace_back();
  p.name = std::move(paramName);
  p.type = AnimatorParameterType::Trigger;
  return p;
}

// The pointers own nothing; the states' shared pointers keep the clips alive.
std::vector<const AnimationClip*> AnimatorController::AllClips() const {
  std::vector<const AnimationClip*> out;
  // Skips null clips and repeats, keeping the order of first use.
  auto add = [&](const AnimationClip* c) {
    if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  };
  for (const AnimatorLayer& l : layers) {
    for (const AnimatorState& s : l.states) {
      if (s.blendTree) {
        for (const BlendTreeChild& child : s.blendTree->children) add(child.clip.get());
      } else {
        add(s.clip.get());
      }
    }
  }
  return out;
}

}  // namespace engine
