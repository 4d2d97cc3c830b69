/*
 * Update pairs a press on the bell's collider with its release and, if the pointer hardly moved,
 * rings and passes a melody note to BellManager. OnEnable finds the swipe camera that Update
 * switches off and on once Completed has marked the bell solved.
 */
#include "levels/level2/click_bell.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/bell_manager.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

namespace {
void PlayFromStart(const Ref<GameObject>& go, const char* state) {
  GameObject* g = go.get();
  Animator* a = g ? g->GetComponent<Animator>() : nullptr;
  // Starting at time 0 lets a quick second tap restart the swing instead of being lost in it.
  if (a) a->Play(state, 0, 0);
}
}  // namespace

void ClickBell::OnEnable() {
  // The swipe camera rides on the main camera's parent; some rooms put it on the camera.
  Camera* cam = Camera::main();
  if (!cam) return;
  Transform* parent = cam->transform()->parent();
  VerticalSwipeCam* swipe = parent ? parent->GetComponent<VerticalSwipeCam>() : nullptr;
  if (!swipe) swipe = cam->GetComponent<VerticalSwipeCam>();
  _verticalSwipeHolder = swipe;
  swipeH = swipe ? swipe->gameObject() : nullptr;
}

void ClickBell::Swipe(bool on) {
  // Does nothing in a room where OnEnable found no swipe camera.
  if (VerticalSwipeCam* v = _verticalSwipeHolder.get()) v->SetEnabled(on);
}

void ClickBell::Ring() {
  AudioManager::Instance()->TriggerEvent(sound, gameObject());
  PlayFromStart(anim, "bellRing");
  PlayFromStart(anim2, "bellStickRing");
}

void ClickBell::Update() {
  if (Input::GetMouseButtonDown(0) && !isActive &&
      TurnControl::IveBeenTapped(GetComponent<Collider>())) {
    isActive = true;
    mouseDownPosition = Controll::PointerPosition();
    if (solved) Swipe(false);
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    isActive = false;
    if (!Controll::FingerMoved(mouseDownPosition, kTapPixels)) {
      Ring();
      if (isSecretMelody) {
        if (BellManager* m = bellMan.get()) m->BellPressed(bell);
      }
    }
    // Outside the tap test, so a press that turned into a drag gives the swipe back too.
    if (solved) Swipe(true);
  }
}

Routine ClickBell::AllBells() {
  Ring();
  co_await NextFrame();
}

}  // namespace game
