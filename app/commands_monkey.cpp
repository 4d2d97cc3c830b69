#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/engine_commands.h"
#include "app/script.h"
#include "effects/raven/raven_dissolve.h"
#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/screen/screen.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/fade/fade.h"
#include "framework/input/cut_scene.h"
#include "framework/input/ui_manager.h"
#include "framework/rooms/room_manager.h"
#include "framework/scenes/load_sister_level.h"
#include "framework/story/exit_clock_world.h"
#include "interface/confirm_choice.h"
#include "interface/continue_title.h"
#include "interface/settings.h"
#include "interface/start_title.h"
#include "levels/level1/moth.h"
#include "levels/level3/tower_ladder.h"
#include "puzzles/radio.h"

namespace app {

namespace {

using Words = std::vector<std::string>;
using engine::InputDriver;
using engine::KeyCode;
using engine::Vector2;

// Every flag that keeps the player's taps from the world; a monkey run must leave them
// all clear once the input stops.
struct Gate {
  std::string_view name;
  bool (*set)();
};
const std::array<Gate, 10> kGates{{
    {"UIManager.TappedUI", [] { return game::UIManager::TappedUI; }},
    {"CutScene.IsPlaying", [] { return game::CutScene::IsPlaying; }},
    {"RoomManager.IsChanging", [] { return game::RoomManager::IsChanging; }},
    {"Fade.Fading", [] { return game::Fade::Fading(); }},
    {"ZoomCam.Zooming", [] { return game::ZoomCam::Zooming; }},
    {"VerticalSwipeCam.AnimatingCam", [] { return game::VerticalSwipeCam::AnimatingCam; }},
    {"Moth.NoTapWhileFlying", [] { return game::Moth::NoTapWhileFlying; }},
    {"TowerLadder.LadderMoving", [] { return game::TowerLadder::LadderMoving; }},
    {"RavenSpecks.VanishingAnim", [] { return game::RavenSpecks::VanishingAnim; }},
    {"Radio.AdjustingStation", [] { return game::Radio::AdjustingStation; }},
}};

std::string GatesSet() {
  std::string out;
  for (const Gate& g : kGates) {
    if (!g.set()) continue;
    if (!out.empty()) out += ", ";
    out += g.name;
  }
  return out;
}

// What a pointer at p would reach that leaves the scene or the level: the settings gear
// and menu (cast through the menu's camera), the title's buttons, the train out of the
// level (on the first collider any camera's ray meets there, or a parent of it).
bool WouldLeave(Vector2 p) {
  using engine::Physics;
  using engine::RaycastHit;
  const engine::Vector3 point(p.x, p.y, 0);
  if (game::Settings* settings = game::Settings::Inst.get()) {
    const int menu = engine::LayerMask::NameToLayer("Menu");
    engine::Camera* cam = settings->settingsCam.get();
    RaycastHit hit;
    if (menu >= 0 && cam && cam->isActiveAndEnabled() &&
        Physics::Raycast(cam->ScreenPointToRay(point), hit, 10000.0f,
                         engine::LayerMask::MaskOf(menu)))
      return true;
  }
  // The train out of a level: its exit sits on the hub and names the train's collider.
  const std::vector<game::ExitClockWorld*> exits =
      engine::FindObjectsOfType<game::ExitClockWorld>();
  for (engine::Camera* cam : engine::Camera::allCameras()) {
    if (!cam->isActiveAndEnabled()) continue;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(point), hit, 10000.0f, cam->cullingMask)) continue;
    for (game::ExitClockWorld* exit : exits) {
      if (exit->isActiveAndEnabled() && exit->coll.get() == hit.collider) return true;
    }
    for (engine::Transform* t = hit.collider->transform(); t; t = t->parent()) {
      engine::GameObject* go = t->gameObject();
      if (go->GetComponent<game::ExitClockWorld>() || go->GetComponent<game::StartTitle>() ||
          go->GetComponent<game::ContinueTitle>() || go->GetComponent<game::LoadSisterLevel>() ||
          go->GetComponent<game::ConfirmChoice>())
        return true;
    }
  }
  return false;
}

// Random input from a fixed seed: taps, holds that wander, straight swipes, keys, wheel
// notches and focus changes, one decision a frame. It ends with the pointer up and the
// focus back. One that stays keeps to its scene and level: no back key, no settings, no
// title buttons, and a tap or a drag that would leave is not made.
class MonkeyStep final : public ScriptStep {
 public:
  MonkeyStep(int frames, std::uint32_t seed, bool stay)
      : frames_(frames), rng_(seed), stay_(stay) {}

  Result Tick(ScriptRun&) override {
    if (left_ == -1) left_ = frames_;
    if (left_ == 0) {
      if (holding_) InputDriver::Release(pointer_);
      if (!focused_) InputDriver::Focus(true);
      return Result::Done;
    }
    --left_;
    if (blurFrames_ > 0 && --blurFrames_ == 0) {
      InputDriver::Focus(true);
      focused_ = true;
    }
    if (holding_) {
      Hold();
    } else {
      Idle();
    }
    return Result::Hold;
  }

