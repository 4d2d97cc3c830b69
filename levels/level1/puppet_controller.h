#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
class Collider;
class Mesh;
class MeshFilter;
class Transform;
}  // namespace engine

namespace game {

class MeshMatrix;

// The jack-in-the-box's spring doll. Every frame the spring mesh is bent, ring by ring,
// along a straight stretch and then a circular arc, and drawn through the room's deformer;
// the head rides the spring's end along its tangent. The shape values are the scene's (its
// clips key them); this only reads them. The jump and the tap wobble are animator states
// that it starts, freezes and steps.
class PuppetController : public engine::Component {
 public:
  // One ring of the spring mesh: every vertex of one height.
  struct YValueVertices {
    float y = 0;                         // mesh space
    std::vector<engine::Vector3> verts;  // as loaded; x and z are used
    std::vector<int> vertIndexes;

    // Joins the ring when the vertex has the ring's height.
    bool Add(const engine::Vector3& vertice, int index);
    // Places the ring on a spring of animLength (the doll's, before scale), stretched by
    // factor, into vertices at its indices.
    void Transform(float animLength, float factor, float scale, float stiffness, float bend,
                   float angle, std::vector<engine::Vector3>& vertices) const;
  };

  engine::Ref<MeshMatrix> meshMatrix;
  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::Transform> top;      // the head
  engine::Ref<engine::Animator> animator;  // "PuppetJumpAnim", "PuppetClickAnim"
  engine::Ref<engine::Transform> clicky;   // the tap target, with a collider

  // Shape, read every frame.
  float min = 0;          // 0..1 extension at the bottom of the bounce
  float max = 1;          // 0..1 extension at the top
  float time = 0;         // bounce phase, one bounce per unit
  float bend = 0;         // -1..1 of a full circle through which the arc turns
  float scale = 1;        // 0..1 length multiplier
  float angle = 0;        // -180..180 degrees about up: where the spring curls
  float stiffness = 0;    // 0..1 of the spring that stays straight
  float puppetAngle = 0;  // -180..180 degrees about up, added to the head's turn
  float range = 0;        // not read

  static constexpr float kWobbleSeconds = 1;

  // A point at the fraction lineLerp of a centre line of lineLength.
  static engine::Vector3 CirclePos(float lineLength, float lineLerp, float stiffness, float bend,
                                   float angle);
  // The line's tangent there, as the turn of the up axis onto it.
  static engine::Quaternion CircleRot(float lineLerp, float stiffness, float bend, float angle);
  // The extension at a bounce phase.
  float Extension(float phase) const;

  // Greatest ring height of this doll's spring; animLength, twice it, is its full length.
  float length() const { return length_; }
  float animLength() const { return 2 * length_; }
  const std::vector<YValueVertices>& yVertices() const { return yVertices_; }
  bool clickablePuppet() const { return clickablePuppet_; }
  bool gotClicked() const { return gotClicked_; }

  void PuppetJump();
  void OnTappedCollider(engine::Collider* collider1, bool tapstart);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine JumpRoutine();
  engine::Routine Wobble();

  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<engine::Vector3> vertices_;
  std::vector<YValueVertices> yVertices_;
  float length_ = 0;
  int clickStateHash_ = 0;
  bool clickablePuppet_ = false;
  bool gotClicked_ = false;
};

}  // namespace game
