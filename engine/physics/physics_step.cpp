#include "engine/physics/physics_step.h"

#include <cassert>

#include "engine/core/time.h"

namespace engine {

PhysicsStep::PhysicsStep() {
  hook_ = Engine::Get().AddHook(Engine::Phase::FixedStep, Engine::HookOrder::PhysicsStep,
                                [this] { Run(Time::fixedDeltaTime()); });
}

PhysicsStep::~PhysicsStep() {
  if (Engine::Exists()) Engine::Get().RemoveHook(hook_);
}

void PhysicsStep::Add(Stage* stage, Slot slot) {
  Stage*& at = stages_[static_cast<std::size_t>(slot)];
  assert(!at || at == stage);
  at = stage;
}

void PhysicsStep::Remove(Stage* stage) {
  for (Stage*& at : stages_) {
    if (at == stage) at = nullptr;
  }
}

void PhysicsStep::Run(float dt) {
  // Slots are read afresh in each loop: a message handler may make the other world, which
  // joins the loops still to come.
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (stages_[i]) stages_[i]->Simulate(dt);
  }
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (stages_[i]) stages_[i]->DetectContacts();
  }
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (stages_[i]) stages_[i]->SendMessages();
  }
}

}  // namespace engine
