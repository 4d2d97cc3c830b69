#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

// The clock machine's glass lid: shows the insides only while the camera looks at its
// front, turns opaque when seen edge-on, and swings shut (to its identity rotation).
class ClockFaceLid : public engine::Component {
 public:
  engine::Ref<engine::GameObject> internalStuff;  // the machine's insides
  engine::Ref<engine::Transform> cam;
  std::array<std::shared_ptr<engine::Material>, 2> lidMats;  // clear, opaque
  engine::Ref<engine::MeshRenderer> meshRenderer;
  bool showOpaque = false;

  void CloseIt(bool itsLive);
  bool closing() const { return closing_; }

  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine CloseAnim();

  bool closing_ = false;
};

}  // namespace game
