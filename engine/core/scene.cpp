/*
 * Keeps a scene's owned objects and its ordered roots. Each object stores its slot in objects_,
 * which lets Release find it without a search, while the roots are searched one by one.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
Scene::~Scene() = default;

void Scene::Adopt(std::unique_ptr<GameObject> go) {
  go->sceneSlot_ = objects_.size();
  go->scene_ = this;
  objects_.push_back(std::move(go));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* go) {
  const std::size_t slot = go->sceneSlot_;
  // The stored slot is trusted only when it really holds go; otherwise nothing changes and the
  // result is null.
  if (slot >= objects_.size() || objects_[slot].get() != go) return nullptr;
  std::unique_ptr<GameObject> out = std::move(objects_[slot]);
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->sceneSlot_ = slot;
  }
  objects_.pop_back();
  return out;
}

int Scene::RootIndexOf(const GameObject* go) const {
  auto it = std::find(roots_.begin(), roots_.end(), go);
  return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::SetRootIndex(GameObject* go, int index) {
  auto it = std::find(roots_.begin(), roots_.end(), go);
  if (it == roots_.end()) return;
  roots_.erase(it);
  // Clamped after the erase, so it counts the other roots only: of three roots, index 9 becomes 2,
  // the last place.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, go);
  Engine::Get().MarkStructureChanged();
}

}  // namespace engine
