#include "interface/mouse_hover.h"

#include "engine/core/game_object.h"
#include "engine/text/typeset.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void MouseHover::Start() {
  m_Text = GetComponent<Typeset>();
  SetSize(fontSizeExit);
}

void MouseHover::SetSize(float size) {
  if (Typeset* t = m_Text.get()) t->SetFontSize(size);
}

void MouseHover::OnMouseOver() {
  if (hOver) return;
  SetSize(fontSizeEnter);
  AudioManager::Instance()->TriggerEvent(hover, gameObject());
  hOver = true;
}

void MouseHover::OnMouseExit() {
  if (!hOver) return;
  SetSize(fontSizeExit);
  AudioManager::Instance()->TriggerEvent(hover, gameObject());
  hOver = false;
}

void MouseHover::OnDisable() {
  // Hidden while hovered: no exit comes, so the text would stay large when shown again.
  if (!hOver) return;
  SetSize(fontSizeExit);
  hOver = false;
}

}  // namespace game
