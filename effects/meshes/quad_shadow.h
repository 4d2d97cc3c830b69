#pragma once

#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

// A quad that fakes the shadow of a hinged door or lid: one edge on the hinge, the other
// swung sideways by the hinge angle. Hidden while the angle is 0.
//
// The mesh is made when the component is created and destroyed when it is disabled; an
// enable after a disable makes a new one.
class QuadShadow : public engine::Component {
 public:
  engine::Vector2 quadSize{};  // x: sideways reach, y: height; world units
  float angle = 0;             // degrees about z; derived each frame when angledThing is set
  engine::Ref<engine::Transform> angledThing;  // optional: its local y sets the angle

  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::shared_ptr<engine::Mesh> mesh;
  std::array<engine::Vector3, 4> vertices{};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void BuildMesh();
};

}  // namespace game
