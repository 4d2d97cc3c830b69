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
#include "engine/core/debug.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/screen/screen.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/fade/fade.h"
#include "framework/input/cut_scene.h"
#include "framework/input/ui_manager.h"
#include "framework/rooms/room_manager.h"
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

// Random input from a fixed seed: taps, holds that wander, straight swipes, keys, wheel
// notches and focus changes, one decision a frame. It ends with the pointer up and the
// focus back.
class MonkeyStep final : public ScriptStep {
 public:
  MonkeyStep(int frames, std::uint32_t seed) : frames_(frames), rng_(seed) {}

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
      InputDriver::Tap(AnyPoint());
    } else if (roll < 0.10f) {
      // A hold that wanders (a drag on a wheel or a lever) or a straight swipe.
      holding_ = true;
      pointer_ = AnyPoint();
      const bool swipe = Uniform(0, 1) < 0.4f;
      holdFrames_ = swipe ? Between(5, 25) : Between(1, 90);
      velocity_ = swipe ? Vector2(Uniform(-60, 60), Uniform(-20, 20)) : Vector2(0, 0);
      wander_ = !swipe;
      InputDriver::Press(pointer_);
    } else if (roll < 0.105f) {
      static constexpr std::array<KeyCode, 5> kKeys{KeyCode::Escape, KeyCode::Space,
                                                    KeyCode::Return, KeyCode::C, KeyCode::K};
      InputDriver::Key(kKeys[static_cast<std::size_t>(Between(0, kKeys.size() - 1))]);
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
    pointer_ = Vector2(std::clamp(pointer_.x + velocity_.x, 0.0f, w),
                       std::clamp(pointer_.y + velocity_.y, 0.0f, h));
    InputDriver::Move(pointer_);
  }

  int frames_;
  int left_ = -1;
  std::mt19937 rng_;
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
        // monkey FRAMES [seed N]
        int frames = 0;
        double seed = 0;
        double parsed = 0;
        const bool ok = (w.size() == 2 || (w.size() == 4 && w[2] == "seed")) &&
                        ParseDouble(w[1], parsed) && parsed >= 1 && parsed <= kMaxFrames &&
                        parsed == static_cast<int>(parsed) &&
                        (w.size() == 2 || (ParseDouble(w[3], seed) && seed >= 0 &&
                                           seed <= 4294967295.0 && seed == std::floor(seed)));
        if (!ok) {
          error = "'monkey' takes a number of frames and an optional 'seed N'";
          return nullptr;
        }
        frames = static_cast<int>(parsed);
        return std::make_unique<MonkeyStep>(frames, static_cast<std::uint32_t>(seed));
      });
  ScriptCommands::RegisterExpect(
      "unblocked", [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        Duration d;
        if (!ParseWithin(w, 2, d, error)) return nullptr;
        return std::make_unique<ExpectUnblocked>(d);
      });
}

}  // namespace app
