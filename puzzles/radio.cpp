/*
 * Turns a dragged knob into sound parameters. A tap start on the knob's collider grabs it and
 * starts the drag sound; while the button is held, Update moves the knob with the pointer, and a
 * release or a disable ends the drag. AdjustingStation is static and so shared by all radios,
 * while grabbed_ marks the one whose knob is held. OnEnable has to come first, as it caches the
 * collider and the height that the drag relies on. SetStations maps the markers onto the same
 * scale as lerp, so the two can be compared directly.
 */
#include "puzzles/radio.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/horvik_math.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/drag_speed.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {

// 90 splits the 0.8 band in two: a speed of exactly 90 keeps the previous level, as the
// other bounds do.
constexpr std::array<DragSpeed::Band, 10> kFaderBands{{
    {0, 2, 0.1f},
    {2, 10, 0.2f},
    {10, 30, 0.3f},
    {30, 40, 0.4f},
    {40, 50, 0.5f},
    {50, 60, 0.6f},
    {60, 70, 0.7f},
    {70, 90, 0.8f},
    {90, 100, 0.8f},
    {100, std::numeric_limits<float>::infinity(), 1},
}};

// A whole number with nothing around it, else 0.
int StationNumber(std::string_view name) {
  int n = 0;
  // The end check refuses trailing characters: "12" gives 12, but "12b" and an empty name give 0,
  // which SetStations skips as out of range.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (error != std::errc() || end != name.data() + name.size()) return 0;
  return n;
}

}  // namespace

// A speed of 35 falls in the band from 30 to 40 and gives 0.4, while exactly 40 returns previous.
float Radio::FaderLevel(float speed, float previous) {
  return DragSpeed::Lookup(kFaderBands, speed, previous);
}

void Radio::OnEnable() {
  engine::Transform* knob = slider.get();
  if (knob) {
    sliderCollider = knob->GetComponent<engine::Collider>();
    posY = knob->position().y;
  } else {
    engine::Debug::LogWarning("Radio on {0}: no slider; the dial cannot be tuned",
                              gameObject()->name());
  }
  if (!sliderCollider && knob) {
    engine::Debug::LogWarning("Radio on {0}: the slider {1} has no collider", gameObject()->name(),
                              knob->gameObject()->name());
  }
  // switchedOn outlives a disable, so the light is brought back in line with it here.
  if (engine::GameObject* light = lightSprite.get()) light->SetActive(switchedOn);
  AudioManager* audio = AudioManager::Instance();
  audio->SetState("clockshop", isLevel3 ? "clockshop_3" : "clockshop_1");
  Controll::onTappedCollider.Add(this, [this](engine::Collider* collider, bool tapStart) {
    onTappedCollider(collider, tapStart);
  });
  audio->TriggerEvent(
      SisterSet::Brenna() ? "_01clockshop_radio_static_drone" : "_01clockshop_radio_static_music",
      gameObject());
}

void Radio::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // Left with the knob held (the room closed under the finger): the drag ends here, or
  // the interface would stay blocked until the next load.
  if (grabbed_ && AdjustingStation) {
    PostOnRadio(eventAUrixStop);
    AdjustingStation = false;
    sound = false;
  }
  grabbed_ = false;
}

// The screen y is the knob's world height, as the dial has always read it: with a camera
// looking along z it changes nothing along the track, and y is set back anyway.
Vector3 Radio::PointerWorldPoint(float screenDepth) const {
  engine::Camera* cam = engine::Camera::main();
  // Without a camera this is the inverse of the caller's "+ offset": the drag then computes the
  // knob's present position and leaves it in place.
  if (!cam) return slider->position() - offset;
  return cam->ScreenToWorldPoint({engine::Input::mousePosition().x, posY, screenDepth});
}

void Radio::PostOnRadio(const std::string& event) {
  AudioManager::Instance()->TriggerEvent(event, gameObject());
}

void Radio::onTappedCollider(engine::Collider* collider, bool tapStart) {
  // Since AdjustingStation is shared, a knob already held on one radio keeps the others from being
  // grabbed.
  if (!tapStart || !collider || collider != sliderCollider.get() || AdjustingStation) return;
  engine::Transform* knob = slider.get();
  if (!knob) return;
  PostOnRadio(eventAurixStart);
  sound = true;
  AdjustingStation = true;
  grabbed_ = true;
  engine::Camera* cam = engine::Camera::main();
  const float depth = cam ? cam->WorldToScreenPoint(knob->position()).z : 0;
  // Keeping the gap between knob and pointer stops the knob from jumping to the finger when it is
  // grabbed off centre.
  offset = knob->position() - PointerWorldPoint(depth);
}

