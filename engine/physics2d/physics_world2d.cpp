/*
 * Keeps a Box2D world in step with the engine's 2D bodies, colliders and joints, and answers
 * overlap queries. Simulate copies transforms and settings in, steps Box2D and writes the poses
 * back; DetectContacts then finds trigger pairs, and SendMessages delivers what both have queued.
 * Simulate has to come first, because it empties the queue and brings up to date the fixtures that
 * trigger detection reads. Queries need none of this, as they test the registered colliders
 * against their current transforms.
 */
#include "engine/physics2d/physics_world2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/messages.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Box2D keeps object ids (index and generation), never pointers, so a stale one reads null.
std::uint64_t Pack(const Object* o) {
  const ObjectRegistry::Id id = o->registryId();
  // Index 3 with generation 2 becomes 0x0000000300000002, and Unpack splits it the same way. The
  // upper half survives Box2D's user data where uintptr_t has 64 bits.
  return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}
Object* Unpack(std::uint64_t v) {
  return ObjectRegistry::Resolve(
      {static_cast<std::uint32_t>(v >> 32), static_cast<std::uint32_t>(v & 0xffffffffu)});
}
template <typename T>
T* UnpackAs(std::uintptr_t v) {
  // The cast gives null both for an object that is gone and for one of another type, so callers
  // need a single check.
  return dynamic_cast<T*>(Unpack(static_cast<std::uint64_t>(v)));
}

b2Vec2 B2(const Vector2& v) { return {v.x, v.y}; }
Vector2 V2(const b2Vec2& v) { return {v.x, v.y}; }
bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Where a transform stands in the plane; the turn is its rotation about z.
Frame2D FrameOf(const Transform* t) {
  const Vector3 p = t->position();
  // Engine angles are in degrees and Box2D's in radians; poses are converted here on the way in
  // and in WriteBack on the way out.
  return {{p.x, p.y}, t->eulerAngles().z * Mathf::Deg2Rad};
}
bool FiniteFrame(const Frame2D& f) { return Finite(f.position) && std::isfinite(f.angle); }
Frame2D FrameOf(const b2Body* body) { return {V2(body->GetPosition()), body->GetAngle()}; }

// Exact: a pose read back from an untouched transform is bit for bit the same.
bool SamePose(const Frame2D& f, const Vector2& p, float angle) {
  return f.position.EqualsExact(p) && f.angle == angle;
}

}  // namespace

// ---- Box2D callbacks ------------------------------------------------------------------

struct PhysicsWorld2D::Listener final : public b2ContactListener, public b2DestructionListener {
  explicit Listener(PhysicsWorld2D& w) : world(w) {}
  PhysicsWorld2D& world;

  // Box2D calls this while its world is locked in a step, when bodies and fixtures can't be
  // created or destroyed. It therefore passes on ids and numbers to be queued, and components hear
  // of the contact later.
  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;  // triggers are found by overlap
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const b2Vec2 p =
        contact->GetManifold()->pointCount > 0 ? wm.points[0] : fa->GetBody()->GetPosition();
    // The velocity of the second body at the contact point as seen from the first: if the first is
    // still and the second falls at 5, this is (0, -5).
    const b2Vec2 rel = fb->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                       fa->GetBody()->GetLinearVelocityFromWorldPoint(p);
    world.BeginContact(fa->GetUserData().pointer, fb->GetUserData().pointer, V2(p), V2(wm.normal),
                       V2(rel));
  }
  // Destroying a touching fixture leads here too, outside a step. A rebuilt collider thus ends its
  // contacts, and touching again in the next step counts as a new one.
  void EndContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    world.EndContact(fa->GetUserData().pointer, fb->GetUserData().pointer);
  }
  // The world destroys fixtures and joints itself only when their body goes before them;
  // forget them so nothing points at freed memory.
  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = UnpackAs<Joint2D>(joint->GetUserData().pointer)) world.Forget(j);
  }
  void SayGoodbye(b2Fixture* fixture) override {
    if (auto* c = UnpackAs<Collider2D>(fixture->GetUserData().pointer)) {
      std::erase(c->fixtures_, fixture);
      // With its last fixture gone the collider must also let go of the body, which is about to be
      // freed; DropFixtures would otherwise reach through builtOn_.
      if (c->fixtures_.empty()) c->builtOn_ = nullptr;
    }
  }
};

// ---- lifetime and registration ---------------------------------------------------------

