#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/plane.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/shader.h"

namespace engine {
class Collider;
class GameObject;
class Material;
class SphereCollider;
class Transform;
}  // namespace engine

namespace game {

class JackBox;
class JackMelody;
class MeshMatrix;

// The jack-in-the-box's crank, grabbed through the input service and turned about its axle
// so that its up axis points at the finger; let go, it turns back to rest until the box is
// open. A grab collider ("HandleColl", a sibling) follows the drawn crank.
class JackHandle : public engine::Component {
 public:
  engine::Ref<MeshMatrix> flattener;  // the room's deformer
  // Reference points on the crank: the grab sphere spans a to b, refPlane lands on
  // mid(a, b) + (c - a), the centre the finger's direction is measured from.
  engine::Ref<engine::Transform> a, b, c;
  engine::Ref<engine::Transform> root;  // its forward is the axle
  engine::Ref<engine::Transform> grip;  // the knob, kept upright
  engine::Ref<engine::Transform>
      refPlane;  // placed when created; its up is the drag plane's normal
  engine::Ref<JackBox> jackBox;
  engine::Ref<JackMelody> jackMel;           // not read
  float resetSpeed = 180;                    // degrees per second of the return to rest; 0 snaps
  std::shared_ptr<engine::Material> shadow;  // "_Angle", radians
  bool fingerDistanceBreak = false;
  float breakDistance = 1000;  // world units from the centre at which a grab lets go

  static constexpr int Angle = engine::Shader::PropertyToID("_Angle");
  static constexpr float kFollow = 10;  // share of the way to the finger per second

  bool touching() const { return touching_; }
  engine::GameObject* grabObject() const;
  engine::SphereCollider* grabCollider() const;
  const engine::Plane& plane() const { return plane_; }

  // Where the pointer's ray meets the drag plane; zero when it misses.
  engine::Vector3 GetPlaneTouchPos() const;
  // From the centre to the finger, undeformed, in x and y.
  engine::Vector2 GetTouchDir() const;

  void TappedCollider(engine::Collider* collider, bool tapStart);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Vector3 Flat(const engine::Vector3& p) const;
  engine::Vector3 Unflat(const engine::Vector3& p) const;
  engine::Routine ToStartRotAnim(int run);

  engine::Ref<engine::SphereCollider> coll_;
  engine::Ref<engine::GameObject> obj_;
  bool touching_ = false;
  engine::Quaternion rot_;
  engine::Plane plane_;
  engine::Quaternion resetRot_;
  int resetRun_ = 0;  // a newer return to rest, or a grab, ends the older one
};

}  // namespace game
