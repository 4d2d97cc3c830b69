/*
 * Turns the script's pointer, wheel and focus commands into steps that feed InputDriver. Each
 * registered parser checks its words first and returns null with an error text, so a malformed
 * line never becomes a step. Tap, press and release share PointOrObject, which picks a step with
 * fixed pixels or one that looks its object up by name when it ticks. Steps finish or fail in a
 * single tick and don't wait for the queued input to play out.
 */
#include "app/engine_commands.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/script.h"
#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/pointer_target.h"
#include "engine/screen/screen.h"

namespace app {

namespace {

using Words = std::vector<std::string>;
using engine::InputDriver;
using engine::Vector2;
using engine::Vector3;

// Queues input at once; the frame that follows applies it.
class InputStep final : public ScriptStep {
 public:
  // The function must not be empty, as Tick calls it unchecked.
  explicit InputStep(std::function<void()> queue) : queue_(std::move(queue)) {}
  Result Tick(ScriptRun&) override {
    queue_();
    return Result::Done;
  }

 private:
  std::function<void()> queue_;
};

}  // namespace

// Takes the first camera that is active, draws the object's layer and has the aim point on screen.
// Needs a non-null object; out is written only when the result is true.
bool AimThroughOwnCamera(const engine::GameObject* go, Vector2& out) {
  using engine::Camera;
  // The main camera first, as the input service casts; then the later-drawn cameras.
  std::vector<Camera*> cameras = Camera::allCameras();
  // Higher depth comes first, and cameras of equal depth keep their order from allCameras. If the
  // main camera is in that list too, it is simply tried twice with the same outcome.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() > b->depth(); });
  if (Camera* main = Camera::main()) cameras.insert(cameras.begin(), main);
  Vector3 world = go->transform()->position();
  // The pivot may lie outside the collider, so the centre of its bounds is the better aim for a
  // ray.
  if (const engine::Collider* c = go->GetComponent<engine::Collider>()) world = c->bounds().center;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  for (const Camera* cam : cameras) {
    // The culling mask has one bit per layer: layer 5 is tested with 1 << 5, or 32.
    if (!cam->isActiveAndEnabled() || (cam->cullingMask & (1 << go->layer())) == 0) continue;
    const Vector3 s = cam->WorldToScreenPoint(world);
    // A point behind a perspective camera can still project to x and y within the screen, so its
    // depth must be positive. Orthographic cameras skip this test.
    if (!cam->orthographic() && !(s.z > 0)) continue;
    // The far edges are exclusive: at a width of 1920, x may be 0 but not 1920.
    if (s.x < 0 || s.y < 0 || s.x >= w || s.y >= h) continue;
    out = Vector2(s.x, s.y);
    return true;
  }
  return false;
}

namespace {

// Aims at a named object when the line runs: the object may appear during the script.
class AimedStep final : public ScriptStep {
 public:
  AimedStep(std::string object, std::function<void(Vector2)> queue)
      : object_(std::move(object)), queue_(std::move(queue)) {}
  Result Tick(ScriptRun&) override {
    Vector2 p;
    engine::GameObject* go = engine::GameObject::Find(object_);
    // A missing object and one that no camera shows both fall through to PointerTarget.
    if (go && AimThroughOwnCamera(go, p)) {
      queue_(p);
      return Result::Done;
    }
    // PointerTarget logs why it can't aim; the run fails on this line.
    if (!engine::PointerTarget::ScreenPointOf(object_, p)) return Result::Fail;
    queue_(p);
    return Result::Done;
  }

 private:
  std::string object_;
  std::function<void(Vector2)> queue_;
};

class DragStep final : public ScriptStep {
 public:
  DragStep(std::vector<Vector2> path, Duration over) : path_(std::move(path)), over_(over) {}
  Result Tick(ScriptRun& run) override {
    // A length in seconds becomes frames only here, where the run's frame rate is known.
    InputDriver::Drag(path_, over_.Frames(run.fps()));
    return Result::Done;
  }