PhysicsWorld2D::PhysicsWorld2D()
    : listener_(std::make_unique<Listener>(*this)),
      world_(std::make_unique<b2World>(B2(Physics2D::gravity))) {
  world_->SetContactListener(listener_.get());
  world_->SetDestructionListener(listener_.get());
  b2BodyDef def;
  // The default definition is a static body at the origin, so world points equal its local points.
  // Joints without a connected body are tied to it.
  ground_ = world_->CreateBody(&def);
  Engine::Get().Service<PhysicsStep>().Add(this, PhysicsStep::Slot::World2D);
}

PhysicsWorld2D::~PhysicsWorld2D() {
  if (Engine::Exists()) {
    if (auto* step = Engine::Get().FindService<PhysicsStep>()) step->Remove(this);
  }
  // Normally everything left in OnDisable; whatever remains forgets the world.
  for (Collider2D* c : colliders_) {
    // Clearing the flag turns a later Unregister of the same object into a no-op. The Box2D
    // pointers are just dropped, since the world frees what they point to.
    c->registered_ = false;
    c->fixtures_.clear();
    c->builtOn_ = c->ownBody_ = nullptr;
  }
  for (Rigidbody2D* b : bodies_) {
    b->registered_ = false;
    b->body_ = nullptr;
  }
  for (Joint2D* j : joints_) {
    j->registered_ = false;
    j->joint_ = nullptr;
  }
  // Unhooks the listener so that Box2D can't call back into this object while its members are
  // being torn down.
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
}

PhysicsWorld2D& PhysicsWorld2D::Get() { return Engine::Get().Service<PhysicsWorld2D>(); }
PhysicsWorld2D* PhysicsWorld2D::Find() {
  // Teardown code uses this one: it gives null when the engine or the service is gone, where Get
  // would ask the engine for the service.
  return Engine::Exists() ? Engine::Get().FindService<PhysicsWorld2D>() : nullptr;
}

void PhysicsWorld2D::Register(Collider2D* c) {
  if (c->registered_) return;
  c->registered_ = true;
  colliders_.push_back(c);
}

void PhysicsWorld2D::Unregister(Collider2D* c) {
  if (!c->registered_) return;
  c->registered_ = false;
  // Fixtures go before the body they may sit on. Destroying them can call EndContact, which works
  // on ids and changes touching_ but not colliders_.
  DropFixtures(c);
  if (c->ownBody_) {
    world_->DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
  }
  std::erase(colliders_, c);
  const std::uint64_t id = Pack(c);
  // Pairs are forgotten without an exit message. If the collider is enabled again while still
  // overlapping, that counts as a new enter.
  std::erase_if(triggers_, [id](const Pair& p) { return p.a == id || p.b == id; });
  std::erase_if(touching_, [id](const Pair& p) { return p.a == id || p.b == id; });
}

void PhysicsWorld2D::Register(Rigidbody2D* b) {
  if (b->registered_) return;
  b->registered_ = true;
  // A new layout number makes KeepsFixtures fail for every collider, so each one looks again for
  // the body it belongs to.
  ++layout_;
  bodies_.push_back(b);
}

void PhysicsWorld2D::Unregister(Rigidbody2D* b) {
  if (!b->registered_) return;
  b->registered_ = false;
  ++layout_;
  if (b->body_) {
    // Keep the motion for when the body comes back.
    b->velocity_ = V2(b->body_->GetLinearVelocity());
    // The component keeps its spin in degrees per second; CreateBody converts it back to radians.
    b->angularVelocity_ = b->body_->GetAngularVelocity() * Mathf::Rad2Deg;
    b->sleeping_ = !b->body_->IsAwake();
    DestroyBody(b->body_);
    b->body_ = nullptr;
  }
  std::erase(bodies_, b);
}

void PhysicsWorld2D::Register(Joint2D* j) {
  if (j->registered_) return;
  j->registered_ = true;
  joints_.push_back(j);
}

void PhysicsWorld2D::Unregister(Joint2D* j) {
  if (!j->registered_) return;
  j->registered_ = false;
  // Box2D doesn't call SayGoodbye for a joint destroyed directly, so the pointer has to be cleared
  // here.
  if (j->joint_) world_->DestroyJoint(j->joint_);
  j->joint_ = nullptr;
  std::erase(joints_, j);
}

// Box2D is already freeing the joint at this point, so the pointer is dropped without destroying
// it a second time. SyncJoints can make a new joint later.
void PhysicsWorld2D::Forget(Joint2D* j) { j->joint_ = nullptr; }

