/*
 * Turns the primary pointer into taps on colliders and into swipes, which open once a hold lasts
 * or travels far enough. An unblocked press resets the press state and casts a ray, and a 3D hit
 * decides through SwipeBlocking which drags may not become swipes. The hold step of Update asks
 * SwipingIsBlocked before it opens a swipe, and the release either stops that swipe or casts again
 * as a tap. The steps must keep their order, because the hold step already reads in the frame of
 * the press what the press has just written.
 */
#include "framework/input/controll.h"

#include <cmath>

#include "effects/raven/raven_dissolve.h"
#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/plane.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/physics2d.h"
#include "engine/screen/screen.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/fade/fade.h"
#include "framework/input/cut_scene.h"
#include "framework/input/ui_manager.h"
#include "framework/rooms/room_manager.h"
#include "interface/how_to.h"
#include "interface/settings.h"
#include "interface/ui_item.h"
#include "levels/level1/moth.h"
#include "levels/level3/tower_ladder.h"

namespace game {

using namespace engine;

namespace {
Vector2 Pointer() {
  Vector3 p = Input::mousePosition();
  return {p.x, p.y};
}
float PixelDistance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
}  // namespace

// At 200 dpi this gives 9.6 pixels, so a threshold of 5 is passed after 48 pixels.
float Controll::PixelPerMillimeter() { return Screen::dpi() * 0.048f; }

Vector3 Controll::PointerPosition() {
  Vector3 p = Input::mousePosition();
  p.z = 0;
  return p;
}

bool Controll::FingerMoved(Vector3 from, float triggerDist) {
  return Vector3::Distance(from, PointerPosition()) >= triggerDist;
}

// Relative to a 4:3 view: an aspect of 1.7778 gives about 1.333 here and 0.75 from AspectYAdjust.
// Without a main camera both give 1.
float Controll::AspectXAdjust() {
  Camera* cam = Camera::main();
  return (cam ? cam->aspect() : 1.3333334f) / 1.3333334f;
}

float Controll::AspectYAdjust() {
  Camera* cam = Camera::main();
  return 1.3333334f / (cam ? cam->aspect() : 1.3333334f);
}

Vector2 Controll::MouseViewPos() {
  Vector2 p = Pointer();
  return {p.x / static_cast<float>(Screen::width()), p.y / static_cast<float>(Screen::height())};
}

bool Controll::IsBlocked() {
  return UIManager::TappedUI || CutScene::IsPlaying || RoomManager::IsChanging || Fade::Fading() ||
         ZoomCam::Zooming || VerticalSwipeCam::AnimatingCam || Moth::NoTapWhileFlying ||
         TowerLadder::LadderMoving || RavenSpecks::VanishingAnim;
}

void Controll::Inside() {
  if (Controll* c = Inst()) c->swipeActivationMillimeter = 10;
}

void Controll::Outside() {
  if (Controll* c = Inst()) c->swipeActivationMillimeter = 5;
}

bool Controll::FingerMovedEnough() const {
  return PixelDistance(startPos, Pointer()) / PixelPerMillimeter() > swipeActivationMillimeter;
}

void Controll::Update() {
  // 1 and 2: an open settings menu or the how-to pages take the whole frame.
  if (Settings::Interaction()) return;
  if (HowTo::IsActive) return;
  // 3: the UI gets the press or release first; a hit blocks the world below.
  UIManager::TapCheck();
  // 4 and 5.
  const bool blocked = IsBlocked();
  // Holds for the rest of the press, since canSwipe comes back with the next unblocked press. A
  // swipe already running is not stopped here.
  if (blocked || !UIItem::SwipingAllowed()) canSwipe = false;

  // 6: press.
  if (Input::GetMouseButtonDown(0)) {
    // Kept for the release: a press made under a block must not tap the world even if the block
    // has ended by then.
    wasBlocked = blocked;
    if (!blocked) {
      swiping = false;
      // Set before RayCast, which records the hit object's swipe block only while canSwipe holds.
      // currentBlock is cleared first because a 2D hit or a miss leaves it as it is.
      canSwipe = true;
      currentBlock = BlockType::None;
      startPos = Pointer();
      swipeActivationCount = 0;
      SwipedALot = false;
      if (!UIItem::AnyItemVisible()) RayCast(true);
    }
  }

  // 7: hold, also in the frame of the press.
  if (Input::GetMouseButton(0)) {
    if (SwipingIsBlocked()) {
      if (swiping) {
        onSwipeStop.Invoke();
        // Keeps the same hold from opening a second swipe after this one was stopped.
        canSwipe = false;
        swiping = false;
        startPos = Pointer();
        swipeActivationCount = 0;
      } else {
        canSwipe = false;
      }
    }
    if (canSwipe && !swiping) {
      swipeActivationCount += Time::deltaTime();
      if (swipeActivationCount >= swipeActivationTime || FingerMovedEnough()) {
        onSwipeStart.Invoke(Pointer(), startPos);
        swiping = true;
      }
    }
    // Measured from startPos against a fixed 10, whatever Inside or Outside has set; at 200 dpi
    // that is past 96 pixels.
    if (swiping && !SwipedALot && PixelDistance(startPos, Pointer()) / PixelPerMillimeter() > 10) {
      SwipedALot = true;
    }
  }

  // 8: release.
  if (Input::GetMouseButtonUp(0)) {
    if (blocked) {
      // A swipe that a blocked release ends would otherwise stay open for subscribers
      // that wait for its stop; nothing else of the release happens.
      if (swiping) {
        swiping = false;
        onSwipeStop.Invoke();
      }
      return;
    }
    if (swiping) {
      onSwipeStop.Invoke();
    } else {
      // A drag that a block kept from becoming a swipe also ends here, as a tap at the release
      // point. onTapUp fires even when the cast is skipped.
      if (!UIItem::AnyItemVisible() && !wasBlocked) RayCast(false);
      onTapUp.Invoke();
    }
    swiping = false;
    wasBlocked = false;
    startPos = Pointer();
    swipeActivationCount = 0;
  }
}

void Controll::ReportMissing(WarnOnce& said, const char* what) {
  // Said once per run: a scene without it simply takes no taps.
  said.Warn("Controll: the scene has no {0}; taps reach nothing", what);
}

// The order of castLayers outranks distance: the first layer with a hit takes the tap, even if a
// later layer has something nearer. Within one layer a 3D hit wins over 2D ones, which are looked
// up where the pointer's ray crosses the plane z = 0.
void Controll::RayCast(bool tapStart) {
  Camera* cam = Camera::main();
  if (!cam) {
    ReportMissing(saidNoCamera, "camera tagged MainCamera");
    return;
  }
  Vector3 pointer = Input::mousePosition();
  Ray ray = cam->ScreenPointToRay(pointer);
  Vector2 point2D{0, 0};
  Plane ground(Vector3::forward, Vector3::zero);
  float enter = 0;
  if (ground.Raycast(ray, enter)) {
    Vector3 p = ray.GetPoint(enter);
    point2D = {p.x, p.y};
  }

  bool anyLayer = false;
  for (const char* name : castLayers) {
    int layer = LayerMask::NameToLayer(name);
    // An unknown name has no layer and so no hit.
    if (layer < 0) continue;
    anyLayer = true;
    int mask = LayerMask::MaskOf(layer);
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, 10000.0f, mask)) {
      if (tapStart && canSwipe) SwipeBlocking(hit.collider->gameObject());
      TapWorldPos = hit.point;
      onTappedCollider.Invoke(hit.collider, tapStart);
      return;
    }
    int count =
        Physics2D::OverlapCircleNonAlloc(point2D, 0.01f, std::span<Collider2D*>(collider2Ds), mask);
    if (count > 0) {
      TapWorldPos = Vector3(point2D.x, point2D.y, 0);
      onTappedColliders2D.Invoke(collider2Ds.data(), count, tapStart);
      return;
    }
  }
  if (!anyLayer) ReportMissing(saidNoLayers, "cast layers (CastOrder0..2, Default)");
}

