/*
 * Holds the non-template half of game objects: creation, activation, attachment, destruction and
 * copying are forwarded to the single Engine instance, while searches by name, path or tag walk
 * the scenes here. The searches take the loaded scenes in order and then the keep-across-loads
 * scene, so the first match in that order wins. Inactive subtrees are pruned from the walks. The
 * functions in detail let the header templates reach Engine and Transform without their
 * definitions.
 */
#include "engine/core/game_object.h"

#include "engine/core/bindings.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  return Engine::Get().CreateGameObject(std::move(name));
}

void GameObject::SetActive(bool value) { Engine::Get().SetActive(this, value); }

void GameObject::SetLayer(int layer) {
  // An out-of-range value is logged and the old layer stays: 31 is stored, 32 is not.
  if (layer < 0 || layer > 31) {
    Debug::LogError("Layer {0} on '{1}' is outside 0..31", layer, name());
    return;
  }
  layer_ = layer;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Engine::Get().AttachComponent(this, std::move(component));
}

// Updates this object's cached flag only. Children aren't visited, so a caller must work from the
// parent down, passing each result on. With activeSelf_ true under an inactive parent the result
// is false.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
}

bool GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
  // Weak handles are collected before the first call because a called method may add components,
  // which can reallocate components_, or destroy some. A component added during the message
  // doesn't receive it.
  std::vector<Ref<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  bool taken = false;
  for (auto& ref : comps) {
    Component* c = ref.get();
    // An earlier receiver may have destroyed this one: either the handle reads null, or the
    // component still exists but is marked destroyed.
    if (!c || c->life_.destroyed) continue;
    if (Bindings::Invoke(c, method, arg)) taken = true;
  }
  return taken;
}

namespace {

// Matches the first path segment against root names in all scenes, and only then, for a relative
// path, against active objects at any depth. For "A/B/C" head is "A" and rest is "B/C", which is
// looked up below the object that matched.
GameObject* FindByPath(std::string_view path) {
  bool absolute = !path.empty() && path.front() == '/';
  if (absolute) path.remove_prefix(1);
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  // With no slash left, as in "/A", head takes the whole string and rest stays empty, meaning that
  // the head itself is the target.
  std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  Engine& e = Engine::Get();
  auto tryScene = [&](Scene* s) -> GameObject* {
    for (GameObject* root : s->GetRootGameObjects()) {
      if (root->name() != head || !root->activeInHierarchy()) continue;
      if (rest.empty()) return root;
      Transform* t = root->transform()->Find(rest);
      // A missing or inactive target doesn't end the search, since a later root of the same name
      // may still hold it.
      if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
  };
  for (auto& s : e.loadedScenes()) {
    if (GameObject* g = tryScene(s.get())) return g;
  }
  if (GameObject* g = tryScene(e.keepAcrossLoadsScene())) return g;
  if (absolute) return nullptr;
  // A relative path may start below a root.
  GameObject* found = nullptr;
  auto search = [&](Scene* s) {
    for (GameObject* root : s->GetRootGameObjects()) {
      detail::WalkHierarchy(root, false, [&](const GameObject* g) {
        if (g->name() != head) return false;
        if (rest.empty()) {
          found = const_cast<GameObject*>(g);
          return true;
        }
        Transform* t = g->transform()->Find(rest);
        if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
        // False here lets the walk go on below and beyond a head match whose rest wasn't found.
        return found != nullptr;
      });
      if (found) return;
    }
  };
  for (auto& s : e.loadedScenes()) {
    search(s.get());
    if (found) return found;
  }
  search(e.keepAcrossLoadsScene());
  return found;
}

// Visits active objects in pre-order until visit returns true, which ends the whole search and not
// just the current scene. visit is passed on as an lvalue because it is reused for each root.
template <typename F>
void ForEachActiveObject(F&& visit) {
  Engine& e = Engine::Get();
  auto walk = [&](Scene* s) {
    for (GameObject* root : s->GetRootGameObjects()) {
      if (detail::WalkHierarchy(root, false, visit)) return true;
    }
    return false;
  };
  for (auto& s : e.loadedScenes()) {
    if (walk(s.get())) return;
  }
  walk(e.keepAcrossLoadsScene());
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
  // The slash alone selects the path search, so an object whose own name contains '/' can't be
  // found by that name.
  if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath);
  GameObject* found = nullptr;
  ForEachActiveObject([&](const GameObject* g) {
    if (g->name() == nameOrPath) found = const_cast<GameObject*>(g);
    return found != nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  ForEachActiveObject([&](const GameObject* g) {
    if (g->tag_ == tag) found = const_cast<GameObject*>(g);
    return found != nullptr;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  ForEachActiveObject([&](const GameObject* g) {
    if (g->tag_ == tag) out.push_back(const_cast<GameObject*>(g));
    // False keeps the walk going, so matches from all scenes are collected.
    return false;
  });
  return out;
}

void Destroy(Object* object) { Engine::Get().Destroy(object); }
void DestroyImmediate(Object* object) { Engine::Get().DestroyImmediate(object); }
void DontDestroyOnLoad(Object* object) { Engine::Get().DontDestroyOnLoad(object); }
GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
  return Engine::Get().Instantiate(original, parent, worldPositionStays);
}
GameObject* Instantiate(std::string_view templateName, Transform* parent) {
  return Engine::Get().InstantiateTemplate(templateName, parent);
}

namespace detail {
void ForEachActiveComponent(bool (*visit)(Component*, void*), void* ctx) {
  Engine::Get().ForEachActiveComponent(visit, ctx);
}
void FindOfType(const std::type_info& type, bool (*matches)(Component*),
                std::vector<Component*>& out) {
  Engine::Get().FindOfType(type, matches, false, out);
}
Component* FindFirstOfType(const std::type_info& type, bool (*matches)(Component*)) {
  return Engine::Get().FindFirstOfType(type, matches);
}
bool BuildingNow() { return Engine::Get().building(); }
int ChildCount(const GameObject* go) { return go->transform()->childCount(); }
GameObject* ChildAt(const GameObject* go, int index) {
  return go->transform()->GetChild(index)->gameObject();
}
// Null at a root, which is what ends the upward loops of the GetComponentInParent family.
GameObject* ParentOf(const GameObject* go) {
  Transform* p = go->transform()->parent();
  return p ? p->gameObject() : nullptr;
}
}  // namespace detail

}  // namespace engine