void PhysicsWorld2D::DropFixtures(Collider2D* c) {
  if (c->builtOn_) {
    // An explicit DestroyFixture doesn't trigger SayGoodbye, so fixtures_ isn't changed while this
    // loop walks it.
    for (b2Fixture* f : c->fixtures_) c->builtOn_->DestroyFixture(f);
    // The body's centre and inertia came partly from these fixtures, so ApplyMass has to work them
    // out again.
    if (Rigidbody2D* rb = c->attachedRigidbody(); rb && rb->body_ == c->builtOn_)
      rb->massDirty_ = true;
  }
  c->fixtures_.clear();
  c->builtOn_ = nullptr;
  c->builtShapes_.clear();
}

// Fixtures and joints are taken off first so that no component keeps a pointer into the freed
// body. The components stay registered, and the next sync attaches them elsewhere or waits for a
// body.
void PhysicsWorld2D::DestroyBody(b2Body* body) {
  for (Collider2D* c : colliders_) {
    if (c->builtOn_ == body) DropFixtures(c);
  }
  for (Joint2D* j : joints_) {
    if (j->joint_ && (j->joint_->GetBodyA() == body || j->joint_->GetBodyB() == body)) {
      world_->DestroyJoint(j->joint_);
      j->joint_ = nullptr;
    }
  }
  world_->DestroyBody(body);
}

// ---- the fixed step -------------------------------------------------------------------

bool PhysicsWorld2D::AnyTrigger() const {
  return std::any_of(colliders_.begin(), colliders_.end(),
                     [](const Collider2D* c) { return c->isTrigger; });
}

void PhysicsWorld2D::Simulate(float dt) {
  // Emptied even when the step is skipped below, so old messages can't be delivered twice.
  messages_.clear();
  // Static colliders alone touch nothing, and queries read the transforms: their fixtures
  // can wait until a body or a trigger needs them.
  if (bodies_.empty() && !AnyTrigger()) return;
  world_->SetGravity(B2(Physics2D::gravity));
  // The order matters: colliders need to know the bodies they go on, mass is worked out from
  // finished fixtures, and joints need both of their bodies.
  SyncBodies();
  SyncColliders();
  for (Rigidbody2D* rb : bodies_) {
    if (rb->body_ && rb->massDirty_) ApplyMass(rb);
  }
  SyncJoints();

  moves_.clear();
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body || (!rb->hasMoveTarget_ && !rb->hasRotationTarget_)) continue;
    // A body may have just one of the two targets; the missing one is filled in from its present
    // pose.
    const Vector2 target = rb->hasMoveTarget_ ? rb->moveTarget_ : V2(body->GetPosition());
    const float angle =
        rb->hasRotationTarget_ ? rb->rotationTarget_ * Mathf::Deg2Rad : body->GetAngle();
    if (rb->type_ == RigidbodyType2D::Kinematic) {
      // Moved by velocity, so what it carries or pushes moves along.
      moves_.push_back({rb, V2(body->GetLinearVelocity()), body->GetAngularVelocity()});
      // Picks the speed that covers the distance in one step: from x = 1 to 1.1 with dt = 0.02 is
      // 5 units per second. The body's own velocity was saved just before and returns after the
      // step.
      body->SetLinearVelocity(B2((target - V2(body->GetPosition())) / dt));
      body->SetAngularVelocity((angle - body->GetAngle()) / dt);
    } else {
      body->SetTransform(B2(target), angle);
      // Cleared at once because the jump is done. A kinematic body keeps its flags until after the
      // step, where the second loop reads the target again.
      rb->hasMoveTarget_ = rb->hasRotationTarget_ = false;
    }
    body->SetAwake(true);
  }

  world_->Step(dt, kVelocityIterations, kPositionIterations);

  for (const Move& m : moves_) {
    b2Body* body = m.rb->body_;
    if (!body) continue;
    const Vector2 target = m.rb->hasMoveTarget_ ? m.rb->moveTarget_ : V2(body->GetPosition());
    const float angle =
        m.rb->hasRotationTarget_ ? m.rb->rotationTarget_ * Mathf::Deg2Rad : body->GetAngle();
    // Puts the body exactly on its target, since rounding or Box2D's cap on movement per step can
    // leave it short. Without a move target it keeps the position that the step gave it.
    body->SetTransform(B2(target), angle);
    // Restores the velocity the body had before the move; otherwise it would carry on at the speed
    // made up for this one step.
    body->SetLinearVelocity(B2(m.velocity));
    body->SetAngularVelocity(m.angularVelocity);
    m.rb->hasMoveTarget_ = m.rb->hasRotationTarget_ = false;
  }
  WriteBack();
}

