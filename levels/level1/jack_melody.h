#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"

namespace game {

// The music box of the jack-in-the-box: the crank's turn (its local rotation about z) moves a
// position through the melody, forwards or backwards, and each part the position enters is
// posted once ("jib_music_box_part_01" ...).
class JackMelody : public engine::Component {
 public:
  // Not read; kept for the scenes that set it.
  struct VesnaClass {
    float number = 0;
  };

  std::vector<float> melodySounds;  // ascending degrees at which each part begins; one at least
  float melodyAngle = 0;            // degrees into the melody; the scene value is the start
  float endGap = 0;                 // degrees of silence after the last part's start
  float melodyAngleLength = 0;      // set when created: last start + endGap
  int currentSound = 0;             // set to 0 when created
  float handleSpeed = 0;            // not read
  VesnaClass vesnaClass;            // not read

  // The part playing at an angle: the last start not above it; before the first start the
  // last part still plays.
  int PartAt(float angle) const;
  float smoothAngle() const { return smoothAngle_; }

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Quaternion lastRot_;
  float smoothAngle_ = 0;                // degrees per frame
  float mapSpeed_ = 0;                   // not read
  std::vector<std::string> partEvents_;  // made once, so a turn allocates nothing
};

}  // namespace game
