/*
 * Shows one item at a time over the room, with a single coroutine, Fade, driving its pose, its
 * visibility and the dimming of the background. Show stores the item and its callbacks and starts
 * Fade(true); closing goes through Close to Fade(false). Tap and swipe handlers ask the item
 * first, while the scroll wheel closes without asking. IsAnimating keeps closing out while a fade
 * runs, and callCounter tells a suspended fade that it has been overtaken. Disabling the display
 * or changing rooms skips the fade and resets everything through HideNow, which runs neither
 * callback.
 */
#include "interface/ui_item_display.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/controll.h"
#include "framework/input/ui_manager.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "interface/complex_ui_item.h"
#include "interface/non_drawing_graphic.h"
#include "interface/ui_item.h"
#include "interface/ui_item_display_item.h"

namespace game {

using namespace engine;

namespace {

// An object that a scene unload is taking down is left as it is.
void SetObjectActive(GameObject* go, bool active) {
  if (go && !go->isDestroyPending()) go->SetActive(active);
}

// Refuses what has nothing to show; says why, naming the item.
bool CanShow(UIItem* it) {
  if (auto* sprite = dynamic_cast<UIItemDisplay::Item*>(it)) {
    if (sprite->sprite) return true;
    Debug::LogWarning("UIItemDisplay: item '{0}' has no sprite; not shown",
                      it->gameObject()->name());
    return false;
  }
  if (auto* complex = dynamic_cast<UIItemDisplay::Complex_UIItem*>(it)) {
    // Any one of the three is enough: an instance made earlier, a prefab or a template name.
    if (complex->instance || complex->prefab || !complex->templateName.empty()) return true;
    Debug::LogWarning("UIItemDisplay: item '{0}' has no template; not shown",
                      it->gameObject()->name());
    return false;
  }
  Debug::LogWarning("UIItemDisplay: item '{0}' is of no known kind; not shown",
                    it->gameObject()->name());
  return false;
}

}  // namespace

// A refused call drops both callbacks without running them.
void UIItemDisplay::Show(UIItem* it, std::function<void()> after, std::function<void()> pre) {
  if (!it) {
    Debug::LogWarning("UIItemDisplay.Show: no item given; nothing shows");
    return;
  }
  UIItemDisplay* d = Inst();
  // A switched-off display hears no closing trigger: what it showed would stay for good.
  if (!d || !d->isActiveAndEnabled()) {
    Debug::LogWarning("UIItemDisplay.Show: the scene has no item display; '{0}' is not shown",
                      it->gameObject()->name());
    return;
  }
  if (!CanShow(it)) return;
  auto* sprite = dynamic_cast<Item*>(it);
  // The cast holds because CanShow has let only the two known kinds through.
  auto* complex = sprite ? nullptr : static_cast<Complex_UIItem*>(it);
  if (complex && !complex->instance) {
    RectTransform* holder = d->animObject.get();
    // Made under the animated holder, where there is one, so that it moves with the pose that Fade
    // sets.
    complex->CreateInstance(holder ? holder->transform() : d->transform());
    // A template that makes nothing has been named by CreateInstance.
    if (!complex->instance) return;
  }

  // The refusals all lie above, so a failed call leaves the current item and its callbacks
  // untouched. The previous item must be read before item is overwritten, or the swap below could
  // not hide it.
  UIItem* previous = item.get();
  afterFadeCall = std::move(after);
  preFadeCall = std::move(pre);
  item = it;
  ShowingSpriteItem = sprite != nullptr;
  if (sprite) {
    sprite->SetImage(d->image.get());
  } else {
    complexItem = complex;
  }
  // The tap area takes the item's size, since OnUITap tests presses against it.
  if (NonDrawingGraphic* b = d->button.get()) {
    Vector2 size = it->GetSize();
    RectTransform* rt = b->rectTransform();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
  }
  // Only the stored item may be on screen: a new one asked for while another shows takes
  // its place, and a running fade carries on with it.
  if (IsVisible && previous && previous != it) {
    previous->SetActive(false);
    it->SetActive(true);
  }
  if (!IsAnimating) d->StartRoutine(d->Fade(true));
}

void UIItemDisplay::ScrollWheelAction(float /*movement*/) {
  if (UIItemDisplay* d = Inst()) d->Close();
}

bool UIItemDisplay::AllowsSwiping() {
  if (!IsVisible) return true;
  UIItem* it = item.get();
  return !it || it->ReadyToClickAway();
}

// 1 with nothing shown, 0.675 at half visibility and 0.35 with the item fully shown.
float UIItemDisplay::VignetteFactor() { return IsVisible ? 1.0f - 0.65f * itemVisibility : 1.0f; }

Routine UIItemDisplay::Fade(bool fadeIn) {
  if (!fadeIn) AudioManager::Instance()->TriggerEvent("gen_put_back", gameObject());
  IsAnimating = true;
  // Each fade remembers its own number; once callCounter moves on, the loop below ends and the
  // closing steps are skipped.
  const int run = ++callCounter;
  SetButtonTaps(false);
  float lerp = 0;
  UIItem::ItemPose start;
  if (!fadeIn) {
    // A copy: the call may ask for another item, which replaces the stored one.
    if (std::function<void()> call = preFadeCall) call();
    // Putting away starts from wherever the holder stands now, so it does not jump even if the
    // pose differs from InPose.
    if (RectTransform* holder = animObject.get()) {
      start.pos = holder->anchoredPosition();
      start.rot = holder->transform()->localEulerAngles().z;
      start.scale = holder->transform()->localScale().x;
    }
  } else {
    // Set at the start of the fade in but cleared only at the end of the fade out, so it covers
    // both fades and the time between.
    IsVisible = true;
    UIItem* it = item.get();
    if (it) it->SetActive(true);
    SetObjectActive(bg.get(), true);
    if (it && !it->soundID.empty())
      AudioManager::Instance()->TriggerEvent(it->soundID, gameObject());
  }

  while (lerp < 1.0f && run == callCounter) {
    // Fading in takes half a second and fading out a quarter. The last step may overshoot 1 and
    // relies on SmoothStep clamping, so that the end pose is met exactly.
    lerp += (fadeIn ? 2.0f : 4.0f) * Time::deltaTime();
    const float a = Mathf::SmoothStep(0.0f, 1.0f, lerp);
    // Read again in each frame, because Show may replace the item while the fade is waiting.
    UIItem* it = item.get();
    if (RectTransform* holder = animObject.get(); holder && it) {
      const UIItem::ItemPose& from = fadeIn ? it->OutPose : start;
      const UIItem::ItemPose& to = fadeIn ? it->InPose : it->OutPose;
      holder->SetAnchoredPosition(Vector2::Lerp(from.pos, to.pos, a));
      // Angles read back from a transform run from 0 to 360, so -10 comes back as 350. LerpAngle
      // takes the short way, 20 degrees from 350 to 10, where a plain Lerp would swing through
      // 340.
      holder->transform()->SetLocalEulerAngles(
          Vector3(0, 0, Mathf::LerpAngle(from.rot, to.rot, a)));
      const float s = Mathf::Lerp(from.scale, to.scale, a);
      holder->transform()->SetLocalScale(Vector3(s, s, s));
    }
    itemVisibility = fadeIn ? a : 1.0f - a;
    if (it) it->SetVisibility(itemVisibility);
    // Fully shown, the tint is 30% of the way to black, a grey of 0.7.
    if (bgMat)
      bgMat->SetColor(GradientColor,
                      Color::Lerp(Color::white, Color::black, itemVisibility * 0.3f));
    co_await NextFrame();
  }

  // A newer fade, a change of room or the display going away has taken over.
  if (run != callCounter) co_return;
  if (fadeIn) {
    SetButtonTaps(true);
  } else {
    SetButtonTaps(false);
    if (UIItem* it = item.get()) it->SetActive(false);
    SetObjectActive(bg.get(), false);
    IsVisible = false;
  }
  IsAnimating = false;
  // Runs last, after IsAnimating is cleared, so the callback may call Show and have a new fade
  // start at once. The copy keeps the running function alive when Show replaces the stored one.
  if (!fadeIn) {
    if (std::function<void()> call = afterFadeCall) call();
  }
}

void UIItemDisplay::OnEnable() {
  bgMat = nullptr;
  if (GameObject* back = bg.get()) {
    Image* img = back->GetComponent<Image>();
    std::shared_ptr<Material> m = img ? img->material() : nullptr;
    // The default material is every graphic's: dimming it would dim the whole canvas.
    if (m && m != img->defaultMaterial()) {
      bgMat = m;
    } else {
      saidNoBgMaterial_.Warn(
          "UIItemDisplay '{0}': bg '{1}' has no image with a material of its own; the "
          "room does not dim",
          gameObject()->name(), back->name());
    }
    back->SetActive(false);
  } else {
    Warn("bg");
  }
  if (Image* img = image.get()) {
    img->gameObject()->SetActive(false);
  } else {
    Warn("image");
  }
  if (!animObject) Warn("animObject");
  if (!button) Warn("button");
  // Taps on the item area stay off until a fade in has finished.
  SetButtonTaps(false);

  UIManager::onUITap.Add(this, [this](bool down) { OnUITap(down); });
  UIManager::onNoUITap.Add(this, [this](bool down) { OnNoUITap(down); });
  Controll::onSwipeStart.Add(this, [this](Vector2, Vector2) { OnReadyToClickAway(); });
  Controll::onTapUp.Add(this, [this] { OnReadyToClickAway(); });
  RoomManager::onRoomChange.Add(this, [this](Room::Name r) { OnRoomChange(r); });
}

void UIItemDisplay::OnDisable() {
  UIManager::onUITap.Remove(this);
  UIManager::onNoUITap.Remove(this);
  Controll::onSwipeStart.Remove(this);
  Controll::onTapUp.Remove(this);
  RoomManager::onRoomChange.Remove(this);
  // Leaving the room or the scene mid-show must not leave the world without taps, nor the
  // next display unable to fade.
  if (IsVisible || IsAnimating) HideNow();
}

void UIItemDisplay::OnUITap(bool down) {
  if (!down || !IsVisible || IsAnimating) return;
  bool onItem = false;
  // A press counts as on the item if it hits the sized tap area or, for a complex item, its
  // instance; presses on other UI are ignored.
  if (NonDrawingGraphic* b = button.get()) onItem = UIManager::PointAt(b->gameObject());
  if (Complex_UIItem* c = complexItem.get(); !onItem && c)
    onItem = UIManager::PointAt(c->instance.get());
  if (!onItem) return;
  UIItem* it = item.get();
  // With no item left to ask, the display closes instead of staying visible.
  if (!it || it->ClickedCanFade()) Close();
}

void UIItemDisplay::OnNoUITap(bool /*down*/) {
  if (!IsVisible || IsAnimating) return;
  UIItem* it = item.get();
  if (!it || it->NotClickedCanFade()) Close();
}

void UIItemDisplay::OnReadyToClickAway() {
  if (!IsVisible || IsAnimating) return;
  UIItem* it = item.get();
  if (!it || it->ReadyToClickAway()) Close();
}

void UIItemDisplay::OnRoomChange(Room::Name /*room*/) {
  if (IsVisible) HideNow();
}

void UIItemDisplay::Close() {
  // Checked here as well because ScrollWheelAction calls straight in without a test of its own.
  if (!IsVisible || IsAnimating) return;
  StartRoutine(Fade(false));
}

void UIItemDisplay::HideNow() {
  // A fade waiting for its next frame sees the new number and returns without touching the state
  // reset below.
  ++callCounter;
  IsVisible = false;
  IsAnimating = false;
  itemVisibility = 0;
  if (Image* img = image.get()) SetObjectActive(img->gameObject(), false);
  SetObjectActive(bg.get(), false);
  if (UIItem* it = item.get(); it && !it->gameObject()->isDestroyPending()) it->SetActive(false);
  SetButtonTaps(false);
  // The material keeps its colour after the background is hidden, so a fade cut off midway would
  // leave it dimmed.
  if (bgMat) bgMat->SetColor(GradientColor, Color::white);
}

void UIItemDisplay::SetButtonTaps(bool on) {
  if (NonDrawingGraphic* b = button.get()) b->raycastTarget = on;
}

void UIItemDisplay::Warn(const char* what) {
  Debug::LogWarning("UIItemDisplay '{0}': no {1} set", gameObject()->name(), what);
}

}  // namespace game