void PhysicsWorld2D::CreateBody(Rigidbody2D* rb) {
  const Frame2D f = FrameOf(rb->transform());
  // The component stays registered without a body, and SyncBodies tries again each step, so it
  // joins in once its pose is finite. The flag keeps the retries from filling the log.
  if (!FiniteFrame(f)) {
    if (!rb->reportedBad_) {
      rb->reportedBad_ = true;
      Debug::LogError("Rigidbody2D on '{0}' has a non-finite pose; it is left out of physics",
                      rb->gameObject()->name());
    }
    return;
  }
  b2BodyDef def;
  def.type = rb->type_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
             : rb->type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                       : b2_staticBody;
  def.position = B2(f.position);
  def.angle = f.angle;
  def.linearVelocity = B2(rb->velocity_);
  def.angularVelocity = rb->angularVelocity_ * Mathf::Deg2Rad;
  def.linearDamping = rb->drag_;
  def.angularDamping = rb->angularDrag_;
  def.gravityScale = rb->gravityScale_;
  def.fixedRotation = rb->freezeRotation_;
  def.awake = !rb->sleeping_;
  def.userData.pointer = static_cast<std::uintptr_t>(Pack(rb));
  rb->body_ = world_->CreateBody(&def);
  // Colliders below this object may have been on static bodies of their own until now; the new
  // number sends them to this one in SyncColliders.
  ++layout_;
  // Remembers the pose that the transform and the body agree on. SyncBodies compares against it to
  // spot moves by code, and WriteBack to spot moves by the simulation.
  rb->syncedPosition_ = f.position;
  rb->syncedAngle_ = f.angle;
  rb->massDirty_ = true;
  if (rb->pendingImpulse_.sqrMagnitude() > 0.0f)
    rb->body_->ApplyLinearImpulseToCenter(B2(rb->pendingImpulse_), true);
  if (rb->pendingAngularImpulse_ != 0.0f)
    rb->body_->ApplyAngularImpulse(rb->pendingAngularImpulse_, true);
  rb->pendingImpulse_ = Vector2();
  rb->pendingAngularImpulse_ = 0.0f;
}

void PhysicsWorld2D::SyncBodies() {
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->body_) {
      CreateBody(rb);
      continue;
    }
    const Frame2D f = FrameOf(rb->transform());
    // Equality with the last synced pose means that no code moved the object, so the body isn't
    // touched.
    if (SamePose(f, rb->syncedPosition_, rb->syncedAngle_)) continue;
    if (!FiniteFrame(f)) {
      if (!rb->reportedBad_) {
        rb->reportedBad_ = true;
        Debug::LogError("Rigidbody2D on '{0}' was moved to a non-finite pose; the move is ignored",
                        rb->gameObject()->name());
      }
      continue;
    }
    // Code moved the object: the body follows (without waking up).
    rb->body_->SetTransform(B2(f.position), f.angle);
    rb->syncedPosition_ = f.position;
    rb->syncedAngle_ = f.angle;
  }
}

bool PhysicsWorld2D::KeepsFixtures(const Collider2D* c) const {
  // The shortcut is for colliders on their own static body. Those on a rigid body fail here and go
  // on to the shape comparison in SyncColliders.
  if (!c->syncedOwn_ || !c->ownBody_ || c->builtOn_ != c->ownBody_) return false;
  if (c->syncedLayout_ != layout_) return false;  // a body may have come or gone above it
  if (c->builtTrigger_ != c->isTrigger || c->builtFriction_ != c->friction ||
      c->builtBounciness_ != c->bounciness || !c->offset.EqualsExact(c->syncedOffset_))
    return false;
  Collider2D::LocalShape local;
  c->ReadLocalShape(local);
  // The local values catch edits to the shape itself and the pose clock catches moves. A match on
  // both means that the stored fixtures still fit.
  return local == c->syncedLocal_ && !c->transform()->PoseChangedSince(c->syncedAt_);
}

void PhysicsWorld2D::RecordSync(Collider2D* c, const b2Body* target) const {
  // Marks the record as usable by KeepsFixtures when the fixtures sit on the collider's own body,
  // not on a rigid body.
  c->syncedOwn_ = target == c->ownBody_;
  c->syncedAt_ = Transform::poseClock();
  c->syncedLayout_ = layout_;
  c->syncedOffset_ = c->offset;
  c->ReadLocalShape(c->syncedLocal_);
}

