/*
 * Turns curve names into numbered slots once, so that each later frame only moves floats by index.
 * Bind walks the clips and asks SlotFor for a slot per curve; a slot is either one axis of a
 * transform group or one registered component member. A player then reads SlotsOf to know which
 * slot each curve feeds, mixes its samples in arrays indexed by slot, and hands them to Apply.
 * Slot numbers hold until the next Clear or Bind, so arrays sized by slotCount must be rebuilt
 * after either.
 */
#include "engine/animation/animation_binder.h"

#include <string>

#include "engine/animation/animated_properties.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

// A negative kind marks a property that is no transform channel.
struct TransformChannel {
  int kind = -1;
  int axis = 0;
};

// Accepts a group prefix plus exactly one letter x, y or z: "localEulerAngles.y" gives kind 1,
// axis 1. The order of kGroups must match the numbering of Group::kind, which Read and Apply
// branch on.
TransformChannel ParseTransformProperty(std::string_view p) {
  static constexpr std::string_view kGroups[3] = {"localPosition.", "localEulerAngles.",
                                                  "localScale."};
  for (int k = 0; k < 3; ++k) {
    if (p.size() == kGroups[k].size() + 1 && p.substr(0, kGroups[k].size()) == kGroups[k]) {
      char axis = p.back();
      if (axis >= 'x' && axis <= 'z') return {k, axis - 'x'};
    }
  }
  return {};
}

Vector3 Read(const Transform* t, int kind) {
  return kind == 0 ? t->localPosition() : kind == 1 ? t->localEulerAngles() : t->localScale();
}

float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

void AnimationBinder::Clear() {
  bound_ = false;
  groups_.clear();
  slots_.clear();
  keys_.clear();
  clipSlots_.clear();
}

int AnimationBinder::SlotFor(GameObject* root, std::string_view path, std::string_view property,
                             std::string_view clipName, std::string_view ownerName) {
  // The newline keeps the two parts apart; joined directly, "a" + "bc" and "ab" + "c" would share
  // a key.
  std::string key = std::string(path) + "\n" + std::string(property);
  for (const auto& [k, slot] : keys_) {
    if (k == key) return slot;
  }
  int slot = -1;
  Transform* target = path.empty() ? root->transform() : root->transform()->Find(path);
  const char* problem = nullptr;
  if (!target) {
    problem = "no object at that path";
  } else if (TransformChannel ch = ParseTransformProperty(property); ch.kind >= 0) {
    int g = -1;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
      if (groups_[i].transform.get() == target && groups_[i].kind == ch.kind)
        g = static_cast<int>(i);
    }
    if (g < 0) {
      g = static_cast<int>(groups_.size());
      // Channels of one transform and kind share a group, so that Apply writes the vector once.
      // The rest value is read here, before any sample has been written through this group.
      groups_.push_back(Group{target, ch.kind, {-1, -1, -1}, Read(target, ch.kind)});
    }
    Group& group = groups_[static_cast<std::size_t>(g)];
    if (group.slots[ch.axis] < 0) {
      group.slots[ch.axis] = static_cast<int>(slots_.size());
      slots_.push_back(Slot{g, ch.axis, nullptr, nullptr, Axis(Read(target, ch.kind), ch.axis)});
    }
    slot = group.slots[ch.axis];
  } else if (const AnimatedProperties::Accessor* a = AnimatedProperties::Find(property)) {
    // The accessor looks up the component on the target object and later reads and writes the
    // member through it.
    Component* c = a->find(target->gameObject());
    if (!c) {
      problem = "the object has no component of that type";
    } else {
      slot = static_cast<int>(slots_.size());
      slots_.push_back(Slot{-1, 0, c, a, a->get(c)});
    }
  } else {
    problem = "not a transform channel or a registered component member";
  }
  if (problem) {
    Debug::LogWarning("Animation '{0}': clip '{1}' curve '{2}' '{3}' binds to nothing: {4}",
                      ownerName, clipName, path, property, problem);
  }
  // Failures are stored too, as -1, so a second clip with the same dead curve neither searches nor
  // warns again.
  keys_.emplace_back(std::move(key), slot);
  return slot;
}

