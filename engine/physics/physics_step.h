#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace engine {

// Runs the physics worlds through each fixed step in the frame's order: every world
// simulates, then every world finds its overlaps from the current transforms, then every
// world sends its trigger and collision messages. The 3D and 2D worlds plug in as stages.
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

  PhysicsStep();
  ~PhysicsStep() override;

  void Add(Stage* stage);
  void Remove(Stage* stage);
  void Run(float dt);

 private:
  std::vector<Stage*> stages_;
  int hook_ = 0;
};

}  // namespace engine