void PhysicsWorld2D::SyncColliders() {
  for (Collider2D* c : colliders_) {
    // A static collider that nothing changed keeps its fixtures without a rebuild.
    if (KeepsFixtures(c)) continue;
    // Cleared before any early exit, so a collider skipped for a bad pose can't be taken for an
    // unchanged one in the next step.
    c->syncedOwn_ = false;
    Rigidbody2D* rb = c->attachedRigidbody();
    // A rigid body that is disabled or has no Box2D body yet counts as absent, and the collider
    // gets a static body of its own for the time being.
    b2Body* target = rb && rb->registered_ ? rb->body_ : nullptr;
    if (!c->PoseIsUsable()) {
      DropFixtures(c);
      continue;
    }
    if (!target) {
      const Frame2D f = FrameOf(c->transform());
      if (!c->ownBody_) {
        b2BodyDef def;
        def.position = B2(f.position);
        def.angle = f.angle;
        def.userData.pointer = static_cast<std::uintptr_t>(Pack(c));
        c->ownBody_ = world_->CreateBody(&def);
      } else if (!SamePose(f, V2(c->ownBody_->GetPosition()), c->ownBody_->GetAngle())) {
        c->ownBody_->SetTransform(B2(f.position), f.angle);
      }
      target = c->ownBody_;
    } else if (c->ownBody_) {
      // The collider now belongs to a rigid body. Its fixtures are dropped before its static body
      // goes, so that builtOn_ and fixtures_ don't point into freed memory.
      DropFixtures(c);
      world_->DestroyBody(c->ownBody_);
      c->ownBody_ = nullptr;
    }

    shapes_.clear();
    // The pieces are expressed in the target body's frame, so a collider that rides along with its
    // body can match its stored pieces and keep its fixtures.
    const bool complete = c->BuildShapes(FrameOf(target), shapes_);
    // The warning comes once and may come again after the shape has been complete in between.
    // Pieces that could be built are still used.
    if (!complete && !c->reportedBad_) {
      c->reportedBad_ = true;
      Debug::LogWarning("{0} on '{1}' has no area; the simulation leaves it out", c->TypeName(),
                        c->gameObject()->name());
    } else if (complete) {
      c->reportedBad_ = false;
    }
    // Keeping matching fixtures also keeps their contacts; a rebuild would end them and bring a
    // second enter message for a pair that never parted.
    bool same = c->builtOn_ == target && c->builtTrigger_ == c->isTrigger &&
                c->builtFriction_ == c->friction && c->builtBounciness_ == c->bounciness &&
                c->builtShapes_.size() == shapes_.size();
    for (std::size_t i = 0; same && i < shapes_.size(); ++i)
      same = c->builtShapes_[i].SameAs(shapes_[i]);
    if (same) {
      RecordSync(c, target);
      continue;
    }

    DropFixtures(c);
    for (const Shape2D& s : shapes_) {
      // These can live on the stack because CreateFixture makes its own copy of the shape.
      b2CircleShape circle;
      b2PolygonShape polygon;
      b2FixtureDef def;
      if (s.kind == Shape2D::Kind::Circle) {
        circle.m_p = B2(s.center);
        circle.m_radius = s.radius;
        def.shape = &circle;
      } else {
        b2Vec2 v[Shape2D::kMaxCorners];
        for (int i = 0; i < s.count; ++i) v[i] = B2(s.corners[static_cast<std::size_t>(i)]);
        // Set builds the convex hull and orders the corners itself, so the reversed winding of a
        // mirrored collider does no harm.
        polygon.Set(v, s.count);
        def.shape = &polygon;
      }
      // With density 1 the Box2D mass equals the area. It serves as a weighting between the
      // pieces, and ApplyMass scales the total to the body's mass.
      def.density = 1.0f;
      def.friction = c->friction;
      def.restitution = Mathf::Clamp01(c->bounciness);
      def.isSensor = c->isTrigger;
      // Each piece carries the collider's id, so contacts of several pieces can be counted as one
      // pair of colliders.
      def.userData.pointer = static_cast<std::uintptr_t>(Pack(c));
      c->fixtures_.push_back(target->CreateFixture(&def));
    }
    c->builtOn_ = target;
    c->builtShapes_ = shapes_;
    c->builtTrigger_ = c->isTrigger;
    c->builtFriction_ = c->friction;
    c->builtBounciness_ = c->bounciness;
    // Simulate calls ApplyMass right after this sync, so the body steps with mass data that fit
    // the new fixtures.
    if (rb && rb->body_ == target) rb->massDirty_ = true;
    RecordSync(c, target);
  }
}

