/*
 * Runs the settings menu around one shared flag, AreVisible. A press or the back key changes the
 * flag, MenuToggle then starts the slide or the fade, and the callback ShowHideMenu applies the
 * flag to the menu object. Presses enter through Interaction, while Update drives hovering, the
 * gear and the back key. Awake has to run before OnEnable, which uses the gear collider found
 * there. The fade routines count their runs, so that a newer run ends an older one at its next
 * step.
 */
#include "interface/settings.h"

#include <utility>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen/screen.h"
#include "engine/text/font_asset.h"
#include "engine/text/typeset.h"
#include "framework/core/game_manager.h"
#include "framework/input/controll.h"
#include "framework/scenes/scene_loading.h"
#include "framework/sound/audio_manager.h"
#include "interface/experience_anim.h"
#include "interface/how_to.h"
#include "interface/language_screen.h"
#include "interface/text_anim/chapter_text_anim.h"
#include "interface/volume_slider.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCastLength = 10000;
constexpr float kMenuZ = 24;  // the menu and the gear sit this far in front of the camera
constexpr float kGearAlpha = 0.65f;
constexpr const char* kTitleScene = "TitleScreen_New";

Collider* MenuHit() {
  const int layer = LayerMask::NameToLayer("Menu");
  // A negative index means there is no such layer, and no mask can be made from it.
  if (layer < 0) return nullptr;
  RaycastHit hit;
  if (!Physics::Raycast(Settings::TapRay(), hit, kCastLength, LayerMask::MaskOf(layer)))
    return nullptr;
  return hit.collider;
}

// The hit is tested first, so an unset button never matches a press that hit nothing.
bool Is(Collider* hit, const Ref<Collider>& button) { return hit && hit == button.get(); }

void Show(const Ref<Collider>& button, bool shown) {
  if (Collider* c = button.get()) c->gameObject()->SetActive(shown);
}

void Place(const Ref<Collider>& button, float y) {
  if (Collider* c = button.get()) c->transform()->SetLocalPosition({0, y, 0});
}

void SetAlpha(SpriteRenderer* sr, Color c, float alpha) {
  if (!sr) return;
  c.a = alpha;
  sr->color = c;
}

}  // namespace

bool Settings::Interaction() {
  Settings* self = Inst.get();
  if (!self || !self->isActiveAndEnabled()) return false;
  if (Input::GetMouseButtonDown(0)) {
    if (Collider* hit = MenuHit()) self->OnTappedCollider(hit);
  }
  // Read after the press was handled: the press that opens the menu already returns true, and the
  // one that closes it returns false.
  return AreVisible;
}

void Settings::HideSettings() {
  if (Settings* self = Inst.get()) {
    if (GameObject* m = self->menu.get()) m->SetActive(false);
  }
  AreVisible = false;
}

void Settings::SetSpeechBubbleText(std::string text, std::shared_ptr<FontAsset> font) {
  Settings* self = Inst.get();
  if (!self) return;
  // Looked up here as well as in OnEnable, because the text may be set before OnEnable has run.
  if (!self->speechBubbleText) {
    if (GameObject* bubble = self->speechBubble.get())
      self->speechBubbleText = bubble->GetComponentInChildren<Typeset>(true);
  }
  Typeset* t = self->speechBubbleText.get();
  if (!t) return;
  if (font) t->SetFont(std::move(font));
  t->SetText(text);
}

Ray Settings::TapRay() {
  Settings* self = Inst.get();
  Camera* cam = self ? self->settingsCam.get() : nullptr;
  if (!cam) return Ray(Vector3(0, 0, 0), Vector3(0, 0, 1));
  return cam->ScreenPointToRay(Input::mousePosition());
}

bool Settings::GearWorks() { return !Controll::IsBlocked() && !ChapterTextAnim::Animating; }

void Settings::HoverReaction() {
  auto rest = [](GameObject* go, float scale) {
    if (go) go->transform()->SetLocalScale(Vector3(1, 1, 1) * scale);
  };
  Collider* hit = MenuHit();
  GameObject* old = hoverObject.get();
  if (hit) {
    GameObject* now = hit->gameObject();
    if (now == old) return;
    // A button whose click pulse runs is left alone here, as ClickAnim writes its scale on every
    // step and settles it at the end.
    if (old && old != clickObject.get()) rest(old, 1);
    hoverObject = now;
    if (now != clickObject.get()) rest(now, kHoverScale);
    return;
  }
  if (old && (old != clickObject.get() || !old->activeInHierarchy())) rest(old, 1);
  hoverObject = nullptr;
}