void Radio::Update() {
  engine::Transform* knob = slider.get();
  if (!knob) return;
  AudioManager* audio = AudioManager::Instance();
  // A load cleared the flag under the finger: the drag is over.
  if (!AdjustingStation) grabbed_ = false;

  const Vector3 here = knob->position();
  // Measured before this frame's drag is applied, so the speed reflects the movement since the
  // previous Update.
  percentageVal =
      DragSpeed::Measure(Vector3::Distance(here, previousPos), engine::Time::deltaTime());
  previousPos = here;

  // The release is handled before the hold, so grabbed_ is already false below and the knob does
  // not move on the release frame.
  if (engine::Input::GetMouseButtonUp(0) && grabbed_) {
    PostOnRadio(eventAUrixStop);
    AdjustingStation = false;
    grabbed_ = false;
    sound = false;
  }

  if (engine::Input::GetMouseButton(0) && grabbed_) {
    engine::Camera* cam = engine::Camera::main();
    // The depth tells ScreenToWorldPoint how far from the camera to place the point, which keeps
    // the knob at its own distance.
    const float depth = cam ? cam->WorldToScreenPoint(knob->position()).z : 0;
    knob->SetPosition(PointerWorldPoint(depth) + offset);
    Vector3 local = knob->localPosition();
    // The track limits are in local space and the height is in world space, so the clamp is done
    // first and the world y restored afterwards.
    local.x = Mathf::Clamp(local.x, range.x, range.y);
    knob->SetLocalPosition(local);
    Vector3 world = knob->position();
    world.y = posY;
    knob->SetPosition(world);
    percentageValNew = FaderLevel(percentageVal, percentageValNew);
    audio->SetRTPC("radio_fader", percentageValNew, gameObject());
  }

  // Computed on each frame with a knob, held or not, so the frequency and the on or off state
  // follow the knob wherever it was left.
  lerp = HelperFunctions::Map01(knob->localPosition().x, range.x, range.y);
  audio->SetRTPC("radio_frequency", lerp, gameObject());

  // Both tests are strict and look at switchedOn, so each crossing posts its event once and a
  // place exactly on kOnLerp changes nothing.
  if (lerp > kOnLerp && !switchedOn) {
    switchedOn = true;
    audio->TriggerEvent(
        SisterSet::Brenna() ? "_01clockshop_radio_on_drone" : "_01clockshop_radio_on_music",
        gameObject());
    if (engine::GameObject* light = lightSprite.get()) light->SetActive(true);
  } else if (lerp < kOnLerp && switchedOn) {
    switchedOn = false;
    audio->TriggerEvent("_01clockshop_radio_off", gameObject());
    if (engine::GameObject* light = lightSprite.get()) light->SetActive(false);
  }

  // Also on the first frame; on the release frame this is the stop's second post.
  if (!sound) {
    audio->SetRTPC("radio_fader", 0, gameObject());
    PostOnRadio(eventAUrixStop);
    sound = true;
  }
}

void Radio::LateUpdate() {
  const VerticalSwipeCam* cam = swipeCam.get();
  if (!cam) return;
  radioRange = cam->height;
  AudioManager* audio = AudioManager::Instance();
  audio->SetRTPC("percentage", radioRange, gameObject());
  if (isLevel3) audio->SetRTPC("clockshop_3_radio_volume", radioRange, gameObject());
}

void Radio::SetStations(std::vector<float>& stationArray) const {
  const engine::Transform* markers = stations.get();
  if (!markers) {
    engine::Debug::LogWarning("Radio on {0}: no station markers", gameObject()->name());
    return;
  }
  std::string skipped;
  for (int i = 0; i < markers->childCount(); ++i) {
    const engine::Transform* marker = markers->GetChild(i);
    const std::string& name = marker->gameObject()->name();
    const int n = StationNumber(name);
    // With five entries, marker "5" fills index 4, while "0" and "6" are skipped and gathered into
    // the single warning below.
    if (n < 1 || n > static_cast<int>(stationArray.size())) {
      skipped += skipped.empty() ? "'" + name + "'" : ", '" + name + "'";
      continue;
    }
    stationArray[static_cast<std::size_t>(n - 1)] =
        HelperFunctions::Map01(marker->localPosition().x, range.x, range.y);
  }
  if (!skipped.empty()) {
    engine::Debug::LogWarning(
        "Radio on {0}: station markers {1} name no station from 1 to {2}; skipped",
        gameObject()->name(), skipped, stationArray.size());
  }
}

}  // namespace game
