#include "engine/physics/physics_step.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

PhysicsStep::PhysicsStep() {
  hook_ = Engine::Get().AddHook(Engine::Phase::FixedStep, Engine::HookOrder::PhysicsStep,
                                [this] { Run(Time::fixedDeltaTime()); });
}

PhysicsStep::~PhysicsStep() {
  if (Engine::Exists()) Engine::Get().RemoveHook(hook_);
}

void PhysicsStep::Add(Stage* stage) {
  if (std::find(stages_.begin(), stages_.end(), stage) == stages_.end()) stages_.push_back(stage);
}

void PhysicsStep::Remove(Stage* stage) { std::erase(stages_, stage); }

void PhysicsStep::Run(float dt) {
  // Index loops: a message handler may make the other world (which adds a stage).
  for (std::size_t i = 0; i < stages_.size(); ++i) stages_[i]->Simulate(dt);
  for (std::size_t i = 0; i < stages_.size(); ++i) stages_[i]->DetectContacts();
  for (std::size_t i = 0; i < stages_.size(); ++i) stages_[i]->SendMessages();
}

}  // namespace engine