 private:
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  Vector2 AnyPoint() {
    return {Uniform(0, static_cast<float>(engine::Screen::width() - 1)),
            Uniform(0, static_cast<float>(engine::Screen::height() - 1))};
  }

  void Idle() {
    const float roll = Uniform(0, 1);
    if (roll < 0.06f) {
      const Vector2 p = AnyPoint();
      if (!(stay_ && WouldLeave(p))) InputDriver::Tap(p);
    } else if (roll < 0.10f) {
      // A hold that wanders (a drag on a wheel or a lever) or a straight swipe.
      const Vector2 p = AnyPoint();
      const bool swipe = Uniform(0, 1) < 0.4f;
      const int frames = swipe ? Between(5, 25) : Between(1, 90);
      const Vector2 velocity = swipe ? Vector2(Uniform(-60, 60), Uniform(-20, 20)) : Vector2(0, 0);
      if (stay_ && WouldLeave(p)) return;
      holding_ = true;
      pointer_ = p;
      holdFrames_ = frames;
      velocity_ = velocity;
      wander_ = !swipe;
      InputDriver::Press(pointer_);
    } else if (roll < 0.105f) {
      // The back key opens the settings in a level and leaves the title.
      static constexpr std::array<KeyCode, 5> kKeys{KeyCode::Escape, KeyCode::Space,
                                                    KeyCode::Return, KeyCode::C, KeyCode::K};
      const std::size_t first = stay_ ? 1 : 0;
      InputDriver::Key(kKeys[static_cast<std::size_t>(
          Between(static_cast<int>(first), static_cast<int>(kKeys.size() - 1)))]);
    } else if (roll < 0.11f) {
      InputDriver::Scroll(static_cast<float>(Between(-2, 2)));
    } else if (roll < 0.112f && focused_) {
      InputDriver::Focus(false);
      focused_ = false;
      blurFrames_ = Between(1, 60);
    }
  }

  void Hold() {
    if (--holdFrames_ <= 0) {
      InputDriver::Release(pointer_);
      holding_ = false;
      return;
    }
    if (wander_) velocity_ = velocity_ * 0.8f + Vector2(Uniform(-12, 12), Uniform(-12, 12));
    const float w = static_cast<float>(engine::Screen::width() - 1);
    const float h = static_cast<float>(engine::Screen::height() - 1);
    const Vector2 next(std::clamp(pointer_.x + velocity_.x, 0.0f, w),
                       std::clamp(pointer_.y + velocity_.y, 0.0f, h));
    // The release lands where the pointer is: it never goes over a way out.
    if (stay_ && WouldLeave(next)) return;
    pointer_ = next;
    InputDriver::Move(pointer_);
  }

  int frames_;
  int left_ = -1;
  std::mt19937 rng_;
  bool stay_ = false;
  bool holding_ = false;
  bool wander_ = false;
  bool focused_ = true;
  int holdFrames_ = 0;
  int blurFrames_ = 0;
  Vector2 pointer_{};
  Vector2 velocity_{};
};

// Holds once no input gate is set; names the gates still set whenever they change.
class ExpectUnblocked final : public ExpectStep {
 public:
  using ExpectStep::ExpectStep;

 protected:
  bool Holds(ScriptRun&) override {
    std::string set = GatesSet();
    if (!set.empty() && set != lastSet_)
      engine::Debug::LogWarning(fmt::format("input still blocked by {}", set));
    lastSet_ = std::move(set);
    return lastSet_.empty();
  }

 private:
  std::string lastSet_;
};

}  // namespace

void RegisterMonkeyCommands() {
  ScriptCommands::Register(
      "monkey", [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        // monkey FRAMES [seed N] [stay]
        Words args = w;
        const bool stay = args.size() >= 2 && args.back() == "stay";
        if (stay) args.pop_back();
        double seed = 0;
        double parsed = 0;
        const bool ok = (args.size() == 2 || (args.size() == 4 && args[2] == "seed")) &&
                        ParseDouble(args[1], parsed) && parsed >= 1 && parsed <= kMaxFrames &&
                        parsed == static_cast<int>(parsed) &&
                        (args.size() == 2 || (ParseDouble(args[3], seed) && seed >= 0 &&
                                              seed <= 4294967295.0 && seed == std::floor(seed)));
        if (!ok) {
          error = "'monkey' takes a number of frames, an optional 'seed N' and an optional 'stay'";
          return nullptr;
        }
        return std::make_unique<MonkeyStep>(static_cast<int>(parsed),
                                            static_cast<std::uint32_t>(seed), stay);
      });
  ScriptCommands::RegisterExpect(
      "unblocked", [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        Duration d;
        if (!ParseWithin(w, 2, d, error)) return nullptr;
        return std::make_unique<ExpectUnblocked>(d);
      });
}

}  // namespace app
