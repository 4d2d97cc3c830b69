#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Typeset;
}

namespace game {

// A rich text that grows while the desktop pointer is over its object's collider, with a
// sound on entering and on leaving.
class MouseHover : public engine::Component {
 public:
  engine::Ref<engine::Typeset> m_Text;  // the own object's, taken at the start
  float fontSizeEnter = 0;              // points, while hovered
  float fontSizeExit = 0;               // points, otherwise
  std::string hover;                    // posted on entering and on leaving
  bool hOver = false;                   // the pointer is over the object

  void Start() override;
  void OnMouseOver() override;
  void OnMouseExit() override;
  void OnDisable() override;

 private:
  void SetSize(float size);
};

}  // namespace game
