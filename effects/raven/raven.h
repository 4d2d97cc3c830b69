#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Material;
class PuppetGlobalControl;
}  // namespace engine

namespace game {

class Raven_Beak;

// The rig's root: applies the swap material and the debug alpha to every sprite of the
// rig when enabled, and hands other code the beak and the puppet's flip.
class Raven : public engine::Component {
 public:
  bool debug = false;     // every sprite at alpha 0.5
  bool showWings = true;  // applied by the editor only
  engine::Ref<engine::GameObject> wings;
  engine::Ref<engine::PuppetGlobalControl> puppetControll;
  engine::Ref<Raven_Beak> beak;
  std::shared_ptr<engine::Material> swapMaterial;  // may be null: materials stay

  // A developer command: flips debug and applies its alpha again.
  void ToggleDebug();

  void OnEnable() override;

 private:
  void ApplyAlpha();
};

}  // namespace game