void AnimationBinder::Bind(GameObject* root, const std::vector<const AnimationClip*>& clips,
                           std::string_view ownerName) {
  Clear();
  // Set even without a root, so a caller that tests bound() does not bind again on each
  // evaluation.
  bound_ = true;
  if (!root) return;
  std::vector<std::uint8_t> angleSeeded;
  for (const AnimationClip* clip : clips) {
    // A clip listed twice, say by two states, is bound once.
    if (!clip || SlotsOf(clip)) continue;
    std::vector<int> slots;
    for (const ClipCurve& c : clip->curves()) {
      int s = SlotFor(root, c.path, c.property, clip->name, ownerName);
      // The -1 is pushed as well: entry i must stay the slot of curve i, since players walk both
      // lists with one index.
      slots.push_back(s);
      if (s < 0) continue;
      angleSeeded.resize(slots_.size(), 0);
      // An angle read back from the pose lies in [0, 360); move the default next to the
      // first keyed value so that blending to it never swings the long way round.
      Slot& slot = slots_[static_cast<std::size_t>(s)];
      if (slot.group >= 0 && groups_[static_cast<std::size_t>(slot.group)].kind == 1 &&
          !angleSeeded[static_cast<std::size_t>(s)] && !c.curve.keys().empty()) {
        float first = c.curve.keys().front().value;
        // With a pose angle of 350 and a first key of 10, DeltaAngle gives -20 and the default
        // becomes -10, the same angle but 20 degrees from the key rather than 340.
        slot.def = first + Mathf::DeltaAngle(first, slot.def);
        // The first clip with keys for this slot decides; later clips leave the default where it
        // is.
        angleSeeded[static_cast<std::size_t>(s)] = 1;
      }
    }
    clipSlots_.emplace_back(clip, std::move(slots));
  }
}

const std::vector<int>* AnimationBinder::SlotsOf(const AnimationClip* clip) const {
  for (const auto& [c, slots] : clipSlots_) {
    if (c == clip) return &slots;
  }
  return nullptr;
}

// Both arrays must hold slotCount() entries, as they are indexed by slot without a check.
void AnimationBinder::Apply(const std::vector<float>& values,
                            const std::vector<std::uint8_t>& touched) {
  for (const Group& g : groups_) {
    bool any = false;
    for (int s : g.slots) any = any || (s >= 0 && touched[static_cast<std::size_t>(s)]);
    if (!any) continue;
    // The reference yields null once the transform is gone; its group is then skipped and the
    // others are still written.
    Transform* t = g.transform.get();
    if (!t) continue;
    // Rotation starts from the bind-time angles, position and scale from what the transform holds
    // now; touched axes are then replaced.
    Vector3 v = g.kind == 1 ? g.rest : Read(t, g.kind);
    float* axes[3] = {&v.x, &v.y, &v.z};
    for (int a = 0; a < 3; ++a) {
      int s = g.slots[a];
      if (s >= 0 && touched[static_cast<std::size_t>(s)])
        *axes[a] = values[static_cast<std::size_t>(s)];
    }
    if (g.kind == 0) {
      t->SetLocalPosition(v);
    } else if (g.kind == 1) {
      t->SetLocalEulerAngles(v);
    } else {
      t->SetLocalScale(v);
    }
  }
  for (std::size_t s = 0; s < slots_.size(); ++s) {
    const Slot& slot = slots_[s];
    // Slots in a group were written above with their whole vector.
    if (slot.group >= 0 || !touched[s]) continue;
    if (Component* c = slot.component.get()) {
      slot.accessor->set(c, values[s]);
    }
  }
}

}  // namespace engine
