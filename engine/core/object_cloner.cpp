/*
 * Copies a hierarchy in dependent stages: list the sources, reserve an Id for each future object
 * and component, construct the copies while a remap is active, then link the transforms. Since the
 * Ids exist before the first copy does, a handle to something copied later can already be
 * redirected. sources and copies run in parallel, so one index names an original and its copy.
 */
#include "engine/core/object_cloner.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Needs all Add calls first, then Seal, then lookups, because Map is a binary search over pairs
// sorted by slot index. An Id from outside the hierarchy comes back unchanged, so such handles
// keep their target.
class IdMap final : public detail::RefRemap {
 public:
  void Add(ObjectRegistry::Id from, ObjectRegistry::Id to) { pairs_.emplace_back(from, to); }
  void Seal() {
    std::sort(pairs_.begin(), pairs_.end(),
              [](const auto& a, const auto& b) { return a.first.index < b.first.index; });
  }
  ObjectRegistry::Id Map(ObjectRegistry::Id id) const override {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), id.index,
                               [](const auto& p, std::uint32_t v) { return p.first.index < v; });
    // Compares the generation too: a stale handle may share a live object's slot index and must
    // not be redirected to its copy.
    if (it != pairs_.end() && it->first == id) return it->second;
    return id;
  }
  ObjectRegistry::Id Get(ObjectRegistry::Id id) const { return Map(id); }

 private:
  std::vector<std::pair<ObjectRegistry::Id, ObjectRegistry::Id>> pairs_;
};

// The destructor clears the map even if a copy constructor throws, so later handle copies don't
// use a dead map. It resets to null, not to an earlier map, so scopes must not nest.
struct RemapScope {
  explicit RemapScope(const detail::RefRemap* map) { detail::RefRemap::Active() = map; }
  ~RemapScope() { detail::RefRemap::Active() = nullptr; }
};

}  // namespace

GameObject* ObjectCloner::Clone(GameObject* original, Scene* target) {
  std::vector<GameObject*> sources;
  // Inactive objects are included because the linking stage looks up each child with indexOf.at,
  // which throws for one not listed.
  detail::WalkHierarchy(original, true, [&](const GameObject* g) {
    sources.push_back(const_cast<GameObject*>(g));
    return false;
  });

  IdMap map;
  for (GameObject* g : sources) {
    map.Add(g->registryId(), ObjectRegistry::Reserve());
    for (auto& c : g->components_) map.Add(c->registryId(), ObjectRegistry::Reserve());
  }
  map.Seal();

  std::vector<GameObject*> copies;
  copies.reserve(sources.size());
  {
    RemapScope scope(&map);
    for (GameObject* src : sources) {
      auto owned = std::unique_ptr<GameObject>(new GameObject(src->name()));
      GameObject* go = owned.get();
      go->RegisterWith(map.Get(src->registryId()));
      go->tag_ = src->tag_;
      go->layer_ = src->layer_;
      go->activeSelf_ = src->activeSelf_;
      // Not taken from the source, as it depends on a parent the copy doesn't have yet.
      go->activeInHierarchy_ = false;
      go->hideFlags = src->hideFlags;
      target->Adopt(std::move(owned));
      for (auto& c : src->components_) {
        ObjectRegistry::Id reserved = map.Get(c->registryId());
        if (c->life_.destroyed) {
          // Giving back the unfilled slot bumps its generation, so handles already redirected to
          // it read null.
          ObjectRegistry::Unregister(reserved);
          continue;
        }
        std::unique_ptr<Component> copy = c->cloner_ ? c->cloner_(*c) : nullptr;
        if (!copy) {
          Debug::LogError("Component {0} on '{1}' can't be copied; the copy goes without it",
                          c->TypeName(), src->name());
          ObjectRegistry::Unregister(reserved);
          continue;
        }
        copy->cloner_ = c->cloner_;
        copy->frameCallbacks_ = c->frameCallbacks_;
        copy->gameObject_ = go;
        copy->RegisterWith(reserved);
        if (auto* t = dynamic_cast<Transform*>(copy.get())) go->transform_ = t;
        go->components_.push_back(std::move(copy));
      }
      copies.push_back(go);
    }
  }

  // Hierarchy links, in the same child order.
  std::unordered_map<const GameObject*, std::size_t> indexOf;
  indexOf.reserve(sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i) indexOf.emplace(sources[i], i);
  for (std::size_t i = 0; i < sources.size(); ++i) {
    Transform* srcT = sources[i]->transform_;
    Transform* dstT = copies[i]->transform_;
    for (Transform* child : srcT->children_) {
      Transform* childCopy = copies[indexOf.at(child->gameObject())]->transform_;
      childCopy->parent_ = dstT;
      dstT->children_.push_back(childCopy);
    }
  }
  // The pre-order walk lists the original first, so front() is its copy. The loop above links only
  // children, so this one is entered in the scene's roots instead.
  GameObject* root = copies.front();
  root->SetName(original->name() + "(Clone)");
  target->roots_.push_back(root);
  return root;
}

}  // namespace engine
