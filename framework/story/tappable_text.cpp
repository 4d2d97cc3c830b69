/*
 * Turns a press and a release on one collider into a single call of the derived class's Tapped.
 * The tap event only records the press in isActive and mouseDownPosition; Update polls for the
 * release and decides. Hovering switches the text between two font sizes.
 */
#include "framework/story/tappable_text.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/text/typeset.h"
#include "framework/input/controll.h"
#include "framework/input/own_tap.h"

namespace game {

using namespace engine;

void TappableText::OnEnable() {
  GameObject* textObject = colObj.get();
  m_Text = textObject ? textObject->GetComponent<Typeset>() : nullptr;
  if (!m_Text) Debug::LogWarning("{0} on {1}: no text to show", TypeName(), gameObject()->name());
  // Needs m_Text from above. It also resets the size of a text that was disabled while hovered.
  SetSize(fontSizeExit);
  col = GetComponent<Collider>();
  if (!col)
    Debug::LogWarning("{0} on {1}: no collider; it can't be tapped", TypeName(),
                      gameObject()->name());
  Controll::onTappedCollider.Add(
      this, [this](Collider* c, bool tapStart) { Controll_onTappedCollider(c, tapStart); });
}

void TappableText::OnDisable() { Controll::onTappedCollider.Remove(this); }

void TappableText::Controll_onTappedCollider(Collider* collider, bool tapStart) {
  // A press on another collider reaches this too, so the own collider is passed along to compare.
  OwnTap::Press(collider, tapStart, col.get(), isActive, mouseDownPosition);
}

void TappableText::Update() {
  if (OwnTap::Released(isActive, mouseDownPosition, kTapSlop)) Tapped();
}

void TappableText::OnMouseOver() { SetSize(fontSizeEnter); }
void TappableText::OnMouseExit() { SetSize(fontSizeExit); }

void TappableText::SetSize(float size) {
  // Called every frame the pointer is over the text: only a change relays it out.
  Typeset* text = m_Text.get();
  // An exact comparison is enough, because the size set is one of two stored values and not a
  // computed one.
  if (text && text->fontSize() != size) text->SetFontSize(size);
}

}  // namespace game
