#pragma once

namespace game {

// A pressed object that keeps the camera from swiping while its own drag runs.
class IForbidSwiping {
 public:
  virtual ~IForbidSwiping() = default;
  virtual bool SwipingIsForbidden() const = 0;
};

// Asked by the vertical swipe camera whether it may be swiped now.
class IAllowSwiping {
 public:
  virtual ~IAllowSwiping() = default;
  virtual bool CanSwipe() = 0;
};

}  // namespace game
