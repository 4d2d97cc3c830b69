#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/math/vector2.h"

namespace engine {

// Per-engine input state behind Input and InputDriver.
class InputSystem final : public EngineService {
 public:
  struct Event {
    enum class Kind { Press, Move, Release, KeyDown, KeyUp } kind;
    Vector2 position{};
    int button = 0;
    std::string key;
  };

  InputSystem();
  ~InputSystem() override;
  static InputSystem& Get();

  void Queue(Event e, std::size_t frameOffset);
  void Sample();  // the input phase of the frame
  void Clear();

  static constexpr int kButtons = 3;
  struct Button {
    bool down = false, held = false, up = false;
  };
  std::array<Button, kButtons> buttons{};
  Vector2 pointer{};
  struct KeyState {
    std::string name;
    bool down = false, held = false, up = false;
  };
  std::vector<KeyState> keys;
  KeyState* FindKey(std::string_view name);
  KeyState& KeyFor(std::string_view name);

  std::deque<std::vector<Event>> queue;

 private:
  int hook_ = 0;
};

}  // namespace engine
