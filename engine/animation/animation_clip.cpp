/*
 * Stores curves and time-sorted events, and works out which events a playback step crosses. Scene
 * code fills a clip through SetCurve and AddEvent; players then sample the curves themselves and
 * call EventsBetween with unwrapped times. length() ties the two together, as it sets both the
 * loop period and the end past which a non-looping clip fires nothing.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
  for (ClipCurve& c : curves_) {
    if (c.path == path && c.property == property) {
      c.curve = std::move(curve);
      return;
    }
  }
  curves_.push_back(ClipCurve{std::move(path), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(float time, std::string functionName, MessageArg argument) {
  AnimationEvent e{time < 0 ? 0 : time, std::move(functionName), std::move(argument)};
  // upper_bound finds the place after all events of equal time. The sorting also lets length()
  // read only the last event.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
}

void AnimationClip::EventsBetween(double from, double to, bool loop, bool includeStart,
                                  std::vector<const AnimationEvent*>& out) const {
  if (events_.empty() || from == to) return;
  const double len = length();
  const bool forward = to > from;
  const double a = forward ? from : to, b = forward ? to : from;
  // The start is left out and the end counted, so steps 0 to 0.5 and 0.5 to 1 pass an event at 0.5
  // once, in the first step.
  auto passes = [&](double t) {
    if (!loop && t > len) return false;  // past the end of a clip that does not loop
    return forward ? (t > a || (includeStart && t == a)) && t <= b
                   : (t < b || (includeStart && t == b)) && t >= a;
  };
  auto visit = [&](double offset) {
    if (forward) {
      for (const AnimationEvent& e : events_)
        if (passes(offset + e.time)) out.push_back(&e);
    } else {
      for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (passes(offset + it->time)) out.push_back(&*it);
    }
  };
  // A looping clip of length 0 has no period to divide by, so it is visited once.
  if (!loop || len <= 0) {
    visit(0);
    return;
  }
  // A huge step passes at most this many loops' events.
  constexpr int kMaxLoops = 64;
  // With length 1, a step from 0.9 to 1.2 covers loops 0 and 1; an event at 0.1 is tried at 0.1
  // and at 1.1, and only the latter passes.
  const double first = std::floor(a / len), last = std::floor(b / len);
  const int loops = static_cast<int>(std::min(last - first, static_cast<double>(kMaxLoops)));
  // Starts at the loop that playback meets first, so the cap drops the far end of the step.
  for (int k = 0; k <= loops; ++k) visit((forward ? first + k : last - k) * len);
}

float AnimationClip::length() const {
  if (length_ >= 0) return length_;
  float end = 0;
  for (const ClipCurve& c : curves_) {
    if (!c.curve.keys().empty()) end = std::max(end, c.curve.keys().back().time);
  }
  if (!events_.empty()) end = std::max(end, events_.back().time);
  return end;
}

}  // namespace engine