void Settings::Awake() {
  Inst = this;
  if (GameObject* m = menu.get()) m->SetActive(false);
  if (SpriteRenderer* f = fade.get()) {
    // Keeps the backdrop's colour; the fades replace only its alpha.
    fadeColor = f->color;
    f->gameObject()->SetActive(false);
  }
  AreVisible = false;
  if (Collider* c = how.get()) {
    // The height of this one button becomes the row pitch of the whole menu. Without a box
    // collider it stays 0 and all rows land at y 0.
    if (auto* box = dynamic_cast<BoxCollider*>(c)) buttonHeight = box->size.y;
  }
  if (SpriteRenderer* g = gear.get()) gearCollider = g->GetComponent<Collider>();
  volumeSlider = GetComponent<VolumeSlider>();
}

void Settings::OnEnable() {
  Camera* cam = settingsCam.get();
  const float W = static_cast<float>(Screen::width());
  const float H = static_cast<float>(Screen::height());
  // A screen point as the parent-space origin of the menu camera's ray through it.
  auto parentPoint = [&](Transform* parent, float x, float y) {
    Vector3 p = cam ? cam->ScreenPointToRay(Vector3(x, y, 0)).origin : Vector3(0, 0, 0);
    return parent ? parent->InverseTransformPoint(p) : p;
  };
  if (GameObject* m = menu.get()) {
    Transform* t = m->transform();
    const Vector3 edge = parentPoint(t->parent(), W, H / 2);
    t->SetLocalPosition(Vector3(edge.x, 0, kMenuZ) + Vector3(xOffset, 0, 0));
  }
  Vector3 gearPos;
  if (SpriteRenderer* g = gear.get()) {
    Transform* t = g->transform();
    Vector3 corner = parentPoint(t->parent(), 0, H);
    corner.z = kMenuZ;
    // Inset to the right and downwards: a corner at (-8, 4.5) with an offset of 1 puts the gear at
    // (-7, 3.5).
    gearPos = corner + Vector3(gearOffset, -gearOffset, 0);
    t->SetLocalPosition(gearPos);
    g->SetEnabled(false);
  }
  showingGear = false;
  if (Collider* c = gearCollider.get()) c->SetEnabled(false);
  canShowGear = true;

  Scene* active = SceneManager::GetActiveScene();
  // Has to be set before the bubble and the back button below, which are shown on the title only.
  IsMain = active && active->name() == kTitleScene;

  if (GameObject* bubble = speechBubble.get()) {
    bubble->transform()->SetLocalPosition(gearPos + Vector3(speechBubbleOffset, 0, 0));
    speechBubbleCollider = bubble->GetComponentInChildren<Collider>(true);
    speechBubbleText = bubble->GetComponentInChildren<Typeset>(true);
    speechBubbleSR = bubble->GetComponentInChildren<SpriteRenderer>(true);
    bubble->SetActive(IsMain);
  }
  Show(mainMenuBackButton, IsMain);
}

void Settings::OnDisable() {
  hoverObject = nullptr;
  clickObject = nullptr;
}

void Settings::OnDestroy() {
  // What the menu left open must not outlive it: the next scene starts with no menu
  // until its own wakes, and with game input running.
  if (Inst.get() == this) {
    Inst = nullptr;
    AreVisible = false;
  }
}

void Settings::Update() {
  if (!GameManager::IsHandheldPlatform()) HoverReaction();
  GearStep();
  BackKey();
}

void Settings::OnTappedCollider(Collider* collider) {
  if (!collider) return;
  // The slider gets the press first; a press on its handle starts no click pulse and reaches no
  // button.
  if (VolumeSlider* slider = volumeSlider.get(); slider && slider->TappedHandle(collider)) return;
  StartRoutine(ClickAnim(collider->gameObject()));

  if (Is(collider, speechBubbleCollider)) {
    LanguageScreen::GoToLanguageScreen();
  } else if (Is(collider, gearCollider)) {
    // Handled before the visibility check below, since the gear must also work while the menu is
    // closed.
    AreVisible = !AreVisible;
    MenuToggle();
  }
  if (!AreVisible) return;

  if (Is(collider, returnToGame) || Is(collider, closeSettings) ||
      (IsMain && Is(collider, mainMenuBackButton))) {
    if (GameObject* m = menu.get()) m->SetActive(false);
    AreVisible = false;
    MenuToggle();
  } else if (Is(collider, how)) {
    // The menu makes way for the how-to without a slide or fade. The callback brings it back the
    // same way, on the main panel.
    AreVisible = false;
    ShowHideMenu();
    Ref<Settings> self(this);
    HowTo::Show(
        [self] {
          AreVisible = true;
          if (Settings* s = self.get()) s->ShowHideMenu();
        },
        IsMain, true);
  } else if (Is(collider, volume)) {
    ShowVolumePanel();
  } else if (Is(collider, volumeReturn)) {
    ShowMainPanel();
  } else if (Is(collider, exitGame)) {
    Application::Quit();
  } else if (Is(collider, backToMenu)) {
    StartRoutine(LoadLevel());
  }
}

