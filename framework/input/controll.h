#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/core/event.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"
#include "framework/input/swiping.h"

namespace engine {
class Collider;
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

// The input service: once a frame turns the primary pointer into taps on colliders and
// swipes, and publishes them through static events. Also owns the blocking test that
// silences world input while a menu, a fade, a room change, a camera animation or a
// scripted sequence runs.
class Controll : public HorvikSingleton<Controll> {
 public:
  enum class BlockType : std::int32_t { None = 0, Both = 1, Horizontal = 2, Vertical = 3 };

  // The tapped 3D collider, and true on the press, false on the release.
  using TappedCollider = Event<engine::Collider*, bool>;
  // The shared 2D hit buffer, the number of valid entries (1..20), and tapStart.
  using TappedColliders2D = Event<engine::Collider2D**, int, bool>;
  // The pointer now and the press position, in pixels.
  using SwipeStart = Event<engine::Vector2, engine::Vector2>;
  using SwipeStop = Event<>;
  using TapUp = Event<>;

  static inline TappedCollider onTappedCollider;
  static inline TappedColliders2D onTappedColliders2D;
  static inline SwipeStart onSwipeStart;
  static inline SwipeStop onSwipeStop;
  static inline TapUp onTapUp;

  // Scene settings.
  float swipeActivationMillimeter = 5;  // from the press, past which a hold is a swipe
  float swipeActivationTime = 0.25f;    // seconds held after which a hold is a swipe

  // State of the current press.
  float swipeActivationCount = 0;  // seconds held since the press
  bool swiping = false;
  bool wasBlocked = false;  // the blocking test held in the frame of the press

  // Static state; lives for the run.
  static inline engine::Vector2 startPos{};
  static inline bool canSwipe = false;
  static inline BlockType currentBlock = BlockType::None;
  // The forbidding component of the 3D object hit by the last press; may be empty.
  static inline engine::Ref<IForbidSwiping> swipeForbid;
  static inline bool SwipedALot = false;
  static inline engine::Vector3 TapWorldPos{};
  static constexpr std::array<const char*, 4> castLayers{"CastOrder0", "CastOrder1", "CastOrder2",
                                                         "Default"};
  static constexpr int kMax2DHits = 20;
  static inline std::array<engine::Collider2D*, kMax2DHits> collider2Ds{};

  // dpi x 0.048.
  static float PixelPerMillimeter();
  // The pointer in pixels with z 0, as FingerMoved compares it.
  static engine::Vector3 PointerPosition();
  // The pointer is at least triggerDist pixels from startPos (equal counts as moved).
  static bool FingerMoved(engine::Vector3 startPos, float triggerDist);
  static float AspectXAdjust();
  static float AspectYAdjust();
  static engine::Vector2 MouseViewPos();
  static bool IsBlocked();
  static void Inside();
  static void Outside();

  void Update() override;

 private:
  void RayCast(bool tapStart);
  static bool SwipingIsBlocked();
  static void SwipeBlocking(engine::GameObject* blockObject);
  bool FingerMovedEnough() const;
  static void ReportMissing(WarnOnce& said, const char* what);
  static inline WarnOnce saidNoCamera;
  static inline WarnOnce saidNoLayers;
};

}  // namespace game
