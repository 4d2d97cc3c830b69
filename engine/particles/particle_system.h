#pragma once

#include "engine/core/component.h"

namespace engine {

// A particle emitter's switches, kept for tests and the trace: nothing is simulated or
// drawn. Setting a switch to the value it has is harmless. Play, Stop and Pause reach
// the particle systems of the children too unless told otherwise.
class ParticleSystem final : public Component {
 public:
  bool playOnAwake = true;  // starts playing when first enabled
  bool looping = true;
  float duration = 5;  // seconds; stored only

  bool emissionEnabled() const { return emission_; }
  void SetEmissionEnabled(bool enabled) { emission_ = enabled; }

  void Play(bool withChildren = true);
  // Emission stops; with clear, the living particles go too (there are none to keep).
  void Stop(bool withChildren = true, bool clear = false);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  // Playing with emission on.
  bool isEmitting() const { return isPlaying() && emission_; }

  void Awake() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <typename Fn>
  void ForEach(bool withChildren, Fn fn);

  bool emission_ = true;
  State state_ = State::Stopped;
};

}  // namespace engine
