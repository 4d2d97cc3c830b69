#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animated_properties.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class AnimationClip;
class Component;
class GameObject;
class Transform;

// Resolves the curves of a set of clips against the objects under an animated root and
// writes sampled values to them. Each distinct (path, property) is one slot with the
// value found at bind time as its default. A transform's position, rotation or scale is
// written as a whole, so keying one channel keeps the others steady. A rotation's
// unkeyed axes are written back to their bind-time angles: code that turns a keyed bone
// after the animator (a procedural offset) would otherwise pile up on those axes.
class AnimationBinder {
 public:
  // ownerName names the animator in warnings about curves that bind to nothing.
  void Bind(GameObject* root, const std::vector<const AnimationClip*>& clips,
            std::string_view ownerName);
  void Clear();
  bool bound() const { return bound_; }

  std::size_t slotCount() const { return slots_.size(); }
  // The slot of each curve of the clip, -1 where it bound to nothing; null for a clip
  // that was not bound.
  const std::vector<int>* SlotsOf(const AnimationClip* clip) const;
  float defaultValue(int slot) const { return slots_[static_cast<std::size_t>(slot)].def; }

  // Writes values[s] for every slot s with touched[s]. A position or scale channel left
  // untouched beside touched ones keeps the transform's current value; a rotation axis
  // keeps its bind-time angle.
  void Apply(const std::vector<float>& values, const std::vector<std::uint8_t>& touched);

 private:
  struct Group {
    Ref<Transform> transform;
    int kind = 0;  // 0 position, 1 Euler angles, 2 scale
    int slots[3] = {-1, -1, -1};
    Vector3 rest;  // the pose's value at bind time
  };
  struct Slot {
    int group = -1;  // transform channel, or -1 for a component member
    int axis = 0;
    Ref<Component> component;
    const AnimatedProperties::Accessor* accessor = nullptr;
    float def = 0;
  };

  int SlotFor(GameObject* root, std::string_view path, std::string_view property,
              std::string_view clipName, std::string_view ownerName);

  bool bound_ = false;
  std::vector<Group> groups_;
  std::vector<Slot> slots_;
  std::vector<std::pair<std::string, int>> keys_;  // "path\nproperty" -> slot
  std::vector<std::pair<const AnimationClip*, std::vector<int>>> clipSlots_;
};

}  // namespace engine