void Controll::SwipeBlocking(GameObject* blockObject) {
  swipeForbid = blockObject->GetComponent<IForbidSwiping>();
  const std::string& tag = blockObject->tag();
  if (tag == "SwipeBlock") {
    currentBlock = BlockType::Both;
  } else if (tag == "SwipeBlockHorizontal") {
    currentBlock = BlockType::Horizontal;
  } else if (tag == "SwipeBlockVertical") {
    currentBlock = BlockType::Vertical;
  } else {
    currentBlock = BlockType::None;
  }
}

// A forbidding component decides alone, and the tag's block type is then ignored. Otherwise only
// movement along the blocked axis counts, so an object tagged for horizontal blocking still lets a
// vertical swipe open.
bool Controll::SwipingIsBlocked() {
  if (IForbidSwiping* forbid = swipeForbid.get()) return forbid->SwipingIsForbidden();
  Vector2 now = Pointer();
  float pixels = 0;
  switch (currentBlock) {
    case BlockType::Both:
      pixels = PixelDistance(startPos, now);
      break;
    case BlockType::Vertical:
      pixels = std::fabs(now.y - startPos.y);
      break;
    case BlockType::Horizontal:
      pixels = std::fabs(now.x - startPos.x);
      break;
    case BlockType::None:
      return false;
  }
  Controll* inst = Inst();
  float activation = inst ? inst->swipeActivationMillimeter : 5.0f;
  // The factor 4 makes the block act at a quarter of the swipe distance: with 5 at 200 dpi, after
  // 12 pixels instead of 48. The drag is thus refused before its length can open a swipe, and a
  // swipe opened by holding time is stopped.
  return pixels / PixelPerMillimeter() * 4 >= activation;
}

}  // namespace game
