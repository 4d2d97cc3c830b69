#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "framework/core/warn_once.h"
#include "interface/local_ui_show.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

// The item inspection overlay on a child of the camera: flies a picked-up or used item
// between its place in the world and a spot in front of the camera, darkens the world
// behind it and sparkles it. The entry points run on the enabled instance and report
// the end through their callback.
class LocalUIAnchor : public engine::Component {
 public:
  using Callback = std::function<void()>;

  engine::Ref<engine::Transform> anchor;       // where items are shown
  engine::Ref<engine::Transform> outAnchor;    // off the screen: where items leave to and come from
  engine::Ref<engine::SpriteRenderer> fadeBG;  // black, in front of the world, behind the item
  float animSpeed = 2;  // flights per second: each flight lasts 1 / animSpeed s
  // Easings over 0..1 of the flight to the anchor and of the flight away from it.
  engine::AnimationCurve toUI = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve outOfScreen = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  static inline engine::Ref<LocalUIAnchor> Inst;  // the enabled instance
  static inline bool ItemVisible = false;         // an item is in the overlay
  static inline engine::Ref<engine::Camera> cam;  // the camera that carries the overlay
  static constexpr float bgFadeMax = 0.4f;        // the backdrop's darkest alpha

  // Each starts a routine on Inst and returns at once; without an enabled overlay it
  // logs and does nothing. callBack (may be empty) runs once the item has left the
  // overlay. A disabled overlay ends its shows without calling back.
  //
  // To the anchor with sparks, a press, the sound, off the screen.
  static void ShowAndTake(LocalUIShow item, Callback callBack);
  // In from off the screen with sparks, the sound, 1.25 s, to the item's place.
  static void ShowAndUse(LocalUIShow item, Callback callBack);
  // To the anchor, controllAnim runs to its end on the overlay, back to its place.
  static void ShowAndControll(LocalUIShow item, Callback callBack, engine::Routine controllAnim);
  // To the anchor, a press, back to its place.
  static void Show(LocalUIShow item, Callback callBack);

  LocalUIAnchor() = default;
  // Copies the scene values; running shows stay with the original.
  LocalUIAnchor(const LocalUIAnchor& other);

  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Road { Take, Use, Controll, Show };
  enum class Curve { ToUI, OutOfScreen };
  struct RunningShow {
    std::uint32_t id = 0;
    const void* sparkKey = nullptr;  // the sparkle-point array whose sparks run, or null
  };

  static void Begin(Road road, LocalUIShow item, Callback callBack, engine::Routine controllAnim);
  engine::Routine ShowRoutine(Road road, LocalUIShow item, Callback callBack,
                              engine::Routine controllAnim);
  engine::Routine Flight(engine::Ref<engine::Transform> item, PosRotScl from, PosRotScl to,
                         Curve curve, bool backwards, float bgFrom, float bgTo);
  // showValue through an anchor into the space of the item's parent.
  PosRotScl AtAnchor(const PosRotScl& showValue, engine::Transform* through,
                     engine::Transform* parent, const PosRotScl& fallback);
  void SetBackdrop(float alpha);
  bool IsRunning(std::uint32_t id) const;
  // Drops the show; false when it was ended from outside meanwhile.
  bool Finish(std::uint32_t id);

  std::vector<RunningShow> running_;
  std::uint32_t lastShowId_ = 0;
  WarnOnce saidNoAnchor_;
};

}  // namespace game
