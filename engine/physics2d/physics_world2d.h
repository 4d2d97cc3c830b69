#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/physics/physics_step.h"
#include "engine/physics2d/shape2d.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Component;
class Joint2D;
class Rigidbody2D;

// The 2D world of one engine, on the Box2D simulation: the enabled 2D colliders, bodies
// and joints, kept in step with the transforms.
//
// Each fixed step: static and kinematic poses (and poses that code wrote) go from the
// transforms to the simulation, fixtures are rebuilt where a collider changed (a collider
// without a body whose pose, values and surroundings stand still is passed over), joints are
// made; the simulation steps; dynamic and kinematic bodies write their poses back. Then
// trigger overlaps are found from those poses (enter on the first overlapping step, exit
// on the first free one; a disabled or deactivated collider drops its contacts without
// an exit), and the trigger and collision messages go to the components of both objects.
// A step without a body or a trigger leaves the simulation alone and tests no pair.
class PhysicsWorld2D final : public EngineService, private PhysicsStep::Stage {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D() override;
  static PhysicsWorld2D& Get();
  static PhysicsWorld2D* Find();  // null when no 2D physics was used yet

  void Register(Collider2D* c);
  void Unregister(Collider2D* c);
  void Register(Rigidbody2D* b);
  void Unregister(Rigidbody2D* b);
  void Register(Joint2D* j);
  void Unregister(Joint2D* j);

  // The queries of Physics2D; no allocation.
  int OverlapCircle(const Vector2& point, float radius, std::span<Collider2D*> results,
                    int layerMask) const;
  Collider2D* OverlapPoint(const Vector2& point, int layerMask) const;
  std::size_t colliderCount() const { return colliders_.size(); }

  b2World* world() { return world_.get(); }

  // Box2D reports contacts and implicit destructions through these.
  struct Listener;

 private:
  struct Pair {
    std::uint64_t a, b;  // packed object ids of the two colliders
    int count;           // touching fixture pairs (collisions) / last step (triggers)
    std::uint64_t step;
  };
  struct Message {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter } kind;
    Ref<Collider2D> a, b;
    Vector2 point, normal, relativeVelocity;
  };

  void Simulate(float dt) override;
  void DetectContacts() override;
  void SendMessages() override;

  void SyncBodies();
  void SyncColliders();
  bool KeepsFixtures(const Collider2D* c) const;
  void RecordSync(Collider2D* c, const b2Body* target) const;
  void SyncJoints();
  void WriteBack();
  void CreateBody(Rigidbody2D* rb);
  void DestroyBody(b2Body* body);
  void DropFixtures(Collider2D* c);
  void ApplyMass(Rigidbody2D* rb);
  bool AnyTrigger() const;
  bool Overlapping(const Collider2D* a, const Collider2D* b) const;
  void TestTriggerPair(const Collider2D* a, const Collider2D* b);
  void Deliver(const Message& m, Collider2D* self, Collider2D* other);

  void BeginContact(std::uint64_t a, std::uint64_t b, const Vector2& point, const Vector2& normal,
                    const Vector2& relativeVelocity);
  void EndContact(std::uint64_t a, std::uint64_t b);
  void Forget(Joint2D* j);

  std::unique_ptr<Listener> listener_;
  std::unique_ptr<b2World> world_;
  b2Body* ground_ = nullptr;  // the world side of joints without a connected body
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Joint2D*> joints_;
  std::vector<Pair> touching_;  // collision contacts, per collider pair
  std::vector<Pair> triggers_;  // trigger overlaps, per collider pair
  std::vector<Message> messages_;
  std::vector<Shape2D> shapes_;
  std::vector<std::size_t> triggerIndices_;
  struct Move {
    Rigidbody2D* rb;
    Vector2 velocity;
    float angularVelocity;
  };
  std::vector<Move> moves_;
  std::vector<Ref<Component>> scratch_;
  std::uint64_t step_ = 0;
  std::uint64_t layout_ = 0;  // counts bodies registered, made and removed
};

}  // namespace engine
