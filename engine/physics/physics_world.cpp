/*
 * Keeps the enabled 3D colliders and bodies, answers ray casts over them and runs the three passes
 * of a fixed step. Simulate moves the bodies and records what they touch, DetectContacts tests
 * trigger pairs and ends stale contacts, and SendMessages calls the handlers. The passes need that
 * order because they share contacts_, messages_ and step_: Touch stamps a contact with the current
 * step, so one with an older stamp after detection has ended.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/messages.h"
#include "engine/physics/pointer_events.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// Bodies count as touching a static collider within this distance, so a body resting
// where it was stopped keeps its contact.
constexpr float kContactSkin = 1e-3f;
// Fourteen halvings narrow the stopping point to 1/16384 of the step's motion, so a straight move
// of 16 units still ends within kContactSkin of the touching pose and its contact is found.
constexpr int kStopIterations = 14;

bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  Engine& engine = Engine::Get();
  engine.Service<PhysicsStep>().Add(this, PhysicsStep::Slot::World3D);
  // Pointer-over messages need colliders; they start with the first one.
  engine.Service<PointerEvents>();
}

PhysicsWorld::~PhysicsWorld() {
  if (!Engine::Exists()) return;
  if (auto* step = Engine::Get().FindService<PhysicsStep>()) step->Remove(this);
  for (Collider* c : colliders_) c->registered_ = false;
  for (Rigidbody* b : bodies_) b->registered_ = false;
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().Service<PhysicsWorld>(); }
PhysicsWorld* PhysicsWorld::Find() {
  return Engine::Exists() ? Engine::Get().FindService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Register(Collider* c) {
  if (c->registered_) return;
  c->registered_ = true;
  colliders_.push_back(c);
}

void PhysicsWorld::Unregister(Collider* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  // std::erase keeps the others in enable order, which decides ties between equal ray distances.
  // The contacts must go too, as they hold raw pointers; queued messages hold Refs and are checked
  // again on delivery.
  std::erase(colliders_, c);
  DropContactsOf(c);
}

void PhysicsWorld::Register(Rigidbody* b) {
  if (b->registered_) return;
  b->registered_ = true;
  bodies_.push_back(b);
}

void PhysicsWorld::Unregister(Rigidbody* b) {
  if (!b->registered_) return;
  b->registered_ = false;
  std::erase(bodies_, b);
}

void PhysicsWorld::DropContactsOf(const Collider* c) {
  std::erase_if(contacts_, [c](const Contact& k) { return k.a == c || k.b == c; });
}

// ---- queries ------------------------------------------------------------------------

bool PhysicsWorld::PrepareRay(const Ray& ray, float maxDistance) const {
  if (!Finite(ray.origin) || !Finite(ray.direction)) {
    Debug::LogError("Physics: a ray cast from a non-finite origin or direction hits nothing");
    return false;
  }
  // A unit direction has squared length 1 and a missing one 0; 0.5 separates them with room for
  // rounding. A direction of length 0.6 gives 0.36 and is refused.
  if (ray.direction.sqrMagnitude() < 0.5f) {
    Debug::LogError("Physics: a ray cast without a direction hits nothing");
    return false;
  }
  return maxDistance >= 0.0f;  // also false for NaN
}

// Tries the flags and the layer before the shape. It writes hit only on success and leaves point,
// transform and rigidbody for Complete.
bool PhysicsWorld::Hits(Collider* c, const Ray& ray, float maxDistance, int layerMask,
                        bool triggers, RaycastHit& hit) const {
  if (c->isTrigger && !triggers) return false;
  if (!LayerMask::Contains(layerMask, c->gameObject()->layer())) return false;
  if (!c->isActiveAndEnabled()) return false;
  const ColliderShape* shape = c->WorldShape();
  if (!shape) return false;
  float distance;
  Vector3 normal;
  if (!shape->Raycast(ray, maxDistance, distance, normal)) return false;
  hit.collider = c;
  hit.distance = distance;
  hit.normal = normal;
  return true;
}

namespace {
bool HitTriggers(QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide ||
         (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}
void Complete(const Ray& ray, RaycastHit& hit) {
  hit.point = ray.GetPoint(hit.distance);
  hit.transform = hit.collider->transform();
  hit.rigidbody = hit.collider->attachedRigidbody();
}
}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
  if (!PrepareRay(ray, maxDistance)) return false;
  const bool withTriggers = HitTriggers(triggers);
  RaycastHit best, candidate;
  bool found = false;
  for (Collider* c : colliders_) {
    if (!Hits(c, ray, maxDistance, layerMask, withTriggers, candidate)) continue;
    // The found test is needed because best starts at distance 0. With the strict comparison, two
    // colliders at 4.0 leave the one enabled first.
    if (!found || candidate.distance < best.distance) {
      best = candidate;
      found = true;
    }
  }
  if (!found) return false;
  Complete(ray, best);
  // The caller's hit is written only here, so a miss leaves it untouched.
  hit = best;
  return true;
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                                  int layerMask, QueryTriggerInteraction triggers) {
  if (results.empty() || !PrepareRay(ray, maxDistance)) return 0;
  const bool withTriggers = HitTriggers(triggers);
  const std::size_t capacity = results.size();
  std::size_t count = 0;
  RaycastHit candidate;
  for (Collider* c : colliders_) {
    if (!Hits(c, ray, maxDistance, layerMask, withTriggers, candidate)) continue;
    // Keep the nearest `capacity` hits in order; equal distances keep enable order.
    std::size_t at = count;
    while (at > 0 && results[at - 1].distance > candidate.distance) --at;
    // Here the buffer is full of hits at least as near. Otherwise a full buffer loses its
    // farthest: with capacity 2 holding 3 and 7, a hit at 5 replaces 7, while a hit at 1 moves 3
    // up and drops 7.
    if (at >= capacity) continue;
    const std::size_t last = std::min(count, capacity - 1);
    for (std::size_t i = last; i > at; --i) results[i] = results[i - 1];
    results[at] = candidate;
    if (count < capacity) ++count;
  }
  for (std::size_t i = 0; i < count; ++i) Complete(ray, results[i]);
  return static_cast<int>(count);
}

void PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
  out.clear();
  if (!PrepareRay(ray, maxDistance)) return;
  const bool withTriggers = HitTriggers(triggers);
  RaycastHit candidate;
  for (Collider* c : colliders_) {
    if (!Hits(c, ray, maxDistance, layerMask, withTriggers, candidate)) continue;
    Complete(ray, candidate);
    out.push_back(candidate);
  }
}

// ---- the fixed step -------------------------------------------------------------------

void PhysicsWorld::FillEntries(bool withBodies) {
  // Colliders without a usable shape still get an entry, marked invalid, so entries_ keeps the
  // indices of colliders_ and boxes_ can match it.
  entries_.clear();
  for (Collider* c : colliders_) {
    Entry e{c, nullptr, {}, {}, c->gameObject()->layer(), c->isTrigger, false};
    const ColliderShape* shape = c->isActiveAndEnabled() ? c->WorldShape() : nullptr;
    e.valid = shape != nullptr;
    if (e.valid) {
      e.shape = *shape;
      e.aabb = c->worldAabb();
      if (withBodies) e.body = c->attachedRigidbody();
    }
    entries_.push_back(e);
  }
}

void PhysicsWorld::Simulate(float dt) {
  // The count goes up before the early return, so body contacts grow stale and are erased even
  // after the last body has gone.
  ++step_;
  messages_.clear();
  if (bodies_.empty()) return;
  FillEntries(true);
  obstacles_.clear();
  for (const Entry& e : entries_) {
    // Obstacles are solid colliders with no body or a kinematic one, copied as they stand before
    // the moves. Two dynamic bodies therefore do not stop each other.
    if (e.valid && !e.trigger && (!e.body || e.body->isKinematic)) obstacles_.push_back(e);
  }
  // Index loop over a stable list: no callbacks run while bodies move.
  for (std::size_t i = 0; i < bodies_.size(); ++i) Integrate(bodies_[i], dt);
}

void PhysicsWorld::Integrate(Rigidbody* body, float dt) {
  GameObject* go = body->gameObject();
  Transform* t = go->transform();
  if (body->isKinematic) {
    // Forces gathered while kinematic are thrown away; kept, they would all act at once when the
    // flag is turned off.
    body->pendingAcceleration_ = Vector3();
    body->pendingAngularAcceleration_ = Vector3();
    return;
  }
  // The floor keeps a zero mass from dividing by zero and a negative one from turning forces
  // round.
  const float mass = Mathf::Max(body->mass, 1e-7f);
  Vector3 acceleration = body->pendingAcceleration_;
  Vector3 angular = body->pendingAngularAcceleration_;
  body->pendingAcceleration_ = Vector3();
  body->pendingAngularAcceleration_ = Vector3();
  if (ConstantForce* cf = go->GetComponent<ConstantForce>(); cf && cf->isActiveAndEnabled()) {
    acceleration += (cf->force + t->TransformDirection(cf->relativeForce)) / mass;
    angular += (cf->torque + t->TransformDirection(cf->relativeTorque)) / mass;
  }
  if (body->useGravity) acceleration += Physics::gravity;
  // The move below uses this new velocity. From rest with gravity -9.81 and dt 0.02, v.y becomes
  // -0.1962 and the body drops 0.003924 in the step.
  Vector3 v = body->velocity + acceleration * dt;
  Vector3 w = body->angularVelocity + angular * dt;
  // Dividing by 1 + drag * dt slows a body but never reverses it: drag 1 at dt 0.02 takes 10 to
  // about 9.8.
  if (body->drag > 0.0f) v *= 1.0f / (1.0f + body->drag * dt);
  if (body->angularDrag > 0.0f) w *= 1.0f / (1.0f + body->angularDrag * dt);

  const Vector3 p0 = t->position();
  const Quaternion r0 = t->rotation();
  const Vector3 p1 = p0 + v * dt;
  // The velocity is in radians per second about world axes, hence the conversion and the turn
  // multiplied on the left. A spin of pi at dt 0.02 turns 3.6 degrees.
  const float spin = w.magnitude();
  const Quaternion r1 =
      spin > 0.0f ? Quaternion::AngleAxis(spin * dt * Mathf::Rad2Deg, w / spin) * r0 : r0;
  if (!Finite(v) || !Finite(w) || !Finite(p1) || !Finite(p0)) {
    if (!body->reportedBad_) {
      body->reportedBad_ = true;
      Debug::LogError("Rigidbody on '{0}' has a non-finite position or velocity; it is stopped",
                      go->name());
    }
    body->velocity = Vector3();
    body->angularVelocity = Vector3();
    return;
  }
  body->reportedBad_ = false;
  body->velocity = v;
  body->angularVelocity = w;

  bodyColliders_.clear();
  for (const Entry& e : entries_) {
    if (e.valid && !e.trigger && e.body == body) bodyColliders_.push_back(e.collider);
  }
  // f is the share of the step: 0 is the start pose, 1 the full move. This writes the real
  // transform, so each path must end on the pose to keep.
  auto place = [&](float f) {
    t->SetPosition(Vector3::LerpUnclamped(p0, p1, f));
    t->SetRotation(Quaternion::SlerpUnclamped(r0, r1, f));
  };
  // Tests this body's colliders against the static ones; records contacts when asked.
  auto overlaps = [&](float margin, bool record, const Vector3& impact) {
    bool any = false;
    ColliderShape mine;
    for (Collider* c : bodyColliders_) {
      // Read anew, because place moves the body after entries_ was filled and the stored shape
      // would be out of date.
      if (!c->GetWorldShape(mine)) continue;
      for (const Entry& o : obstacles_) {
        if (o.collider->gameObject() == go) continue;
        if (!ShapesOverlap(mine, o.shape, margin)) continue;
        any = true;
        if (!record) return true;
        const Vector3 point = o.shape.ClosestPoint(mine.center);
        Touch(c, o.collider, false, point, (mine.center - point).normalized(), impact);
      }
    }
    return any;
  };

  const bool moving = !(p1.EqualsExact(p0) && Quaternion::Dot(r0, r1) == 1.0f);
  if (!moving) {
    // A body at rest still refreshes its contacts, or DetectContacts would erase them and the next
    // touch would report enter again.
    overlaps(kContactSkin, true, Vector3());
    return;
  }
  place(1.0f);
  if (bodyColliders_.empty() || obstacles_.empty() || !overlaps(0.0f, false, {})) {
    overlaps(kContactSkin, true, v);
    return;
  }
  place(0.0f);
  if (overlaps(0.0f, false, {})) {
    // Started inside: no way back out, so let it pass and only report the contact.
    place(1.0f);
    overlaps(kContactSkin, true, v);
    return;
  }
  float free = 0.0f, blocked = 1.0f;
  // free stays a share without overlap and blocked one with it. If contact begins at 0.3, the
  // tries 0.5, 0.25 and 0.375 leave 0.25 and 0.375 as the bounds.
  for (int i = 0; i < kStopIterations; ++i) {
    const float mid = (free + blocked) * 0.5f;
    place(mid);
    if (overlaps(0.0f, false, {}))
      blocked = mid;
    else
      free = mid;
  }
  // The last try may have been a blocked one, so the body goes back to the last free pose.
  // Contacts get v because the body's own velocity is zeroed.
  place(free);
  body->velocity = Vector3();
  body->angularVelocity = Vector3();
  overlaps(kContactSkin, true, v);
}

PhysicsWorld::Contact* PhysicsWorld::FindContact(Collider* a, Collider* b) {
  for (Contact& k : contacts_) {
    if ((k.a == a && k.b == b) || (k.a == b && k.b == a)) return &k;
  }
  return nullptr;
}

void PhysicsWorld::Touch(Collider* a, Collider* b, bool trigger, const Vector3& point,
                         const Vector3& normal, const Vector3& relativeVelocity) {
  using Kind = Message::Kind;
  if (Contact* k = FindContact(a, b)) {
    // Several touches in one step give one stay, as only the first finds an older stamp. A solid
    // contact is stamped too but sends nothing more.
    const bool again = k->step != step_;
    k->step = step_;
    if (trigger && again) messages_.push_back({Kind::TriggerStay, k->a, k->b, {}, {}, {}});
    return;
  }
  contacts_.push_back({a, b, step_, trigger});
  messages_.push_back(
      {trigger ? Kind::TriggerEnter : Kind::CollisionEnter, a, b, point, normal, relativeVelocity});
}

bool PhysicsWorld::AnyTrigger() const {
  return std::any_of(colliders_.begin(), colliders_.end(),
                     [](const Collider* c) { return c->isTrigger; });
}

void PhysicsWorld::DetectContacts() {
  // Without a trigger only bodies make contacts, and those were found in Simulate.
  if (AnyTrigger()) FindTriggerOverlaps();
  // This runs even without triggers: when a trigger's flag was just turned off, its contact misses
  // the stamp and still gets its exit.
  for (const Contact& k : contacts_) {
    if (k.step != step_ && k.trigger)
      messages_.push_back({Message::Kind::TriggerExit, k.a, k.b, {}, {}, {}});
  }
  std::erase_if(contacts_, [this](const Contact& k) { return k.step != step_; });
}

void PhysicsWorld::FindTriggerOverlaps() {
  // Bodies are looked up only for the few pairs that overlap.
  FillEntries(false);
  triggerIndices_.clear();
  boxes_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.valid && e.trigger) triggerIndices_.push_back(i);
    // Packed apart from the shapes: the scan below reads every box once per trigger.
    boxes_.push_back({e.aabb.min(), e.aabb.max()});
  }
  // Every pair with a trigger in it, once, in enable order of its first collider.
  for (std::size_t t : triggerIndices_) {
    const Entry& a = entries_[t];
    const Box box = boxes_[t];
    for (std::size_t j = 0; j < entries_.size(); ++j) {
      const Box& other = boxes_[j];
      if (box.lo.x > other.hi.x || box.hi.x < other.lo.x || box.lo.y > other.hi.y ||
          box.hi.y < other.lo.y || box.lo.z > other.hi.z || box.hi.z < other.lo.z)
        continue;
      const Entry& b = entries_[j];
      // With triggers at 1 and 4, the pair is taken at t 1, j 4 and skipped at t 4, j 1. A solid
      // collider ahead of the trigger is still taken.
      if (j == t || !b.valid || (b.trigger && j < t)) continue;
      if (!ShapesOverlap(a.shape, b.shape)) continue;
      // Parts of one object or one body never trigger each other.
      if (a.collider->gameObject() == b.collider->gameObject()) continue;
      if (Rigidbody* body = a.collider->attachedRigidbody();
          body && body == b.collider->attachedRigidbody())
        continue;
      if (j < t)
        Touch(b.collider, a.collider, true, {}, {}, {});
      else
        Touch(a.collider, b.collider, true, {}, {}, {});
    }
  }
}

// Handlers may enable or disable colliders here: that changes colliders_ and contacts_, which no
// loop is walking in this pass.
void PhysicsWorld::SendMessages() {
  detail::SendBothWays(
      messages_, [this](const Message& m, auto* self, auto* other) { Deliver(m, self, other); });
}

void PhysicsWorld::Deliver(const Message& m, Collider* self, Collider* other) {
  using Kind = Message::Kind;
  Collision collision;
  if (m.kind == Kind::CollisionEnter) {
    collision.collider = other;
    collision.rigidbody = other->attachedRigidbody();
    collision.gameObject = other->gameObject();
    collision.transform = other->transform();
    collision.relativeVelocity = m.relativeVelocity;
    collision.contact = {m.point, m.normal, self, other};
  }
  auto send = [&](GameObject* target) {
    detail::SendToComponents(target, scratch_, [&](Component* c) {
      switch (m.kind) {
        case Kind::TriggerEnter:
          c->OnTriggerEnter(other);
          break;
        case Kind::TriggerStay:
          c->OnTriggerStay(other);
          break;
        case Kind::TriggerExit:
          c->OnTriggerExit(other);
          break;
        case Kind::CollisionEnter:
          c->OnCollisionEnter(collision);
          break;
      }
    });
  };
  GameObject* own = self->gameObject();
  send(own);
  // A body hears about the colliders below it too.
  Ref<Collider> selfRef(self);
  if (!selfRef) return;
  // A body on the collider's own object was already reached by send(own); a second send would call
  // its components twice.
  if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != own)
    send(body->gameObject());
}

}  // namespace engine
