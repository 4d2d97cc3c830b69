/*
 * Keeps one copy of a template and answers the display's questions about it. CreateInstance makes
 * the copy and looks up its IUiItemAnim; the visibility, click and readiness calls then go to that
 * animation, with fixed answers when there is none. GetSize reads the tap area from a child of the
 * copy, so it is zero until a copy exists.
 */
#include "interface/complex_ui_item.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

using namespace engine;

void UIItemDisplay::Complex_UIItem::CreateInstance(Transform* parent) {
  GameObject* copy = nullptr;
  if (GameObject* original = prefab.get()) {
    copy = Instantiate(original, parent, false);
  } else if (!templateName.empty()) {
    copy = Instantiate(templateName, parent);
  }
  if (!copy) {
    saidNoTemplate_.Warn("UIItemDisplay.Complex_UIItem '{0}': no template to show; nothing shows",
                         gameObject()->name());
    return;
  }
  instance = copy;
  anim = copy->GetComponentInChildren<IUiItemAnim>(true);
  SetActive(false);
}

void UIItemDisplay::Complex_UIItem::SetActive(bool active) {
  // A copy that its scene's unload is taking down is left alone.
  if (GameObject* go = instance.get(); go && !go->isDestroyPending()) go->SetActive(active);
  // Runs on a hide with or without a copy, so hideThis is also at full visibility after
  // CreateInstance's own SetActive(false).
  if (!active) hideThis.SetVisibility(1);
}

void UIItemDisplay::Complex_UIItem::SetVisibility(float vis) {
  if (IUiItemAnim* a = anim.get()) a->SetVisibility(vis);
  FadeWorldObjects(vis);
}

bool UIItemDisplay::Complex_UIItem::ClickedCanFade() {
  IUiItemAnim* a = anim.get();
  return a ? a->ClickedCanFade() : true;
}

bool UIItemDisplay::Complex_UIItem::NotClickedCanFade() {
  IUiItemAnim* a = anim.get();
  return a ? a->NotClickedCanFade() : false;
}

bool UIItemDisplay::Complex_UIItem::ReadyToClickAway() const {
  IUiItemAnim* a = anim.get();
  return a ? a->AnimationDone() : true;
}

Vector2 UIItemDisplay::Complex_UIItem::GetSize() const {
  GameObject* go = instance.get();
  if (!go) return Vector2(0, 0);
  Transform* t = go->transform();
  Transform* info = nullptr;
  for (int i = 0; i < t->childCount(); ++i) {
    if (t->GetChild(i)->gameObject()->name() == "ScaleInfo") {
      info = t->GetChild(i);
      break;
    }
  }
  // Without a child of that name the first one serves, so child order matters in such a template.
  if (!info && t->childCount() > 0) info = t->GetChild(0);
  if (!info) {
    saidNoScaleInfo_.Warn(
        "UIItemDisplay.Complex_UIItem '{0}': the template has no child \"ScaleInfo\"; the item "
        "has no tap area",
        gameObject()->name());
    return Vector2(0, 0);
  }
  // Only the local x and y count: a scale of (3, 2, 1) gives a 3 by 2 area, whatever the parents'
  // scale.
  Vector3 s = info->localScale();
  return Vector2(s.x, s.y);
}

}  // namespace game