void PhysicsWorld2D::ApplyMass(Rigidbody2D* rb) {
  rb->massDirty_ = false;
  b2Body* body = rb->body_;
  if (body->GetType() != b2_dynamicBody) return;
  // Starts again from the fixture densities, so that the scaling below doesn't build on an earlier
  // SetMassData.
  body->ResetMassData();
  b2MassData md;
  body->GetMassData(&md);
  // The fixtures give the shape of the mass; the body's mass gives its amount.
  const float c2 = b2Dot(md.center, md.center);
  if (md.mass > 0.0f) {
    const float scale = rb->mass_ / md.mass;
    // Box2D gives the inertia about the body's origin, so the offset part is taken out, the rest
    // scaled and the part for the new mass added. A 2 by 1 box centred at (1, 0) has mass 2 and
    // inertia 2.833; for a mass of 6 that is 0.833 * 3 + 6 = 8.5.
    md.I = (md.I - md.mass * c2) * scale + rb->mass_ * c2;
  } else {
    md.center.SetZero();
    md.I = 0.125f * rb->mass_;  // a body without colliders turns like a disc of radius 0.5
  }
  md.mass = rb->mass_;
  body->SetMassData(&md);
}

void PhysicsWorld2D::SyncJoints() {
  for (Joint2D* j : joints_) {
    Rigidbody2D* connected = j->connectedBody.get();
    // A non-zero generation with a null reference means that a body was set and has since been
    // destroyed, which differs from a joint meant to hold on to the world.
    const bool wantsBody = j->connectedBody.id().generation != 0;
    if (j->joint_ && !(j->builtWith_.id() == j->connectedBody.id())) {
      world_->DestroyJoint(j->joint_);  // the connected body was reassigned
      j->joint_ = nullptr;
    }
    if (!(j->builtWith_.id() == j->connectedBody.id())) {
      // A newly assigned body gives the joint a fresh start: it may be made again, and its
      // problems may be logged again.
      j->broken_ = false;
      j->reported_ = false;
      j->builtWith_ = j->connectedBody;
    }
    if (wantsBody && !connected) {
      if (j->joint_) world_->DestroyJoint(j->joint_);
      j->joint_ = nullptr;
      if (!j->broken_) {
        j->broken_ = true;
        Debug::LogWarning("{0} on '{1}': its connected body was destroyed; the joint comes apart",
                          j->TypeName(), j->gameObject()->name());
      }
      continue;
    }
    // A joint that exists is left as it was made, so changes to its anchors, limits or distance
    // take effect when it is next built.
    if (j->joint_ || j->broken_) continue;
    Rigidbody2D* own = j->GetComponent<Rigidbody2D>();
    if (!own) {
      if (!j->reported_) {
        j->reported_ = true;
        Debug::LogError("{0} on '{1}' needs a Rigidbody2D on its object", j->TypeName(),
                        j->gameObject()->name());
      }
      continue;
    }
    // Waits without a log, since the bodies may get their Box2D side in a later step.
    if (!own->body_ || (connected && !connected->body_)) continue;  // inactive for now
    b2Body* other = connected ? connected->body_ : ground_;
    // Box2D can't join a body to itself, so this is refused before Create.
    if (other == own->body_) {
      if (!j->reported_) {
        j->reported_ = true;
        Debug::LogError("{0} on '{1}' is connected to its own body", j->TypeName(),
                        j->gameObject()->name());
      }
      continue;
    }
    const Vector3 wa = j->transform()->TransformPoint(Vector3(j->anchor.x, j->anchor.y, 0.0f));
    const Vector2 worldAnchor(wa.x, wa.y);
    Vector2 worldConnected;
    if (j->autoConfigureConnectedAnchor) {
      worldConnected = worldAnchor;
      // The derived anchor is stored in the public field: in the connected object's local space,
      // or in world space when there is none.
      j->connectedAnchor =
          connected ? Vector2(connected->transform()->InverseTransformPoint(wa)) : worldAnchor;
    } else {
      worldConnected =
          connected ? Vector2(connected->transform()->TransformPoint(Vector3(j->connectedAnchor)))
                    : j->connectedAnchor;
    }
    // Checked before Create because a NaN anchor would spread through the solver into the poses of
    // both bodies.
    if (!Finite(worldAnchor) || !Finite(worldConnected)) {
      if (!j->reported_) {
        j->reported_ = true;
        Debug::LogError("{0} on '{1}' has a non-finite anchor", j->TypeName(),
                        j->gameObject()->name());
      }
      continue;
    }
    // The connected body goes first and becomes body A, which the hinge's angle and limits are
    // measured from.
    j->joint_ = j->Create(other, own->body_, worldAnchor, worldConnected);
    // Lets SayGoodbye find the component if Box2D frees the joint along with one of its bodies.
    if (j->joint_) j->joint_->GetUserData().pointer = static_cast<std::uintptr_t>(Pack(j));
  }
}

