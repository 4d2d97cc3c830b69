#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Transform;
}

namespace game {

class SoundWheel;

// The gears behind the clock machine's lid, spun for 2 s as the lid closes.
class OdilesGears : public engine::Component {
 public:
  // One gear of the train.
  struct Gear {
    engine::Ref<engine::Transform> transform;
    float speed = 0;  // degrees per unit of animation time
    float startRot = 0;
    engine::Ref<game::SoundWheel> soundWheel;  // found on the gear

    // Takes the gear from the player: its own drag and collider go off.
    void SaveStartRot();
    void SetRot(float time);
  };

  std::vector<Gear> gears;

  void PlayAnim();

  void Update() override;

 private:
  engine::Routine Anim();
};

}  // namespace game
