/*
 * Drives a developer camera from LateUpdate: it checks that the followed camera is still usable,
 * reads the mode keys, moves by Fly or RideAlong, then handles the save, overlay and title keys
 * and draws the help text. The mode lives in the static flags freeMove and animating; a move plays
 * inside flight, so starting one switches flight on. Flight also stores the two poses that a move
 * blends. A saved copy is checked before it replaces the save.
 */
#include "devtools/fancy_cam.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/rect.h"
#include "engine/platform/file.h"
#include "engine/platform/path.h"
#include "engine/render/immediate_draw.h"
#include "framework/input/developer_keys.h"
#include "framework/input/mouse_cursor.h"
#include "framework/save/save_system.h"
#include "interface/back_button.h"
#include "interface/main_menu.h"

namespace game {

using namespace engine;

namespace {

bool Pressed(DevKey k) { return Input::GetKeyDown(DeveloperKeys::Of(k)); }
bool Held(DevKey k) { return Input::GetKey(DeveloperKeys::Of(k)); }

// Whole numbers as a developer reads them: halves away from zero, never "-0".
std::string NoDecimals(float v) {
  float r = std::round(v);
  // A value such as -0.4 rounds to -0, which equals 0; the assignment swaps in the plain zero that
  // prints without a sign.
  if (r == 0) r = 0;
  return fmt::format("{:.0f}", r);
}

bool OnTitle() {
  Scene* active = SceneManager::GetActiveScene();
  return active && active->buildIndex() == 0;
}

// A save image is empty (the game's own reset writes it so) or the whole 1024 bytes with a
// first count (unscrambled) that fits them; anything else was never written by the game.
bool IsSaveImage(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return true;
  if (bytes.size() != SaveSystem::kFileSize) return false;
  // MixBytes works in place, so it gets a copy and the caller's bytes stay as they were read.
  std::vector<std::uint8_t> plain = bytes;
  SaveSystem::MixBytes(plain, static_cast<int>(plain.size()), false);
  std::int32_t count = 0;
  std::memcpy(&count, plain.data(), sizeof count);  // little-endian, as the file is
  return count >= 0 && count <= static_cast<std::int32_t>(SaveSystem::kFileSize);
}

}  // namespace

// (1.4, -2.6, 3.0) gives "1| -3| 3", with a space after each bar.
std::string FancyCam::String(const Vector3& v) {
  return NoDecimals(v.x) + "| " + NoDecimals(v.y) + "| " + NoDecimals(v.z);
}

// The box is estimated from the text length: ten characters give 75 by 18 pixels. With gap 0 the
// next line starts 15 pixels lower, with gap 1 it starts 30 lower.
Vector2 FancyCam::GUIText(std::string_view text, Vector2 pos, int gap) {
  const Color color = GuiLabels::color();
  helpLines_.push_back({std::string(text), pos, color});
  const Vector2 size(static_cast<float>(text.size()) * kFontSize * 0.5f, kFontSize * 1.2f);
  GuiLabels::Label(Rect(pos, size), text, kFontSize);
  return {pos.x, pos.y + static_cast<float>(kFontSize * (gap + 1))};
}

Vector2 FancyCam::GUIText(std::string_view text, Vector2 pos, Color color, int gap) {
  // Must come before the inner call, which records the current GUI colour with the line.
  GuiLabels::SetColor(color);
  Vector2 next = GUIText(text, pos, gap);
  GuiLabels::SetColor(Color::white);
  return next;
}

void FancyCam::OnGUI() {
  // Cleared before the visibility test, so hiding the overlay also empties helpLines().
  helpLines_.clear();
  if (!textVisible) return;
  const Color white = Color::white, yellow = Color::yellow, magenta = Color::magenta;
  Vector2 p = kHelpOrigin;
  p = GUIText("\"T\" - Toggle This Text", p, yellow, 0);
  p = GUIText("\"M\" - Toggle Mouse Cursor", p, white, 0);
  p = GUIText(std::string("\"C\" - Toggle between Default Camera and Anim Camera - Cam: ") +
                  (freeMove ? "Anim" : "Default"),
              p, white, 1);
  p = GUIText("Movement: WASD - \"R\" Up - \"F\" Down", p, yellow, 1);
  p = GUIText("\"1\" - Save Start - Pos: " + String(posA) + " - Rot: " + String(rotA.eulerAngles()),
              p, white, 0);
  p = GUIText("\"2\" - Save End  - Pos: " + String(posB) + " - Rot: " + String(rotB.eulerAngles()),
              p, white, 0);
  p = GUIText("\"3\" - Switch Start and End", p, white, 0);
  p = GUIText("\"4\" - Level Camera", p, white, 1);
  p = GUIText("\"Space\" - Play back Animation", p, yellow, 1);
  p = GUIText("\"5\" - Hold + ScrollWheel - Change Movement Speed: " + NoDecimals(moveSpeed), p,
              white, 0);
  p = GUIText("\"6\" - Hold + ScrollWheel - Change Animation Duration: " + NoDecimals(animDuration),
              p, white, 1);
  p = GUIText("\"F11\" - Save Game State", p, magenta, 0);
  p = GUIText("\"F12\" - Load Game State", p, magenta, 1);
  if (OnTitle()) {
    p = GUIText("\"F1\" - Start In Level 1", p, white, 0);
    p = GUIText("\"F2\" - Start In Level 2", p, white, 0);
    GUIText("\"F3\" - Start In Level 3", p, white, 0);
  }
  if (Trace::enabled()) {
    std::string joined;
    for (const HelpLine& l : helpLines_) joined += l.text + "\n";
    // Comparing the whole text limits the trace to one entry per change instead of one per frame.
    // Positions and colours are not compared.
    if (joined != lastTraced_) {
      nlohmann::json lines = nlohmann::json::array();
      for (const HelpLine& l : helpLines_)
        lines.push_back({{"text", l.text}, {"x", l.pos.x}, {"y", l.pos.y}});
      Trace::Emit("overlay", {{"owner", "FancyCam"}, {"lines", lines}});
      lastTraced_ = std::move(joined);
    }
  }
}

std::string FancyCam::CopyPath() {
  SaveSystem::EnsureInitialized();
  return Path::Combine(SaveSystem::DefaultSaveLocation(), kCopyFile);
}

void FancyCam::SaveState() {
  Debug::Log("Saving State");
  SaveSystem::CopySaveTo(CopyPath());
}

// Both checks return before anything is written, so a rejected copy leaves the save and the scene
// alone. The copy goes into the save before the scene load is requested, so the title is not
// reloaded ahead of it.
bool FancyCam::LoadState() {
  Debug::Log("Loading State");
  const std::string path = CopyPath();
  std::optional<std::vector<std::uint8_t>> bytes = File::ReadAllBytes(path);
  if (!bytes) {
    Debug::LogWarning("[FancyCam] No save copy at {0}: the save stays as it was", path);
    return false;
  }
  if (!IsSaveImage(*bytes)) {
    Debug::LogWarning("[FancyCam] {0} is no save ({1} bytes): the save stays as it was", path,
                      bytes->size());
    return false;
  }
  SaveSystem::CopySaveFrom(path);
  SceneManager::LoadScene(0);
  return true;
}

// An active instance found elsewhere wins: this object is destroyed, and the early return leaves
// _inst untouched. Inactive ones do not count.
void FancyCam::Awake() {
  for (FancyCam* other : FindObjectsOfType<FancyCam>()) {
    if (other != this && other->gameObject()->activeInHierarchy()) {
      Destroy(gameObject());
      return;
    }
  }
  _inst = this;
  if (!cam) cam = GetComponent<Camera>();
  DontDestroyOnLoad(gameObject());
}

void FancyCam::LateUpdate() {
  Camera* mimic = mimicCam.get();
  // A followed camera that is gone or switched off is replaced by the current main camera, and
  // both modes end so that riding along resumes.
  if (!mimic || !mimic->isActiveAndEnabled()) {
    mimicCam = Camera::main();
    animating = false;
    freeMove = false;
  }
  if (Pressed(DevKey::FreeCamPlayMove)) {
    animating = !animating;
    t = 0;
    // The button's visibility is remembered only on entering flight. When flight is already on,
    // the button has been hidden, and storing it again would lose the state to restore later.
    if (animating && !freeMove) {
      freeMove = true;
      buttonWasVisible = BackButton::visible;
      BackButton::VisToggle(false);
    }
    Debug::Log(animating ? "FancyCam: the move plays" : "FancyCam: the move stopped at {0}",
               String(transform()->position()));
  }
  if (Pressed(DevKey::FreeCamFlight)) {
    freeMove = !freeMove;
    // Switching in either direction stops a running move, so animating does not stay true while
    // riding along.
    animating = false;
    if (freeMove) {
      buttonWasVisible = BackButton::visible;
      BackButton::VisToggle(false);
    } else {
      BackButton::VisToggle(buttonWasVisible);
    }
    Debug::Log(freeMove ? "FancyCam: free flight" : "FancyCam: riding along");
  }
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  if (Held(DevKey::FreeCamSpeedWheel))
    moveSpeed = Mathf::Clamp(moveSpeed + Mathf::Round(wheel * 100), 1.0f, 1000.0f);
  // A wheel reading of 0.1 adds 1 second here but 10 to the speed above. The lower limit of 1 also
  // keeps Fly from dividing by zero.
  if (Held(DevKey::FreeCamDurationWheel)) {
    animDuration = Mathf::Clamp(animDuration + Mathf::Round(wheel * 10), 1.0f, 30.0f);
  }
  if (freeMove) {
    Fly();
  } else if (mimicCam) {
    RideAlong();
  }
  if (Pressed(DevKey::FreeCamCopySave)) SaveState();
  if (Pressed(DevKey::FreeCamRestoreSave)) LoadState();
  if (Pressed(DevKey::FreeCamHelpText)) textVisible = !textVisible;
  if (Pressed(DevKey::FreeCamCursor)) MouseCursor::ToggleCursor();
  if (OnTitle()) {
    if (Pressed(DevKey::FreeCamStartLevel1)) MainMenu::LevelToLoad = 0;
    if (Pressed(DevKey::FreeCamStartLevel2)) MainMenu::LevelToLoad = 1;
    if (Pressed(DevKey::FreeCamStartLevel3)) MainMenu::LevelToLoad = 2;
  }
  // The headless immediate-mode pass: once a frame, after the keys.
  OnGUI();
}

void FancyCam::Fly() {
  Transform* tr = transform();
  const float mx = Input::GetAxis("Mouse X"), my = Input::GetAxis("Mouse Y");
  const Quaternion delta = Input::GetMouseButton(2) ? Quaternion::AngleAxis(mx, Vector3::forward)
                                                    : Quaternion::Euler(-my, mx, 0);
  // Multiplying on the right turns about the camera's own axes, so the mouse acts relative to the
  // current view even when it is rolled.
  tr->SetRotation(tr->rotation() * delta);
  // Rebuilding the rotation against world up keeps the viewing direction and removes the roll.
  if (Pressed(DevKey::FreeCamLevel))
    tr->SetRotation(Quaternion::LookRotation(tr->forward(), Vector3::up));
  const float h = Held(DevKey::FreeCamUp) ? 1.0f : Held(DevKey::FreeCamDown) ? -1.0f : 0.0f;
  const Vector3 axes(Input::GetAxis("Horizontal"), h, Input::GetAxis("Vertical"));
  tr->SetPosition(tr->position() + tr->rotation() * axes * Time::deltaTime() * moveSpeed);
  if (Pressed(DevKey::FreeCamSwapPoses)) {
    std::swap(posA, posB);
    std::swap(rotA, rotB);
  }
  // Runs after the manual controls and overwrites their pose, so mouse and keys do not steer a
  // playing move. With a duration of 5, t grows by 0.2 a second; at t = 0.25 the eased s is about
  // 0.16, a slow start.
  if (animating) {
    t += Time::deltaTime() / animDuration;
    const float s = Mathf::SmoothStep(0, 1, t);
    tr->SetPosition(Vector3::Lerp(posA, posB, s));
    tr->SetRotation(Quaternion::Slerp(rotA, rotB, s));
    // Tested after the pose is set, so the last step is still applied. freeMove stays true, which
    // leaves the camera in flight where the move ended.
    if (t > 1) {
      animating = false;
      Debug::Log("FancyCam: the move ended at {0}", String(tr->position()));
    }
  } else {
    // Poses are stored only while no move plays, so a move cannot overwrite its own end points.
    if (Pressed(DevKey::FreeCamStoreStart)) {
      posA = tr->position();
      rotA = tr->rotation();
      Debug::Log("FancyCam: start at {0}", String(posA));
    }
    if (Pressed(DevKey::FreeCamStoreEnd)) {
      posB = tr->position();
      rotB = tr->rotation();
      Debug::Log("FancyCam: end at {0}", String(posB));
    }
  }
}

void FancyCam::RideAlong() {
  Camera* own = cam.get();
  Camera* mimic = mimicCam.get();
  if (own && mimic) {
    // One above the followed camera's depth, so this camera renders after it and its picture lies
    // on top.
    own->SetDepth(mimic->depth() + 1);
    own->SetFarClipPlane(mimic->farClipPlane());
    own->SetNearClipPlane(mimic->nearClipPlane());
    own->SetFieldOfView(mimic->fieldOfView());
    own->cullingMask = mimic->cullingMask;
    own->clearFlags = mimic->clearFlags;
    own->backgroundColor = mimic->backgroundColor;
    own->SetOrthographic(mimic->orthographic());
    own->SetOrthographicSize(mimic->orthographicSize());
  }
  if (mimic)
    transform()->SetPositionAndRotation(mimic->transform()->position(),
                                        mimic->transform()->rotation());
}

}  // namespace game