void Settings::MenuToggle() {
  Ref<Settings> self(this);
  // The callback reads AreVisible when it runs, not when it is made, so a toggle made in between
  // decides what is shown.
  Callback showHide = [self] {
    if (Settings* s = self.get()) s->ShowHideMenu();
  };
  if (IsMain) {
    StartRoutine(ExperienceAnim::SettingsAnim(AreVisible, std::move(showHide), false));
  } else {
    StartRoutine(FadeAnim(std::move(showHide)));
  }
}

void Settings::ShowHideMenu() {
  if (GameObject* m = menu.get()) m->SetActive(AreVisible);
  if (AreVisible) {
    ShowMainPanel();
  } else {
    // Dates the gear's showing back by the full delay, so it need not wait again: closing at 100 s
    // stores 95, and the next frame is already past the 5 s limit.
    showGearTime = Time::realtimeSinceStartup() - kGearHideDelay;
  }
}

void Settings::PanelActive(GameObject* panel) {
  // At most the given panel stays active; null hides both.
  if (GameObject* p = mainPanel.get()) p->SetActive(p == panel);
  if (GameObject* p = volumePanel.get()) p->SetActive(p == panel);
}

void Settings::ShowMainPanel() {
  const float h = buttonHeight;
  PanelActive(mainPanel.get());
  const bool desktop = !GameManager::IsMobilePlatform();
  Show(volume, true);
  Show(exitGame, IsMain && desktop);
  Show(closeSettings, IsMain);
  Show(returnToGame, !IsMain);
  Show(backToMenu, !IsMain);
  if (IsMain) {
    const float n = GameManager::IsHandheldPlatform() ? 2.0f : 3.0f;
    // Rows go down from the top by one button height. With h = 2 the desktop title gets 4, 2, 0
    // and -2, and a handheld, without the exit row, gets 3, 1 and -1.
    const float top = (h + n * h) / 2;
    Place(closeSettings, top);
    Place(how, top - h);
    Place(volume, top - 2 * h);
    if (desktop) Place(exitGame, top - 3 * h);
  } else {
    const float top = (h + 3 * h) / 2;
    Place(returnToGame, top);
    Place(how, top - h);
    Place(volume, top - 2 * h);
    Place(backToMenu, top - 3 * h);
  }
}

void Settings::ShowVolumePanel() {
  PanelActive(volumePanel.get());
  if (VolumeSlider* slider = volumeSlider.get()) slider->Show(buttonHeight);
}

void Settings::GearStep() {
  const float now = Time::realtimeSinceStartup();
  if (!showingGear && canShowGear && IsMain && MainGear && !HowTo::IsActive) {
    const Vector3 p = Input::mousePosition();
    // Holding the button in the top-left corner calls the gear: on a 1920 x 1080 screen that is y
    // above 972 and x up to about 633.
    const bool corner = Input::GetMouseButton(0) &&
                        p.y / static_cast<float>(Screen::height()) > 0.9f &&
                        p.x / static_cast<float>(Screen::width()) <= 0.33f;
    if (!ExperienceAnim::AnimatedOut || AreVisible || corner) {
      StartRoutine(ShowGear(true));
      showGearTime = now;
    }
  }
  if (showingGear) {
    if (SpriteRenderer* g = gear.get()) {
      g->transform()->SetLocalRotation(Quaternion::identity);
      if (!gearSprites.empty()) g->sprite = gearSprites[0];
    }
    if (Collider* c = gearCollider.get()) c->SetEnabled(true);
    if (Collider* c = speechBubbleCollider.get()) c->SetEnabled(GearWorks());
    if (ExperienceAnim::AnimatedOut && !AreVisible && now - showGearTime > kGearHideDelay) {
      StartRoutine(ShowGear(false));
      // A hidden gear stays away until a button release, so a press still held in the corner
      // cannot bring it straight back.
      canShowGear = false;
    }
  }
  if (!canShowGear && Input::GetMouseButtonUp(0)) canShowGear = true;
}

void Settings::BackKey() {
  if (!Input::GetKeyDown(KeyCode::Escape) || Controll::IsBlocked()) return;
  if (IsMain && ExperienceAnim::AnimatedOut) return;
  // On a handheld title the key sends the application to the background instead of toggling the
  // menu.
  if (IsMain && GameManager::IsHandheldPlatform()) {
    Application::MoveTaskToBack();
    return;
  }
  AreVisible = !AreVisible;
  MenuToggle();
}

