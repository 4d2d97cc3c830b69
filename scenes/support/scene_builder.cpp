/*
 * Creates scene objects through chained calls and binds component fields to other objects by path.
 * Links are only queued while the scene is built; Finish looks the paths up afterwards, so a link
 * may name an object created later. The destructor runs Finish and adds the scene's link counts to
 * a process-wide list of reports. A link that fails is logged and counted, and the remaining ones
 * are still bound.
 */
#include "scenes/support/scene_builder.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/type_name.h"
#include "engine/physics/layer_mask.h"

namespace game {

using namespace engine;

namespace {

constexpr std::size_t kKeptReports = 256;

// A local static, so the list is created on first use and is shared by every builder.
std::vector<SceneBuilder::Report>& ReportList() {
  static std::vector<SceneBuilder::Report> reports;
  return reports;
}

}  // namespace

// ---- SceneNode ----------------------------------------------------------------------------

SceneNode& SceneNode::At(const Vector3& localPosition) {
  go_->transform()->SetLocalPosition(localPosition);
  return *this;
}

SceneNode& SceneNode::Rotated(const Vector3& localEulerDegrees) {
  go_->transform()->SetLocalEulerAngles(localEulerDegrees);
  return *this;
}

SceneNode& SceneNode::Scaled(const Vector3& localScale) {
  go_->transform()->SetLocalScale(localScale);
  return *this;
}

SceneNode& SceneNode::Layer(std::string_view layerName) {
  int layer = LayerMask::NameToLayer(layerName);
  // An unknown name is logged and the object keeps the layer it had; the chain of calls goes on.
  if (layer < 0) {
    Debug::LogError("Scene '{0}': '{1}' asks for layer '{2}', which the project lacks",
                    builder_->sceneName(), go_->name(), layerName);
    return *this;
  }
  go_->SetLayer(layer);
  return *this;
}

SceneNode& SceneNode::Tag(std::string tag) {
  go_->SetTag(std::move(tag));
  return *this;
}

SceneNode& SceneNode::Inactive() {
  go_->SetActive(false);
  return *this;
}

SceneNode SceneNode::Child(std::string name) { return builder_->Object(std::move(name), go_); }

// ---- SceneBuilder -------------------------------------------------------------------------

SceneBuilder::SceneBuilder(Scene& scene) : scene_(&scene), sceneName_(scene.name()) {}

// Uses the scene the engine is creating. With no engine or no such scene, scene_ stays null and
// FindPath finds nothing, so every queued link ends up unresolved.
SceneBuilder::SceneBuilder() {
  if (Engine::Exists()) scene_ = Engine::Get().creationScene();
  sceneName_ = scene_ ? scene_->name() : std::string("(no scene)");
}

SceneBuilder::~SceneBuilder() {
  // Binds what is still queued. If Finish was already called and nothing was added since, this
  // does nothing and the totals stay as they were.
  Finish();
  // A long session loads scenes without end; the smoke tests need only the latest.
  auto& reports = ReportList();
  // Drops the oldest report first, so the list never grows past 256.
  if (reports.size() >= kKeptReports) reports.erase(reports.begin());
  reports.push_back({sceneName_, linkCount_, unresolvedCount_});
}

SceneNode SceneBuilder::Object(std::string name, GameObject* parent) {
  GameObject* go = GameObject::Create(std::move(name));
  // False keeps the local pose instead of the world pose, so the new object starts at its parent's
  // origin.
  if (parent) go->transform()->SetParent(parent->transform(), false);
  return SceneNode(*this, go);
}

void SceneBuilder::AddLink(Component* owner, void* field, SlotFn slot, std::size_t index,
                           std::string_view fieldName, std::string path, Resolver resolve,
                           std::string wantedType) {
  // A link with no owner is a mistake in the builder code itself, not in content.
  if (!owner) {
    Debug::LogError("Scene '{0}': link '{1}' to '{2}' has no component", sceneName_, fieldName,
                    path);
    ++linkCount_;
    ++unresolvedCount_;
    return;
  }
  // The type name is copied now because a destroyed owner can no longer be asked for it when
  // Finish reports the failure.
  links_.push_back({Ref<Component>(owner), owner->TypeName(), field, slot, index,
                    std::string(fieldName), std::move(path), resolve, std::move(wantedType)});
}

// Returns the failures of this call alone, while unresolvedCount_ adds up over all calls and
// includes links refused by AddLink.
int SceneBuilder::Finish() {
  int unresolved = 0;
  std::vector<PendingLink> links;
  // The queue is emptied before binding, so a second call does not bind or count the same links
  // again.
  links.swap(links_);
  for (PendingLink& link : links) {
    ++linkCount_;
    // The field lives inside its owner: an owner destroyed during the build took it along.
    if (!link.owner) {
      Debug::LogError(
          "Scene '{0}': {1}.{2} -> '{3}': the component was destroyed before its "
          "links were bound",
          sceneName_, link.ownerType, link.fieldName, link.path);
      ++unresolved;
      continue;
    }
    GameObject* target = FindPath(link.path);
    // For a list entry the address is worked out only now, from the list and the index, since an
    // address taken earlier could dangle once the list grows. Null means the list has become too
    // short.
    void* slot = link.slot ? link.slot(link.field, link.index) : link.field;
    if (!slot) {
      Debug::LogError("Scene '{0}': {1}.{2} on '{3}' -> '{4}': the list no longer has slot {5}",
                      sceneName_, link.ownerType, link.fieldName, link.owner->gameObject()->name(),
                      link.path, link.index);
      ++unresolved;
    } else if (!target) {
      Debug::LogError("Scene '{0}': {1}.{2} on '{3}' -> '{4}': no object at that path", sceneName_,
                      link.ownerType, link.fieldName, link.owner->gameObject()->name(), link.path);
      ++unresolved;
    } else if (!link.resolve(slot, target)) {
      Debug::LogError("Scene '{0}': {1}.{2} on '{3}' -> '{4}': the object has no {5}", sceneName_,
                      link.ownerType, link.fieldName, link.owner->gameObject()->name(), link.path,
                      link.wantedType);
      ++unresolved;
    }
  }
  unresolvedCount_ += unresolved;
  return unresolved;
}

// The first segment is matched against the root objects and the rest is left to Transform::Find:
// "/Canvas/BackButton" looks for root "Canvas", then "BackButton" below it. Returns null when
// nothing matches.
GameObject* SceneBuilder::FindPath(std::string_view path) const {
  if (!scene_) return nullptr;
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  if (head.empty()) return nullptr;
  for (GameObject* root : scene_->GetRootGameObjects()) {
    // A root awaiting destruction is passed over, so it cannot hide a live one of the same name.
    if (root->isDestroyPending() || root->name() != head) continue;
    if (slash == std::string_view::npos) return root;
    // If this root lacks the rest of the path, the search goes on, as another root may share its
    // name.
    if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

std::string SceneBuilder::TypeNameOf(const std::type_info& type) {
  return engine::ShortTypeName(type);
}

// Refers to the live list, so copy a report that must outlast the next builder or ClearReports.
const std::vector<SceneBuilder::Report>& SceneBuilder::reports() { return ReportList(); }

void SceneBuilder::ClearReports() { ReportList().clear(); }

}  // namespace game
