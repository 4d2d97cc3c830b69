#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_step.h"

namespace engine {

class Collider;
class Component;
class Rigidbody;

// The 3D world of one engine: the enabled colliders and bodies, the contacts between
// them and the fixed-step simulation. Brute force over the colliders, on the world shapes
// they keep while their poses stand still; a step without a body or a trigger only looks
// at the trigger flags.
//
// Each fixed step: bodies integrate and stop at their first contact with static
// colliders; then every pair with a trigger in it is tested from the current transforms
// (enter on the first overlapping step, stay on each further one, exit on the first free
// one); then the messages go out, to the components of both objects. A collider that is
// disabled or whose object is deactivated loses its contacts without an exit, so turning
// it on again reports enter again.
class PhysicsWorld final : public EngineService, private PhysicsStep::Stage {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  static PhysicsWorld& Get();
  static PhysicsWorld* Find();  // null when no 3D physics was used yet

  void Register(Collider* c);
  void Unregister(Collider* c);
  void Register(Rigidbody* b);
  void Unregister(Rigidbody* b);

  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers);
  int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers);
  // Every hit, unsorted.
  void RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                  QueryTriggerInteraction triggers, std::vector<RaycastHit>& out);

  std::size_t colliderCount() const { return colliders_.size(); }
  // Touching pairs: trigger overlaps and body contacts.
  std::size_t contactCount() const { return contacts_.size(); }

 private:
  struct Entry {
    Collider* collider;
    Rigidbody* body;  // attached body, or null; only filled for the simulation
    ColliderShape shape;
    Bounds aabb;
    int layer;
    bool trigger;
    bool valid;
  };
  struct Box {
    Vector3 lo, hi;
  };
  struct Contact {
    Collider* a;
    Collider* b;
    std::uint64_t step;  // last step the pair touched
    bool trigger;
  };
  struct Message {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter } kind;
    Ref<Collider> a, b;
    Vector3 point, normal, relativeVelocity;
  };

  void Simulate(float dt) override;
  void DetectContacts() override;
  void SendMessages() override;

  bool PrepareRay(const Ray& ray, float maxDistance) const;
  bool Hits(Collider* c, const Ray& ray, float maxDistance, int layerMask, bool triggers,
            RaycastHit& hit) const;
  void Integrate(Rigidbody* body, float dt);
  void FillEntries(bool withBodies);
  bool AnyTrigger() const;
  void FindTriggerOverlaps();
  Contact* FindContact(Collider* a, Collider* b);
  void Touch(Collider* a, Collider* b, bool trigger, const Vector3& point, const Vector3& normal,
             const Vector3& relativeVelocity);
  void DropContactsOf(const Collider* c);
  void Deliver(const Message& m, Collider* self, Collider* other);

  std::vector<Collider*> colliders_;  // enable order; colliders leave in OnDisable
  std::vector<Rigidbody*> bodies_;
  std::vector<Contact> contacts_;
  std::vector<Message> messages_;
  std::vector<Entry> entries_;
  std::vector<std::size_t> triggerIndices_;
  std::vector<Box> boxes_;  // entries_' bounds, index for index
  std::vector<Entry> obstacles_;
  std::vector<ColliderShape> bodyShapes_;
  std::vector<Collider*> bodyColliders_;
  std::vector<Ref<Component>> scratch_;
  std::uint64_t step_ = 0;
};

}  // namespace engine
