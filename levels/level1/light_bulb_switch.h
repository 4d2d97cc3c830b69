#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LampSwitch;
class Moth;

// The house lamp: a tap on its pull switch lights it for good (saved), with a flicker,
// and calls the moth in. Every push of the bulb flickers the light.
class LightBulbSwitch : public engine::Component {
 public:
  static inline bool SwitchedOn = false;  // key "01.MothBulb"

  engine::Ref<engine::Collider2D> switchColl;
  engine::Ref<Moth> moth;
  engine::Ref<engine::SpriteRenderer> bulbGlow;
  engine::Ref<engine::SpriteRenderer> shine;
  float bulbGlowAlpha = 1;                         // the glow's scene alpha, taken when created
  engine::Color shineTint = engine::Color::white;  // the shine's scene colour, likewise
  engine::Ref<LampSwitch> lampSwitch;

  // A flicker of random length, 0.2 to 0.5 seconds.
  void Hit();
  engine::Routine Flicker(float length);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTapped2D(engine::Collider2D** colliders, int hits, bool tapStart);
  void ShowLight(bool on);
};

}  // namespace game
