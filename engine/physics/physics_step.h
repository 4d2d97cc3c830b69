#pragma once

#include <array>
#include <cstddef>

#include "engine/core/engine.h"

namespace engine {

// Runs the physics worlds through each fixed step in the frame's order: every world
// simulates, then every world finds its overlaps from the current transforms, then every
// world sends its trigger and collision messages. The 3D and 2D worlds plug in as stages,
// always in that order, whichever of them a scene happened to make first.
class PhysicsStep final : public EngineService {
 public:
  class Stage {
   public:
    virtual void Simulate(float dt) = 0;
    virtual void DetectContacts() = 0;
    virtual void SendMessages() = 0;

   protected:
    ~Stage() = default;
  };

  // The declared order of the stages within each pass.
  enum class Slot { World3D, World2D };

  PhysicsStep();
  ~PhysicsStep() override;

  // One stage per slot; a second one for a taken slot is a programmer error.
  void Add(Stage* stage, Slot slot);
  void Remove(Stage* stage);
  void Run(float dt);

 private:
  static constexpr std::size_t kSlots = 2;
  std::array<Stage*, kSlots> stages_{};
  int hook_ = 0;
};

}  // namespace engine
