#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

using SparkAnchors = std::vector<engine::Ref<engine::Transform>>;

// One running sparkle over a caller's anchor array: adds a spark every 0.25 to 0.5 s
// at an anchor that shows none, while the pool has a free one.
class SparkAnim : public std::enable_shared_from_this<SparkAnim> {
 public:
  // A spark held at one anchor: its pool index and the token it was handed out with.
  struct Slot {
    int spark = -1;  // -1: no spark at this anchor
    std::uint32_t token = 0;
  };

  SparkAnim(const SparkAnchors& anchorArray, engine::Camera* anchorCam);

  engine::Ref<engine::Camera> cam;  // the camera the anchors are seen through
  // The caller's array, compared by address only and never read: the animation is
  // identified by the array object, not by its contents.
  const void* key = nullptr;
  SparkAnchors anchors;          // the caller's anchors, copied at the start
  std::vector<Slot> sparks;      // one per anchor
  std::vector<int> freeAnchors;  // scratch of every step, capacity 100
  float lastSpark = std::numeric_limits<float>::lowest();  // real time of the last spark
  float nextSpark = 0;  // seconds after lastSpark until the next may come

  // The per-frame step of the runner.
  void Step();
  // True when anchorArray is this animation's; then every spark it shows is hidden.
  bool ThisWasStopped(const void* anchorArray);
  // Every anchor destroyed (or never set): nothing left to sparkle.
  bool AnchorsGone() const;
  void HideSparks();

  // One spark's flash at an anchor, on the Sparkler. Ends at once when the spark is no
  // longer its own (stopped, or handed to someone else since).
  engine::Routine SparkSparkle(int anchorPick);
};

}  // namespace game
