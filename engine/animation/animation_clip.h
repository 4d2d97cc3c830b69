#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/animation_curve.h"

namespace engine {

// One animated value: a curve over clip time bound by a relative path from the animated
// object ("" is the object itself, "Wing/Hand" a descendant) and a property:
// "localPosition.x|y|z", "localEulerAngles.x|y|z" (degrees), "localScale.x|y|z", or a
// float member of a component registered with AnimatedProperties ("Raven_Wing.open").
struct ClipCurve {
  std::string path;
  std::string property;
  AnimationCurve curve;
};

// A method called by name (through Bindings) on the components of the animated object
// when playback passes its time.
struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  MessageArg argument;
};

// Keyframed curves and events over a stretch of time. Clips are shared, read-only data:
// scenes build them once and hand them to controllers and players as shared pointers.
class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name) : name(std::move(name)) {}

  std::string name;
  // The legacy player's default wrap: loop, or stop at the end.
  bool loop = false;

  // Replaces a curve of the same path and property.
  void SetCurve(std::string path, std::string property, AnimationCurve curve);
  // Kept sorted by time; events at one time keep the order they were added in.
  void AddEvent(float time, std::string functionName, MessageArg argument = {});

  const std::vector<ClipCurve>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // The events that playback passes going from clip time `from` to `to` (seconds; either
  // direction, beyond the length for a looping clip), in the order they are passed.
  // includeStart counts an event at exactly `from`, for the first step of a playback.
  void EventsBetween(double from, double to, bool loop, bool includeStart,
                     std::vector<const AnimationEvent*>& out) const;

  // Seconds: as set, or else the time of the last key or event (0 for an empty clip).
  float length() const;
  void SetLength(float seconds) { length_ = seconds < 0 ? -1.0f : seconds; }

 private:
  std::vector<ClipCurve> curves_;
  std::vector<AnimationEvent> events_;
  float length_ = -1;  // negative: from the content
};

}  // namespace engine
