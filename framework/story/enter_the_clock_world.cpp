/*
 * Plays the arrival as one routine, Descent, which blocks input, puts the camera above the hub,
 * shows a text, waits for the year count and lowers the camera. The text and the counter report
 * through callbacks, and countedDown lets the routine go on. In the editor, Update can cut the
 * descent short through interruptedIt. Both ways end in the same closing steps.
 */
#include "framework/story/enter_the_clock_world.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/platform/application.h"
#include "engine/platform/device_clock.h"
#include "framework/core/sister_set.h"
#include "framework/input/cut_scene.h"
#include "framework/input/developer_keys.h"
#include "framework/rooms/hub01.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "framework/story/time_travelling.h"
#include "interface/text_anim/chapter_text_anim.h"

namespace game {

using namespace engine;

namespace {

// Where the descent starts, in the camera's parent space from its rest position.
const Vector3 kAbove{0, 60, -55};
constexpr float kStartXAngle = -45.0f;
constexpr float kDescentSpeed = 0.15f;  // progress per second: about 6.7 s
constexpr float kInputBack = 0.75f;     // progress after which the player may act

}  // namespace

void EnterTheClockWorld::EnterTheWorld() {
  if (entered) return;
  entered = true;
  if (showAnimation) StartRoutine(Descent());
}

void EnterTheClockWorld::PutCamera(const Vector3& localPosition, float xAngle) {
  if (Transform* t = cam.get()) {
    t->SetLocalPosition(localPosition);
    t->SetLocalEulerAngles({xAngle, 0, 0});
  }
}

void EnterTheClockWorld::CountDown() {
  Ref<EnterTheClockWorld> self(this);
  TimeTravelling::GoThroughTime(
      DeviceClock::Now().year, kArrivalYear,
      [self] {
        if (EnterTheClockWorld* arrival = self.get()) arrival->countedDown = true;
      },
      kCountSeconds, kCountCallBack);
}

Routine EnterTheClockWorld::Descent() {
  CutScene::Block block;
  if (!cam) {
    Debug::LogWarning("EnterTheClockWorld on '{0}': no camera set; the descent moves nothing",
                      gameObject()->name());
  }
  // With endPos at (0, 2, -5) the camera starts at (0, 62, -60).
  startPos = endPos + kAbove;
  PutCamera(startPos, kStartXAngle);

  // Must be cleared before the count can start; clearing it later could wipe the callback's mark
  // and leave the wait below endless.
  countedDown = false;
  if (ChapterTextAnim::Inst()) {
    Ref<EnterTheClockWorld> self(this);
    ChapterTextAnim::ShowText(
        SisterSet::Brenna() ? "Before_World_B" : "Before_World_I",
        [self] {
          if (EnterTheClockWorld* arrival = self.get()) arrival->CountDown();
        },
        2.0f);
  } else {
    // Waiting for a text that can never be closed would keep input blocked for good.
    Debug::LogWarning("EnterTheClockWorld on '{0}': no chapter text in the scene; counting at once",
                      gameObject()->name());
    CountDown();
  }
  while (!countedDown) co_await NextFrame();

  AudioManager::Instance()->TriggerEvent("world_zoom_movement", gameObject());
  lerp = 0;
  disabledCutscene = false;
  // A skip made during the text or the count is seen only here, once countedDown is set; the loop
  // then does not run at all.
  while (!interruptedIt && lerp < 1.0f) {
    lerp += kDescentSpeed * Time::deltaTime();
    // Without a curve the descent runs linearly.
    const float b = Mathf::Clamp01(comingDown.length() > 0 ? comingDown.Evaluate(lerp) : lerp);
    PutCamera(Vector3::Lerp(startPos, endPos, b), Mathf::LerpAngle(kStartXAngle, endRot, b));
    // Reached about 5 s into the descent (0.75 / 0.15); the flag keeps End from being called again
    // on each later frame.
    if (!disabledCutscene && lerp > kInputBack) {
      disabledCutscene = true;
      block.End();
    }
    co_await NextFrame();
  }

  // Sets the exact rest pose, since the curve need not end at 1 and a skip leaves the loop early.
  PutCamera(endPos, endRot);
  // Needed when the loop ended before 0.75; after a full descent this is a second call.
  block.End();
  // Marked before the save, so that the mark is already set when Save runs.
  Hub01::HasBeenEntered = true;
  SaveSystem::Save();
}

void EnterTheClockWorld::Update() {
  if (!Application::isEditor() || Hub01::HasBeenEntered) return;
  if (Input::GetKey(DeveloperKeys::Of(DevKey::SkipClockWorldArrival)) &&
      Input::GetMouseButtonDown(0)) {
    PutCamera(endPos, endRot);
    interruptedIt = true;
    CutScene::IsPlaying = false;
  }
}

}  // namespace game
