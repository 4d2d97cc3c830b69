#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {

// Per-engine input state behind Input and InputDriver: the queued events of the coming
// frames and the state sampled from them for this frame.
class InputSystem final : public EngineService {
 public:
  struct Event {
    enum class Kind {
      Press,
      Move,
      Release,
      KeyDown,
      KeyUp,
      Scroll,
      Axis,
      TouchBegin,
      TouchMove,
      TouchEnd,
      TouchCancel,
      Focus
    } kind;
    Vector2 position{};  // pointer and touch positions; the scroll delta
    int button = 0;      // pointer button, or finger id
    KeyCode key = KeyCode::None;
    float value = 0.0f;  // axis value; focus (non-zero = gained)
    std::string axis;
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
  Vector2 pointerDelta{};
  Vector2 scroll{};

  struct KeyState {
    bool down = false, held = false, up = false;
  };
  std::array<KeyState, static_cast<std::size_t>(KeyCode::Count)> keys{};
  const KeyState& Key(KeyCode key) const;
  // Resolves a name, logging an unknown one once.
  KeyCode KeyFor(std::string_view name);

  std::vector<Touch> touches;
  int primaryFinger = -1;  // the finger acting as button 0

  // Axis values scripted for this frame.
  struct ScriptedAxis {
    std::string name;
    float value = 0.0f;
    bool set = false;
  };
  std::vector<ScriptedAxis> scriptedAxes;
  float Axis(std::string_view name);

  std::deque<std::vector<Event>> queue;

 private:
  void Apply(const Event& e);
  Touch* FindTouch(int fingerId);
  bool ReportOnce(std::string_view what);

  int hook_ = 0;
  std::vector<std::string> reported_;
};

}  // namespace engine
