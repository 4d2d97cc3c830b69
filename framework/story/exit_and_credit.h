#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace game {

class RotateLid;

// The credits: the camera climbs past the intro's clock from marker to marker, the
// thanks replace the intro's props after the first climb, and the screen fades out to
// the title.
class ExitAndCredit : public engine::Component {
 public:
  static constexpr float kCamZ = -40.2f;

  // Heights the camera visits in order; their mesh renderers are hidden.
  std::vector<engine::Ref<engine::Transform>> camGoals;
  engine::Ref<engine::GameObject> camera;  // the camera that is moved
  float camX = 0;                          // world x, the camera's at start
  float camZ = kCamZ;                      // world z
  float speed1 = 0.15f;                    // progress per second of the first move
  float speed2 = 0.1f;                     // of each later move
  float speedMulit = 1;                    // factor on both speeds
  engine::Ref<engine::GameObject> thanks;
  engine::Ref<engine::GameObject> introStuff;
  engine::Ref<engine::GameObject> faceBrenna;
  engine::Ref<engine::GameObject> faceIsolde;
  engine::Ref<engine::GameObject> lid;  // with a mesh renderer
  std::shared_ptr<engine::Material> brenna;
  std::shared_ptr<engine::Material> isolde;
  engine::Ref<RotateLid> clockLid;

  void Start() override;

 private:
  engine::Routine Credits();
  // Waits, then eases the camera's height to the goal's.
  engine::Routine Move(engine::Ref<engine::Transform> goal, float wait, float speed);
};

}  // namespace game
