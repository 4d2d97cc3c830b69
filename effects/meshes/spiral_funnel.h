#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class Spiral;

// The time funnel that sucks things into a clock: two spirals fading in and out around
// a glowing blob. Idle with its scene values until ShowAnim.
class SpiralFunnel : public engine::Component {
 public:
  float alpha = 0;                           // the spirals' opacity
  float finish = 0;                          // the spirals' finish
  float blobAlpha = 0;                       // the blob's opacity and scale factor
  std::vector<engine::Ref<Spiral>> spirals;  // exactly two
  engine::Ref<engine::SpriteRenderer> blob;
  engine::Ref<engine::Transform> blobT;  // the blob's transform, taken when created
  engine::Vector3 blobScale{1, 1, 1};    // the blob's local scale when created

  // Starts a show of about 7 s (1.82 s in, 3.5 s hold, 1.67 s out) that ends with
  // alpha and blobAlpha at 0 and finish at 1. A second call overlaps the first; both
  // write the same fields.
  void ShowAnim();

  void Awake() override;
  void Update() override;

 private:
  engine::Routine Show();
  engine::Routine FinishAnim();
  engine::Routine BlobAnim();
};

}  // namespace game