void PhysicsWorld2D::WriteBack() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body_;
    if (!body || rb->type_ == RigidbodyType2D::Static) continue;
    const Vector2 p = V2(body->GetPosition());
    const float angle = body->GetAngle();
    if (!Finite(p) || !std::isfinite(angle)) {
      if (!rb->reportedBad_) {
        rb->reportedBad_ = true;
        Debug::LogError("Rigidbody2D on '{0}' went non-finite; it is put back and stopped",
                        rb->gameObject()->name());
      }
      // The last synced pose was finite, so the body restarts from there with no motion and the
      // transform keeps what it holds.
      body->SetTransform(B2(rb->syncedPosition_), rb->syncedAngle_);
      body->SetLinearVelocity(b2Vec2_zero);
      body->SetAngularVelocity(0.0f);
      continue;
    }
    Transform* t = rb->transform();
    // A body that didn't move leaves its transform unwritten.
    if (SamePose({p, angle}, rb->syncedPosition_, rb->syncedAngle_)) continue;
    const Vector3 e = t->eulerAngles();
    // The simulation owns x, y and the turn about z; the object's depth and its other two angles
    // are kept.
    t->SetPosition(Vector3(p.x, p.y, t->position().z));
    t->SetRotation(Quaternion::Euler(e.x, e.y, angle * Mathf::Rad2Deg));
    // Read back, so the next step can tell our write from one made by code.
    const Frame2D now = FrameOf(t);
    // These are the transform's own values, which conversion through the quaternion can shift
    // slightly from Box2D's. Storing p and angle instead would make SyncBodies mistake this write
    // for a move by code and reset the body.
    rb->syncedPosition_ = now.position;
    rb->syncedAngle_ = now.angle;
  }
}

// ---- contacts -------------------------------------------------------------------------

void PhysicsWorld2D::BeginContact(std::uint64_t a, std::uint64_t b, const Vector2& point,
                                  const Vector2& normal, const Vector2& relativeVelocity) {
  // Counts touching pieces for each pair of colliders, in either order. A collider of two pieces
  // landing on a floor raises the count to 2 but queues one enter message.
  for (Pair& p : touching_) {
    if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) {
      ++p.count;
      return;
    }
  }
  touching_.push_back({a, b, 1, step_});
  auto* ca = dynamic_cast<Collider2D*>(Unpack(a));
  auto* cb = dynamic_cast<Collider2D*>(Unpack(b));
  if (ca && cb)
    messages_.push_back({Message::Kind::CollisionEnter, ca, cb, point, normal, relativeVelocity});
}

void PhysicsWorld2D::EndContact(std::uint64_t a, std::uint64_t b) {
  for (std::size_t i = 0; i < touching_.size(); ++i) {
    Pair& p = touching_[i];
    if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) {
      // The pair is forgotten when its last touching piece parts, after which a new touch queues
      // another enter message. The parting itself queues nothing.
      if (--p.count <= 0) touching_.erase(touching_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

bool PhysicsWorld2D::Overlapping(const Collider2D* a, const Collider2D* b) const {
  for (b2Fixture* fa : a->fixtures_) {
    for (b2Fixture* fb : b->fixtures_) {
      // The boxes are a cheap first test before the exact one. Child index 0 is enough because
      // circles and polygons have a single child.
      if (!b2TestOverlap(fa->GetAABB(0), fb->GetAABB(0))) continue;
      if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, a->builtOn_->GetTransform(),
                        b->builtOn_->GetTransform()))
        return true;
    }
  }
  return false;
}

void PhysicsWorld2D::DetectContacts() {
  // Pairs that still overlap are stamped with the new number below, so an old stamp afterwards
  // means that the pair has parted.
  ++step_;
  triggerIndices_.clear();
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    if (colliders_[i]->isTrigger) triggerIndices_.push_back(i);
  }
  // Every pair with a trigger in it, in order of its first and then its second collider.
  const std::size_t n = colliders_.size();
  for (std::size_t i = 0; i < n && !triggerIndices_.empty(); ++i) {
    const Collider2D* a = colliders_[i];
    if (!a->builtOn_) continue;
    if (a->isTrigger) {
      for (std::size_t j = i + 1; j < n; ++j) TestTriggerPair(a, colliders_[j]);
      continue;
    }
    // Starts at the first trigger after i, so no pair is tested twice. With five colliders and
    // triggers at 1 and 3, collider 0 tests 1 and 3, collider 1 tests 2, 3 and 4, collider 2 tests
    // 3, and collider 3 tests 4.
    auto k = std::upper_bound(triggerIndices_.begin(), triggerIndices_.end(), i);
    for (; k != triggerIndices_.end(); ++k) TestTriggerPair(a, colliders_[*k]);
  }
  for (const Pair& p : triggers_) {
    // Besides pairs that moved apart, this catches those whose trigger setting was switched off,
    // since they are no longer tested.
    if (p.step == step_) continue;
    auto* a = dynamic_cast<Collider2D*>(Unpack(p.a));
    auto* b = dynamic_cast<Collider2D*>(Unpack(p.b));
    if (a && b) messages_.push_back({Message::Kind::TriggerExit, a, b, {}, {}, {}});
  }
  std::erase_if(triggers_, [this](const Pair& p) { return p.step != step_; });
}

