/*
 * Turns queued input events into per-frame state that game code polls. InputDriver calls build
 * events and put them in a queue of buckets, one bucket per coming frame. The hook in the engine's
 * Input phase runs Sample, which clears the last frame's edges, takes the front bucket and passes
 * its events in order to Apply. The Input functions then read the resulting buttons, keys,
 * touches, pointer and axes from the one InputSystem service. The down and up flags last one
 * frame, while held stays until a release arrives.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/debug.h"
#include "engine/input/input_system.h"

namespace engine {

namespace {
bool ValidButton(int b) { return b >= 0 && b < InputSystem::kButtons; }
std::size_t KeyIndex(KeyCode k) { return static_cast<std::size_t>(k); }
// Both ends are excluded, so a name that resolved to None does not reach the key array.
bool ValidKey(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }

// Pointer-button key codes read the buttons.
int ButtonOfKey(KeyCode k) {
  if (k == KeyCode::Mouse0) return 0;
  if (k == KeyCode::Mouse1) return 1;
  if (k == KeyCode::Mouse2) return 2;
  // -1 sends GetKeyDown, GetKey and GetKeyUp to the key table instead of the buttons.
  return -1;
}

constexpr float kMouseAxisScale = 0.1f;  // axis units per pixel (and per wheel notch)
}  // namespace

// ---- the service ----------------------------------------------------------------------

InputSystem::InputSystem() {
  touches.reserve(10);
  hook_ = Engine::Get().AddHook(Engine::Phase::Input, Engine::HookOrder::InputSampling,
                                [this] { Sample(); });
}
InputSystem::~InputSystem() {
  // The hook's lambda holds this, so it must be removed before the service goes away. The Exists
  // check avoids calling Engine::Get once there is no engine.
  if (Engine::Exists()) Engine::Get().RemoveHook(hook_);
}
InputSystem& InputSystem::Get() { return Engine::Get().Service<InputSystem>(); }

// Offset 0 is the bucket the next Sample takes. Missing buckets are filled in empty: offset 2 on
// an empty queue makes three, and the event is applied by the third Sample from now.
void InputSystem::Queue(Event e, std::size_t frameOffset) {
  while (queue.size() <= frameOffset) queue.emplace_back();
  queue[frameOffset].push_back(std::move(e));
}

const InputSystem::KeyState& InputSystem::Key(KeyCode key) const {
  // Callers get a reference in every case; an invalid key yields this shared default state.
  static const KeyState none{};
  return ValidKey(key) ? keys[KeyIndex(key)] : none;
}

// Key names and axis names share this list, so a word already logged as one is not logged again as
// the other.
bool InputSystem::ReportOnce(std::string_view what) {
  for (const std::string& r : reported_) {
    if (r == what) return false;
  }
  reported_.emplace_back(what);
  return true;
}

KeyCode InputSystem::KeyFor(std::string_view name) {
  KeyCode k = KeyFromName(name);
  // ReportOnce stores the name it is given, so it must be asked only after the lookup has failed.
  if (k == KeyCode::None && ReportOnce(name))
    Debug::LogError("Input: unknown key name '{0}'", name);
  return k;
}

// Finished touches are skipped, so a finger that lifts and lands again within one frame gets a
// second entry beside its ended one. The pointer goes into the touches vector and does not survive
// an insertion or erasure.
Touch* InputSystem::FindTouch(int fingerId) {
  for (Touch& t : touches) {
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      return &t;
  }
  return nullptr;
}

void InputSystem::Sample() {
  // Taken before any event is applied, so pointerDelta is the frame's net movement, including a
  // jump made by a press elsewhere.
  const Vector2 before = pointer;
  for (auto& b : buttons) b.down = b.up = false;
  for (auto& k : keys) k.down = k.up = false;
  scroll = Vector2();
  // The entry stays for reuse by name; with set lowered, Axis goes back to the derived value
  // unless an event scripts it again this frame.
  for (auto& a : scriptedAxes) a.set = false;
  // Ended and canceled touches stayed listed for the frame in which they finished. They must go
  // before the new events are applied, or touches ending now would be dropped unseen.
  std::erase_if(touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2();
  }
  if (!queue.empty()) {
    // The bucket is taken off the queue before its events run, so anything queued during Apply
    // lands in the next frame's bucket and can't disturb this loop.
    std::vector<Event> events = std::move(queue.front());
    queue.pop_front();
    for (const Event& e : events) Apply(e);
  }
  pointerDelta = pointer - before;
}

void InputSystem::Apply(const Event& e) {
  using Kind = Event::Kind;
  switch (e.kind) {
    case Kind::Press:
      pointer = e.position;
      if (ValidButton(e.button)) {
        Button& b = buttons[e.button];
        // A second press without a release between raises no new down edge.
        if (!b.held) b.down = true;
        b.held = true;
      }
      break;
    case Kind::Move:
      pointer = e.position;
      break;
    case Kind::Release:
      // A release counts only for a held button, and it leaves the pointer where it is.
      if (ValidButton(e.button) && buttons[e.button].held) {
        buttons[e.button].up = true;
        buttons[e.button].held = false;
      }
      break;
    case Kind::KeyDown:
      if (ValidKey(e.key)) {
        KeyState& k = keys[KeyIndex(e.key)];
        if (!k.held) k.down = true;
        k.held = true;
      }
      break;
    case Kind::KeyUp:
      if (ValidKey(e.key)) {
        KeyState& k = keys[KeyIndex(e.key)];
        if (k.held) k.up = true;
        k.held = false;
      }
      break;
    case Kind::Scroll:
      scroll += e.position;
      break;
    case Kind::Axis: {
      auto it = std::find_if(scriptedAxes.begin(), scriptedAxes.end(),
                             [&](const ScriptedAxis& a) { return a.name == e.axis; });
      if (it == scriptedAxes.end()) {
        scriptedAxes.push_back(ScriptedAxis{e.axis});
        it = scriptedAxes.end() - 1;
      }
      // When several events script the same axis in one frame, the last one wins.
      it->value = e.value;
      it->set = true;
      break;
    }
    case Kind::TouchBegin: {
      if (FindTouch(e.button)) break;  // that finger is already down
      touches.push_back(Touch{e.button, e.position, Vector2(), TouchPhase::Began, 1});
      // -1 means no finger drives the pointer. Later fingers don't take over while one does, and
      // after it lifts, only a new TouchBegin can claim the role.
      if (Input::simulateMouseWithTouches && primaryFinger < 0) {
        primaryFinger = e.button;
        pointer = e.position;
        if (!buttons[0].held) buttons[0].down = true;
        buttons[0].held = true;
      }
      break;
    }
    case Kind::TouchMove: {
      Touch* t = FindTouch(e.button);
      if (!t) break;
      // Moves within a frame add up: from x 10 to 14 and then 20 gives 4 + 6 = 10.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // A touch that lands and moves in the same frame still reads Began, so the game doesn't miss
      // its start.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      if (primaryFinger == e.button) pointer = e.position;
      break;
    }
    case Kind::TouchEnd:
    case Kind::TouchCancel: {
      Touch* t = FindTouch(e.button);
      if (!t) break;
      // A cancel event carries no position, so the touch keeps its last known one.
      if (e.kind == Kind::TouchEnd) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
      }
      t->phase = e.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
      // Tests the finger and not simulateMouseWithTouches, so the simulated button is still
      // released if the flag was turned off during the touch.
      if (primaryFinger == e.button) {
        primaryFinger = -1;
        pointer = t->position;
        if (buttons[0].held) buttons[0].up = true;
        buttons[0].held = false;
      }
      break;
    }
    case Kind::Focus:
      Engine::Get().SetFocus(e.value != 0.0f);
      break;
  }
}

float InputSystem::Axis(std::string_view name) {
  // Scripted values are looked up first, so a scripted name needs no built-in meaning and logs no
  // error in that frame.
  for (const ScriptedAxis& a : scriptedAxes) {
    if (a.set && a.name == name) return a.value;
  }
  auto held = [this](KeyCode k) { return keys[KeyIndex(k)].held; };
  // Two keys for the same side count once and opposite sides cancel: right arrow and D give 1, and
  // adding A gives 0.
  auto pair = [&](KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB) {
    float v = 0.0f;
    if (held(posA) || held(posB)) v += 1.0f;
    if (held(negA) || held(negB)) v -= 1.0f;
    return v;
  };
  // A pointer that moved 30 pixels this frame reads 3.0.
  if (name == "Mouse X") return pointerDelta.x * kMouseAxisScale;
  if (name == "Mouse Y") return pointerDelta.y * kMouseAxisScale;
  if (name == "Mouse ScrollWheel") return scroll.y * kMouseAxisScale;
  if (name == "Horizontal")
    return pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
  if (name == "Vertical") return pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  if (ReportOnce(name)) Debug::LogError("Input: unknown axis '{0}'", name);
  return 0.0f;
}

// Drops coming events but leaves the sampled state alone: a button whose release was still queued
// stays held until another release is applied.
void InputSystem::Clear() { queue.clear(); }

// ---- polling --------------------------------------------------------------------------

bool Input::GetMouseButtonDown(int b) {
  return ValidButton(b) && InputSystem::Get().buttons[b].down;
}
bool Input::GetMouseButton(int b) { return ValidButton(b) && InputSystem::Get().buttons[b].held; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && InputSystem::Get().buttons[b].up; }
Vector3 Input::mousePosition() {
  Vector2 p = InputSystem::Get().pointer;
  return Vector3(p.x, p.y, 0);
}
Vector2 Input::mouseScrollDelta() { return InputSystem::Get().scroll; }

int Input::touchCount() { return static_cast<int>(InputSystem::Get().touches.size()); }
Touch Input::GetTouch(int index) {
  const auto& t = InputSystem::Get().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[static_cast<std::size_t>(index)];
}
// The span views the service's own vector, which the next Sample may shrink or grow, so don't keep
// it across frames.
std::span<const Touch> Input::touches() { return InputSystem::Get().touches; }

bool Input::GetKeyDown(KeyCode key) {
  const int b = ButtonOfKey(key);
  return b >= 0 ? GetMouseButtonDown(b) : InputSystem::Get().Key(key).down;
}
bool Input::GetKey(KeyCode key) {
  const int b = ButtonOfKey(key);
  return b >= 0 ? GetMouseButton(b) : InputSystem::Get().Key(key).held;
}
bool Input::GetKeyUp(KeyCode key) {
  const int b = ButtonOfKey(key);
  return b >= 0 ? GetMouseButtonUp(b) : InputSystem::Get().Key(key).up;
}
bool Input::GetKeyDown(std::string_view key) { return GetKeyDown(InputSystem::Get().KeyFor(key)); }
bool Input::GetKey(std::string_view key) { return GetKey(InputSystem::Get().KeyFor(key)); }
bool Input::GetKeyUp(std::string_view key) { return GetKeyUp(InputSystem::Get().KeyFor(key)); }

bool Input::anyKey() {
  const InputSystem& s = InputSystem::Get();
  // Buttons count as keys here, including button 0 when a touch is holding it.
  for (const auto& k : s.keys) {
    if (k.held) return true;
  }
  for (const auto& b : s.buttons) {
    if (b.held) return true;
  }
  return false;
}
bool Input::anyKeyDown() {
  const InputSystem& s = InputSystem::Get();
  for (const auto& k : s.keys) {
    if (k.down) return true;
  }
  for (const auto& b : s.buttons) {
    if (b.down) return true;
  }
  return false;
}

float Input::GetAxis(std::string_view axis) { return InputSystem::Get().Axis(axis); }
// Same value as GetAxis: neither applies smoothing.
float Input::GetAxisRaw(std::string_view axis) { return InputSystem::Get().Axis(axis); }

// ---- the driver -----------------------------------------------------------------------

using Kind = InputSystem::Event::Kind;
using Event = InputSystem::Event;

namespace {
// Fields are shared between kinds: touch events carry the finger id in button, and scroll events
// carry their delta in position.
Event Ev(Kind kind, Vector2 position = {}, int button = 0, KeyCode key = KeyCode::None) {
  Event e{kind, {}, 0, KeyCode::None, 0.0f, {}};
  e.position = position;
  e.button = button;
  e.key = key;
  return e;
}
}  // namespace

void InputDriver::Press(Vector2 p, int button) {
  InputSystem::Get().Queue(Ev(Kind::Press, p, button), 0);
}
void InputDriver::Move(Vector2 p) { InputSystem::Get().Queue(Ev(Kind::Move, p), 0); }
void InputDriver::Release(int button) {
  InputSystem& s = InputSystem::Get();
  s.Queue(Ev(Kind::Release, s.pointer, button), 0);
}
void InputDriver::Release(Vector2 p, int button) {
  InputSystem& s = InputSystem::Get();
  // Applying a release doesn't move the pointer, so the move has to come first.
  s.Queue(Ev(Kind::Move, p), 0);
  s.Queue(Ev(Kind::Release, p, button), 0);
}
void InputDriver::Tap(Vector2 p, int button) {
  InputSystem& s = InputSystem::Get();
  s.Queue(Ev(Kind::Press, p, button), 0);
  s.Queue(Ev(Kind::Release, p, button), 1);
}

void InputDriver::Drag(std::span<const Vector2> path, int frames, int button) {
  if (path.empty()) {
    Debug::LogError("InputDriver: a drag needs at least one point");
    return;
  }
  // The whole path is checked before anything is queued, so a refused drag leaves no press without
  // its release.
  for (const Vector2& p : path) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      Debug::LogError("InputDriver: a drag through a non-finite point is ignored");
      return;
    }
  }
  // At least one frame, which keeps the division below valid and puts the release after the press.
  frames = std::max(frames, 1);
  InputSystem& s = InputSystem::Get();
  s.Queue(Ev(Kind::Press, path.front(), button), 0);
  float total = 0.0f;
  for (std::size_t i = 1; i < path.size(); ++i) total += Vector2::Distance(path[i - 1], path[i]);
  for (int f = 1; f <= frames; ++f) {
    // Walk the path to the arc length of this frame.
    float want = total * static_cast<float>(f) / static_cast<float>(frames);
    Vector2 at = path.back();
    // want shrinks by each segment passed until it falls inside one. For (0,0), (10,0), (10,30)
    // over 4 frames the total is 40; frame 2 wants 20, passes the first 10 and lands a third along
    // the second segment, at (10,10). The last frame skips the walk and uses the end point
    // exactly, free of rounding.
    for (std::size_t i = 1; i < path.size() && f < frames; ++i) {
      const float seg = Vector2::Distance(path[i - 1], path[i]);
      if (want <= seg) {
        // When all points coincide the total and the segments are 0, and this avoids 0 / 0.
        at = seg > 0.0f ? Vector2::LerpUnclamped(path[i - 1], path[i], want / seg) : path[i];
        break;
      }
      want -= seg;
    }
    s.Queue(Ev(Kind::Move, at), static_cast<std::size_t>(f));
  }
  // Shares the last move's bucket and is queued after it, so the pointer reaches the end point
  // before the button goes up.
  s.Queue(Ev(Kind::Release, path.back(), button), static_cast<std::size_t>(frames));
}

void InputDriver::KeyDown(KeyCode key) {
  InputSystem::Get().Queue(Ev(Kind::KeyDown, {}, 0, key), 0);
}
void InputDriver::KeyUp(KeyCode key) { InputSystem::Get().Queue(Ev(Kind::KeyUp, {}, 0, key), 0); }
void InputDriver::Key(KeyCode key) {
  InputSystem& s = InputSystem::Get();
  s.Queue(Ev(Kind::KeyDown, {}, 0, key), 0);
  s.Queue(Ev(Kind::KeyUp, {}, 0, key), 1);
}
// Names are resolved when queued; an unknown one becomes a None event, which Apply ignores.
void InputDriver::KeyDown(std::string_view key) { KeyDown(InputSystem::Get().KeyFor(key)); }
void InputDriver::KeyUp(std::string_view key) { KeyUp(InputSystem::Get().KeyFor(key)); }
void InputDriver::Key(std::string_view key) { Key(InputSystem::Get().KeyFor(key)); }

void InputDriver::Scroll(float dy) { Scroll(Vector2(0.0f, dy)); }
void InputDriver::Scroll(Vector2 delta) { InputSystem::Get().Queue(Ev(Kind::Scroll, delta), 0); }

void InputDriver::Axis(std::string_view axis, float value, int frames) {
  InputSystem& s = InputSystem::Get();
  // Sample lowers the scripted flag each frame, so the value needs one event per frame. Zero or
  // negative frames queue nothing.
  for (int f = 0; f < frames; ++f) {
    Event e = Ev(Kind::Axis);
    e.value = value;
    e.axis = std::string(axis);
    s.Queue(std::move(e), static_cast<std::size_t>(f));
  }
}

void InputDriver::TouchBegin(int fingerId, Vector2 p) {
  InputSystem::Get().Queue(Ev(Kind::TouchBegin, p, fingerId), 0);
}
void InputDriver::TouchMove(int fingerId, Vector2 p) {
  InputSystem::Get().Queue(Ev(Kind::TouchMove, p, fingerId), 0);
}
void InputDriver::TouchEnd(int fingerId, Vector2 p) {
  InputSystem::Get().Queue(Ev(Kind::TouchEnd, p, fingerId), 0);
}
void InputDriver::TouchCancel(int fingerId) {
  InputSystem::Get().Queue(Ev(Kind::TouchCancel, {}, fingerId), 0);
}

void InputDriver::Focus(bool hasFocus) {
  Event e = Ev(Kind::Focus);
  // Event has no field for a bool, so focus travels in value; Apply takes nonzero as focused.
  e.value = hasFocus ? 1.0f : 0.0f;
  InputSystem::Get().Queue(std::move(e), 0);
}

void InputDriver::ClearQueue() { InputSystem::Get().Clear(); }

}  // namespace engine
