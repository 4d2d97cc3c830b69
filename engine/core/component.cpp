/*
 * Links a component to its game object and the engine: tag and transform queries go to the object,
 * while enabling, routines and removal from the index go to the engine.
 */
#include "engine/core/component.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_name.h"

namespace engine {

// Only the enabled flag is carried over; the copy starts with no game object and fresh lifecycle
// state.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
Component::~Component() {
  // Wherever a component goes (its object destroyed, a scene unloaded), it leaves the
  // index of finds with it.
  if (Engine::Exists()) Engine::Get().ForgetComponent(this);
}

// Answers null for a detached component, whereas tag() and CompareTag() need an object.
Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool value) { Engine::Get().SetComponentEnabled(this, value); }

bool Component::isActiveAndEnabled() const {
  // A type without an enabled switch counts as enabled, whatever enabled_ holds.
  return gameObject_ && gameObject_->activeInHierarchy() && (enabled_ || !HasEnabledSwitch()) &&
         !life_.destroyed;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy()) {
    Debug::LogError("Routine couldn't be started because the game object '{0}' is inactive!",
                    gameObject_ ? gameObject_->name() : std::string("?"));
    return {};
  }
  // Owned by this component, so StopAllRoutines can find it by registry id.
  return Engine::Get().scheduler().Start(std::move(routine), this);
}

void Component::StopAllRoutines() { Engine::Get().scheduler().StopForComponent(registryId()); }

// Logs show the class name alone.
std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }

}  // namespace engine