Routine Settings::FadeAnim(Callback callBack) {
  const std::uint32_t call = ++fadeCalls;
  // The direction is fixed at the start, because AreVisible may change while the fade waits.
  const bool opening = AreVisible;
  // Closing hides the menu first and then clears the backdrop; opening shows the menu only once
  // the backdrop is full.
  if (!opening && callBack) callBack();
  SpriteRenderer* f = fade.get();
  // Starts from the present alpha, so a fade reversed halfway does not jump.
  const float start = f ? f->color.a : 0.0f;
  const float end = opening ? 1.0f : 0.0f;
  if (f) f->gameObject()->SetActive(true);
  float t = 0;
  for (;;) {
    t += Time::deltaTime() * 3;
    SetAlpha(fade.get(), fadeColor, Mathf::SmoothStep(start, end, t));
    // Tested after the alpha is written, so the last step still sets the end value.
    if (t >= 1) break;
    co_await NextFrame();
    // A newer fade took over: it owns the backdrop and the callback from here.
    if (call != fadeCalls) co_return;
  }
  if (opening) {
    if (callBack) callBack();
  } else if (SpriteRenderer* done = fade.get()) {
    done->gameObject()->SetActive(false);
  }
}

Routine Settings::ShowGear(bool fadeIn) {
  const std::uint32_t call = ++gearCalls;
  // Set when the fade begins, not when it ends, so GearStep does not start another fade on each
  // frame.
  showingGear = fadeIn;
  const float from = fadeIn ? 0.0f : kGearAlpha;
  const float to = fadeIn ? kGearAlpha : 0.0f;
  SpriteRenderer* g = gear.get();
  if (g) g->SetEnabled(true);
  const Color c = g ? g->color : Color::white;
  if (!fadeIn) {
    // Switched off as the fade-out begins, so a half-faded gear or bubble takes no press.
    if (Collider* col = gearCollider.get()) col->SetEnabled(false);
    if (Collider* col = speechBubbleCollider.get()) col->SetEnabled(false);
  }
  float t = 0;
  for (;;) {
    t += Time::deltaTime() * 3;
    const float a = Mathf::SmoothStep(from, to, t);
    SetAlpha(gear.get(), c, a);
    SetAlpha(speechBubbleSR.get(), c, a);
    if (Typeset* text = speechBubbleText.get()) {
      Color tc = c;
      tc.a = a;
      text->SetColor(tc);
    }
    if (t >= 1) break;
    co_await NextFrame();
    if (call != gearCalls) co_return;
  }
  if (!fadeIn) {
    // Reached only by a run that was not replaced, so an old fade-out cannot hide a gear that is
    // being shown again.
    if (SpriteRenderer* done = gear.get()) done->SetEnabled(false);
  }
}

// Takes the reference by value, so the routine has its own copy across its waits.
Routine Settings::ClickAnim(Ref<GameObject> clickedObject) {
  clickObject = clickedObject;
  auto hovered = [&] { return clickedObject.get() == hoverObject.get(); };
  const float m = hovered() ? kHoverScale : 1.0f;
  float t = 0;
  for (;;) {
    GameObject* go = clickedObject.get();
    if (!go || !go->activeInHierarchy()) break;
    t += Time::deltaTime() * 4;
    // One swell and return in a quarter of a second: the factor is 1 at t = 0, 1.15 at t = 0.5 and
    // 1 again at t = 1. On a hovered button m raises the peak to about 1.32.
    const float s = Mathf::SmoothStep(1, kHoverScale, Mathf::PingPong(2 * t, 1)) * m;
    go->transform()->SetLocalScale(Vector3(s, s, s));
    if (t >= 1) break;
    co_await NextFrame();
  }
  if (GameObject* go = clickedObject.get()) {
    // Also reached when the object was hidden mid-pulse, so it does not come back at an odd size.
    // Hovering is asked again, as the pointer may have moved.
    const float s = hovered() ? kHoverScale : 1.0f;
    go->transform()->SetLocalScale(Vector3(s, s, s));
  }
  // A later click on another object has replaced the entry, which must then stay.
  if (clickObject.get() == clickedObject.get()) clickObject = nullptr;
}

Routine Settings::LoadLevel() {
  // The sound event is posted on the menu object before the scene load is requested.
  if (GameObject* m = menu.get()) AudioManager::Instance()->TriggerEvent("stop_all", m);
  SceneLoading::Load(kTitleScene);
  co_return;
}

}  // namespace game
