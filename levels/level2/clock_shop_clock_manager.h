#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/warn_once.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class ClockFaceLid;
class GemMaster;
class OdilesGears;
class RavenInClockShop02;
class RotateCogwheelRight;
class SpiralFunnel;
class ZoomInRoom;

// The level-2 shop's clock machine: counts the aims its reporters meet; with one aim met
// and the gems solved the wound gear closes the lid; with three aims met under the shut
// lid the clock races and draws the raven in.
class ClockShopClockManager : public engine::Component {
 public:
  static inline bool IsSolved = false;       // key "02.ClockLid": the lid is shut
  static inline bool SuckedInRaven = false;  // key "02.TrappedRaven"
  static inline bool ZoomedIn = false;       // key "02.Zoomed": the first zoom was shown

  bool didGear = false;  // set by the winding gear
  engine::Ref<ZoomInRoom> zoom;
  engine::Ref<RotateCogwheelRight> rightWheel;
  engine::Ref<RavenInClockShop02> ravenManager;
  engine::Ref<GemMaster> gemMaster;
  engine::Ref<SpiralFunnel> funnel;
  engine::Ref<engine::Animator> clockHandAnim;  // plays the hands once the raven is in
  engine::Ref<engine::GameObject> minHand;      // carries a ClockHandAnimationSound
  engine::Ref<engine::GameObject>
      clock;  // Clock, SetClockTime, ClockHandDrag, SoundWheel, ClockHandles
  engine::Ref<ClockFaceLid> faceLid;
  engine::Ref<OdilesGears> odilesGears;
  engine::Ref<engine::Collider> uiTrigger;  // tappable once the raven step starts
  engine::Ref<engine::Collider> paralute, magnet, gear, onyx, quartz, ruby, tiger;
  bool first = false;          // the lid has been closed, live or on load
  bool alreadySolved = false;  // blocks the gear
  int count = 0;               // aims met

  void CloseTheLid(bool itsLive);
  void AddInt();
  void RemoveInt();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine Wait();
  void RavenStep();

  WarnOnce noZoom_;
};

}  // namespace game
