#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
class PuppetGlobalControl;
class Transform;
}  // namespace engine

namespace game {

class FaceCenter;

class RavenAnim;
class Raven_Beak;

// The hub raven, second sister only: made once from its template, it glides down from
// the sky onto a landing spot, perches for 7 to 20 s (or until tapped one to three
// times, when it caws), takes off along an arc and comes straight back down elsewhere.
//
// In the sky: not inFrame, not flying. Descending: both. Perched: inFrame only. Taking
// off: flying only.
class RavenEngine : public engine::Component {
 public:
  static constexpr bool RavenDebug = false;
  static constexpr float skyLimit = 190;  // height of the sky the raven comes from
  static constexpr float flySpeed = 70;   // flight distances per second, over D
  static constexpr int minClicks = 1;
  static constexpr int maxClicks = 4;  // exclusive

  engine::Ref<engine::GameObject> raven;          // made from ravenTemplate
  engine::Ref<engine::GameObject> ravenTemplate;  // root: facing and collider; child: rig
  engine::Ref<engine::PuppetGlobalControl> puppetControll;
  engine::Ref<RavenAnim> anim;
  engine::Ref<engine::Camera> castCam;  // not used
  int currentSpot = -1;                 // the spot last drawn at random
  engine::AnimationCurve landing;       // height over a descent, fraction of D
  engine::AnimationCurve starting;      // height over a take-off
  engine::AnimationCurve landingAngle;  // pitch of the rig, degrees, over progress
  engine::AnimationCurve startingAngle;
  engine::Ref<engine::Transform> child;  // the raven's first child, the rig
  bool facingRight = false;
  engine::Ref<engine::Transform> landingSpotGroup;
  std::vector<engine::Vector3> landingSpots;  // world positions
  std::vector<engine::Vector3> coolSpots;     // tagged "CoolSpot"; the first descent's
  float scaleMin = 20;  // world units from the centre: scaleFactor this close or closer
  float scaleMax = 60;  // and 1 this far or farther
  float scaleFactor = 1;

  // Fills both lists from the sprite renderers on objects active under landingSpotGroup.
  void CollectLandingSpots();
  // The cool spot lying most nearly in the hub's view direction; a random landing spot
  // when there is none.
  engine::Vector3 GetCoolSpot();
  engine::Routine FlyDown();
  engine::Routine FlyUp();
  void onTappedCollider(engine::Collider* collider, bool tapStart);

  bool inFrame() const { return inFrame_; }
  bool flying() const { return flying_; }
  int clickTolerance() const { return clickTolerance_; }
  int clickCount() const { return clickCount_; }
  float flyAwayAfter() const { return flyAwayAfter_; }
  bool forcedRaven() const { return forcedRaven_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool MakeRaven();
  // A random spot index other than currentSpot where there are two or more.
  int DrawSpot() const;
  engine::Vector3 Tangent(const engine::Vector3& goal) const;
  void SetPitch(float degrees);
  void SetFlip(bool right);

  engine::Ref<Raven_Beak> beak_;
  engine::Ref<FaceCenter> ravenFacing_;  // on the raven's root, turns it to the hub's axis
  engine::Ref<engine::Collider> ravenCollider_;
  bool inFrame_ = false;
  bool flying_ = false;
  int clickTolerance_ = 1;
  int clickCount_ = 0;
  bool setup_ = false;
  float sitTime_ = 0;
  float flyAwayAfter_ = 10;
  bool forcedRaven_ = false;
};

}  // namespace game
