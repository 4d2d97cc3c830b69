#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class GateLights;
class WorldLampManager;

// One of the 24 level-3 world lamps: a tap switches it on or off. Its tag "On" says it
// is lit in the solution.
class WorldLamps : public engine::Component {
 public:
  // Keys "On01" to "On24".
  static inline bool On01 = false;
  static inline bool On02 = false;
  static inline bool On03 = false;
  static inline bool On04 = false;
  static inline bool On05 = false;
  static inline bool On06 = false;
  static inline bool On07 = false;
  static inline bool On08 = false;
  static inline bool On09 = false;
  static inline bool On10 = false;
  static inline bool On11 = false;
  static inline bool On12 = false;
  static inline bool On13 = false;
  static inline bool On14 = false;
  static inline bool On15 = false;
  static inline bool On16 = false;
  static inline bool On17 = false;
  static inline bool On18 = false;
  static inline bool On19 = false;
  static inline bool On20 = false;
  static inline bool On21 = false;
  static inline bool On22 = false;
  static inline bool On23 = false;
  static inline bool On24 = false;

  static constexpr float kTapPixels = 45;

  engine::Ref<engine::GameObject> on;
  engine::Ref<engine::GameObject> off;
  engine::Ref<WorldLampManager> woMan;
  bool lit = false;
  engine::Ref<engine::Collider> col;
  bool isActive = false;
  bool isOn = false;
  engine::Vector3 mouseDownPosition;
  engine::Ref<GateLights> myLight;
  int id = 0;

  // The saved state of lamp number id, or null outside 1 to 24.
  static bool* Saved(int id);

  // Called by the manager at the scene's start: the lamp takes its number and its saved
  // state, without sound.
  void PrepareLight(int id);
  void SwitchIt(bool active, bool playSound);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
