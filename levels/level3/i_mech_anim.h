#pragma once

namespace game {

// A moving part of the mechanical bird, started once the bird is awake.
class IMechAnim {
 public:
  virtual ~IMechAnim() = default;
  virtual void EnableAnim(bool active) = 0;
};

}  // namespace game