void PhysicsWorld2D::TestTriggerPair(const Collider2D* a, const Collider2D* b) {
  if (!b->builtOn_ || (!a->isTrigger && !b->isTrigger)) return;
  // Colliders on the same body or the same object don't trigger one another, however much they
  // overlap.
  if (a->builtOn_ == b->builtOn_ || a->gameObject() == b->gameObject()) return;
  if (!Overlapping(a, b)) return;
  const std::uint64_t ka = Pack(a), kb = Pack(b);
  // One order of the ids is enough: colliders_ keeps its order, and a collider that leaves it
  // takes its pairs along, so a pair comes up the same way round each time.
  auto it = std::find_if(triggers_.begin(), triggers_.end(),
                         [&](const Pair& p) { return p.a == ka && p.b == kb; });
  if (it != triggers_.end()) {
    it->step = step_;
    return;
  }
  triggers_.push_back({ka, kb, 0, step_});
  messages_.push_back({Message::Kind::TriggerEnter,
                       const_cast<Collider2D*>(a),
                       const_cast<Collider2D*>(b),
                       {},
                       {},
                       {}});
}

void PhysicsWorld2D::SendMessages() {
  detail::SendBothWays(
      messages_, [this](const Message& m, auto* self, auto* other) { Deliver(m, self, other); });
}

void PhysicsWorld2D::Deliver(const Message& m, Collider2D* self, Collider2D* other) {
  using Kind = Message::Kind;
  Collision2D collision;
  if (m.kind == Kind::CollisionEnter) {
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other->attachedRigidbody();
    collision.otherRigidbody = self->attachedRigidbody();
    collision.gameObject = other->gameObject();
    collision.transform = other->transform();
    collision.relativeVelocity = m.relativeVelocity;
    // Box2D's normal points from the first fixture to the second; ours towards self.
    collision.contact = {m.point, -m.normal};
  }
  auto send = [&](GameObject* target) {
    detail::SendToComponents(target, scratch_, [&](Component* c) {
      switch (m.kind) {
        case Kind::TriggerEnter:
          c->OnTriggerEnter2D(other);
          break;
        case Kind::TriggerExit:
          c->OnTriggerExit2D(other);
          break;
        case Kind::CollisionEnter:
          c->OnCollisionEnter2D(collision);
          break;
      }
    });
  };
  GameObject* own = self->gameObject();
  // A handler may destroy this collider, and the reference then reads null, which stops the
  // delivery before self is used again.
  Ref<Collider2D> selfRef(self);
  send(own);
  if (!selfRef) return;
  // A body on an ancestor hears of the contacts of colliders below it; the comparison keeps a body
  // on the same object from being told twice.
  if (Rigidbody2D* body = self->attachedRigidbody(); body && body->gameObject() != own)
    send(body->gameObject());
}

// ---- queries --------------------------------------------------------------------------

int PhysicsWorld2D::OverlapCircle(const Vector2& point, float radius,
                                  std::span<Collider2D*> results, int layerMask) const {
  int count = 0;
  for (Collider2D* c : colliders_) {
    // Stops as soon as the buffer is full, so an empty buffer gives 0 and a full one may mean that
    // more colliders touch.
    if (static_cast<std::size_t>(count) >= results.size()) break;
    if (c->isTrigger && !Physics2D::queriesHitTriggers) continue;
    if (!LayerMask::Contains(layerMask, c->gameObject()->layer())) continue;
    // The geometric test comes last because it is the costly one; the trigger, layer and enabled
    // checks rule out colliders before it.
    if (!c->isActiveAndEnabled() || !c->OverlapCircle(point, radius)) continue;
    results[static_cast<std::size_t>(count++)] = c;
  }
  return count;
}

Collider2D* PhysicsWorld2D::OverlapPoint(const Vector2& point, int layerMask) const {
  Collider2D* found = nullptr;
  // A radius of zero turns the circle test into a point test, and the single slot ends it at the
  // first hit in registration order.
  OverlapCircle(point, 0.0f, std::span<Collider2D*>(&found, 1), layerMask);
  return found;
}

}  // namespace engine