 private:
  std::vector<Vector2> path_;
  Duration over_;
};

// A drag queues a move for each of its frames up front.
constexpr double kMaxDragSeconds = 60;
// The same bound for a length given in frames: 60 seconds at the highest frame rate.
constexpr double kMaxDragFrames = kMaxDragSeconds * kMaxFps;

// The size test comes first, so both reads stay in range. On false, p may already hold a new x.
bool ParsePoint(const Words& w, std::size_t at, Vector2& p) {
  return w.size() >= at + 2 && ParseFloat(w[at], p.x) && ParseFloat(w[at + 1], p.y);
}

// "CMD X Y" or "CMD on NAME"; the point form may be optional (release).
std::unique_ptr<ScriptStep> PointOrObject(const Words& w, std::string& error, bool pointOptional,
                                          std::function<void()> bare,
                                          std::function<void(Vector2)> queue) {
  // Tap and press pass an empty bare function, which is never called because their pointOptional
  // is false.
  if (w.size() == 1 && pointOptional) return std::make_unique<InputStep>(std::move(bare));
  if (w.size() == 3 && w[1] == "on") return std::make_unique<AimedStep>(w[2], std::move(queue));
  Vector2 p;
  // The lambda copies queue and p because the step runs after this call has returned.
  if (w.size() == 3 && ParsePoint(w, 1, p))
    return std::make_unique<InputStep>([queue, p] { queue(p); });
  error = Quote(w[0]) + " takes a point (X Y in pixels) or 'on NAME'";
  return nullptr;
}

}  // namespace

void RegisterInputCommands() {
  ScriptCommands::Register("tap", [](const Words& w, std::string& error) {
    return PointOrObject(w, error, false, {}, [](Vector2 p) { InputDriver::Tap(p); });
  });
  ScriptCommands::Register("press", [](const Words& w, std::string& error) {
    return PointOrObject(w, error, false, {}, [](Vector2 p) { InputDriver::Press(p); });
  });
  ScriptCommands::Register("release", [](const Words& w, std::string& error) {
    return PointOrObject(
        w, error, true, [] { InputDriver::Release(); }, [](Vector2 p) { InputDriver::Release(p); });
  });
  ScriptCommands::Register(
      "drag", [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        // drag X1 Y1 X2 Y2 [X3 Y3 ...] [over DURATION]
        std::size_t end = w.size();
        // Half a second unless the line ends in "over DURATION".
        Duration over{true, 0.5};
        if (end >= 2 && w[end - 2] == "over") {
          const DurationParse parsed = ParseDuration(w[end - 1], over);
          if (parsed == DurationParse::Malformed) {
            error = "malformed duration " + Quote(w[end - 1]) +
                    " (frames like 12 or seconds like 1.5s)";
            return nullptr;
          }
          // The limit follows the unit: 60 seconds passes, 61 seconds doesn't.
          if (parsed == DurationParse::TooLong ||
              over.value > (over.seconds ? kMaxDragSeconds : kMaxDragFrames)) {
            error = fmt::format("'drag' lasts at most {} s or {} frames, not {}", kMaxDragSeconds,
                                kMaxDragFrames, Quote(w[end - 1]));
            return nullptr;
          }
          // From here end counts only the command word and the coordinates.
          end -= 2;
        }
        std::vector<Vector2> path;
        for (std::size_t i = 1; i + 1 < end; i += 2) {
          Vector2 p;
          if (!ParsePoint(w, i, p)) break;
          path.push_back(p);
        }
        // Every word must belong to a point. "drag 1 2 3 4" has end 5 and two points, and 1 + 2 *
        // 2 = 5 passes; a stray fifth number makes end 6 and is refused, as is a word that stopped
        // the loop early.
        if (path.size() < 2 || 1 + path.size() * 2 != end) {
          error = "'drag' takes two or more points (X Y in pixels) and an optional 'over DURATION'";
          return nullptr;
        }
        return std::make_unique<DragStep>(std::move(path), over);
      });
  ScriptCommands::Register("scroll",
                           [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
                             float dy = 0;
                             if (w.size() != 2 || !ParseFloat(w[1], dy)) {
                               error = "'scroll' takes the wheel notches, like 1 or -2";
                               return nullptr;
                             }
                             return std::make_unique<InputStep>([dy] { InputDriver::Scroll(dy); });
                           });
  ScriptCommands::Register("focus",
                           [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
                             if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) {
                               error = "'focus' takes 'on' or 'off'";
                               return nullptr;
                             }
                             const bool on = w[1] == "on";
                             return std::make_unique<InputStep>([on] { InputDriver::Focus(on); });
                           });
}

}  // namespace app
