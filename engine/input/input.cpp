#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

#include "engine/input/input_system.h"

namespace engine {

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return out;
}
bool ValidButton(int b) { return b >= 0 && b < InputSystem::kButtons; }
}  // namespace

InputSystem::InputSystem() {
  hook_ = Engine::Get().AddHook(Engine::Phase::Input, [this] { Sample(); });
}
InputSystem::~InputSystem() {
  if (Engine::Exists()) Engine::Get().RemoveHook(hook_);
}
InputSystem& InputSystem::Get() { return Engine::Get().Service<InputSystem>(); }

void InputSystem::Queue(Event e, std::size_t frameOffset) {
  while (queue.size() <= frameOffset) queue.emplace_back();
  queue[frameOffset].push_back(std::move(e));
}

InputSystem::KeyState* InputSystem::FindKey(std::string_view name) {
  for (auto& k : keys) {
    if (k.name == name) return &k;
  }
  return nullptr;
}

InputSystem::KeyState& InputSystem::KeyFor(std::string_view name) {
  if (KeyState* k = FindKey(name)) return *k;
  keys.push_back(KeyState{std::string(name)});
  return keys.back();
}

void InputSystem::Sample() {
  for (auto& b : buttons) b.down = b.up = false;
  for (auto& k : keys) k.down = k.up = false;
  if (queue.empty()) return;
  std::vector<Event> events = std::move(queue.front());
  queue.pop_front();
  for (const Event& e : events) {
    switch (e.kind) {
      case Event::Kind::Press:
        pointer = e.position;
        if (ValidButton(e.button)) {
          buttons[e.button].down = true;
          buttons[e.button].held = true;
        }
        break;
      case Event::Kind::Move:
        pointer = e.position;
        break;
      case Event::Kind::Release:
        if (ValidButton(e.button) && buttons[e.button].held) {
          buttons[e.button].up = true;
          buttons[e.button].held = false;
        }
        break;
      case Event::Kind::KeyDown: {
        KeyState& k = KeyFor(e.key);
        if (!k.held) k.down = true;
        k.held = true;
        break;
      }
      case Event::Kind::KeyUp: {
        KeyState& k = KeyFor(e.key);
        if (k.held) k.up = true;
        k.held = false;
        break;
      }
    }
  }
}

void InputSystem::Clear() { queue.clear(); }

bool Input::GetMouseButtonDown(int b) {
  return ValidButton(b) && InputSystem::Get().buttons[b].down;
}
bool Input::GetMouseButton(int b) { return ValidButton(b) && InputSystem::Get().buttons[b].held; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && InputSystem::Get().buttons[b].up; }
Vector3 Input::mousePosition() {
  Vector2 p = InputSystem::Get().pointer;
  return Vector3(p.x, p.y, 0);
}

bool Input::GetKeyDown(std::string_view key) {
  auto* k = InputSystem::Get().FindKey(Lower(key));
  return k && k->down;
}
bool Input::GetKey(std::string_view key) {
  auto* k = InputSystem::Get().FindKey(Lower(key));
  return k && k->held;
}
bool Input::GetKeyUp(std::string_view key) {
  auto* k = InputSystem::Get().FindKey(Lower(key));
  return k && k->up;
}
bool Input::anyKeyDown() {
  for (auto& k : InputSystem::Get().keys) {
    if (k.down) return true;
  }
  for (auto& b : InputSystem::Get().buttons) {
    if (b.down) return true;
  }
  return false;
}

using Kind = InputSystem::Event::Kind;

void InputDriver::Press(Vector2 p, int button) {
  InputSystem::Get().Queue({Kind::Press, p, button, {}}, 0);
}
void InputDriver::Move(Vector2 p) { InputSystem::Get().Queue({Kind::Move, p, 0, {}}, 0); }
void InputDriver::Release(int button) {
  InputSystem& s = InputSystem::Get();
  s.Queue({Kind::Release, s.pointer, button, {}}, 0);
}
void InputDriver::Release(Vector2 p, int button) {
  InputSystem& s = InputSystem::Get();
  s.Queue({Kind::Move, p, 0, {}}, 0);
  s.Queue({Kind::Release, p, button, {}}, 0);
}
void InputDriver::Tap(Vector2 p, int button) {
  InputSystem& s = InputSystem::Get();
  s.Queue({Kind::Press, p, button, {}}, 0);
  s.Queue({Kind::Release, p, button, {}}, 1);
}
void InputDriver::KeyDown(std::string_view key) {
  InputSystem::Get().Queue({Kind::KeyDown, {}, 0, Lower(key)}, 0);
}
void InputDriver::KeyUp(std::string_view key) {
  InputSystem::Get().Queue({Kind::KeyUp, {}, 0, Lower(key)}, 0);
}
void InputDriver::Key(std::string_view key) {
  InputSystem& s = InputSystem::Get();
  s.Queue({Kind::KeyDown, {}, 0, Lower(key)}, 0);
  s.Queue({Kind::KeyUp, {}, 0, Lower(key)}, 1);
}
void InputDriver::ClearQueue() { InputSystem::Get().Clear(); }

}  // namespace engine
