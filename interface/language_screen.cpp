/*
 * Lets the player pick a language from a grid cloned from one template button. Start builds the
 * static button list; GoToLanguageScreen flips showL and hands a slide and a callback to
 * ExperienceAnim. While showL is set, Update casts a ray from the mouse: a press goes to
 * GotClicked, which stores the language, refreshes the texts and starts the pulse, and DelayedBack
 * then closes the screen. The closing callback reads showL when it runs, so the flag must be set
 * before the slide starts.
 */
#include "interface/language_screen.h"

#include <string>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/font_asset.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "framework/sound/audio_manager.h"
#include "interface/experience_anim.h"
#include "interface/settings.h"
#include "interface/text/language_pack.h"
#include "interface/text/language_set.h"
#include "interface/text/xml_text.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCastLength = 10000;
constexpr float kCloseDelay = 0.3f;  // seconds between a choice and the slide back

// Returns the collider on the "Default" layer under the mouse, or null when there is no camera, no
// such layer or no hit.
Collider* ButtonHit(Camera* cam) {
  const int layer = LayerMask::NameToLayer("Default");
  if (!cam || layer < 0) return nullptr;
  RaycastHit hit;
  if (!Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit, kCastLength,
                        LayerMask::MaskOf(layer)))
    return nullptr;
  return hit.collider;
}

// The glow is dimmed by its grey level while alpha stays 1, so 0 is black rather than transparent.
void SetGlow(SpriteRenderer* glow, float v) {
  if (glow) glow->color = Color(v, v, v, 1);
}

}  // namespace

bool LanguageScreen::Button::GotClicked(Collider* hitCollider) {
  if (!hitCollider || hitCollider != collider.get()) return false;
  // The language must be stored before the texts refresh, as they fetch their lines in the
  // language that is set.
  LanguageSet::SetLanguage(language);
  RefreshTexts();
  if (GameObject* emitter = gO.get())
    AudioManager::Instance()->TriggerEvent("intr_press_iso", emitter);
  if (LanguageScreen* screen = lS.get()) screen->StartRoutine(ClickAnim());
  return true;
}

void LanguageScreen::Button::HoverUpdate(Collider* hitCollider, Language currentLanguage) {
  Collider* own = collider.get();
  if (!animating && own) {
    const float s = hitCollider == own ? kHoverScale : 1.0f;
    own->transform()->SetLocalScale(Vector3(s, s, s));
  }
  SpriteRenderer* g = glow.get();
  if (!g) return;
  const float target = language == currentLanguage ? kCurrentGlow : 0.0f;
  // The glow comes up ten times as fast as it fades: at 60 frames a second a rate of 20 closes a
  // third of the remaining gap per frame, a rate of 2 a thirtieth.
  const float rate = target == 0 ? 2.0f : 20.0f;
  SetGlow(g, Mathf::Lerp(g->color.r, target, rate * Time::deltaTime()));
}

// Sets the glow without easing, so the screen opens with the current language already lit.
void LanguageScreen::Button::PrepareGlow() {
  SetGlow(glow.get(), language == LanguageSet::GetLanguage() ? kCurrentGlow : 0.0f);
}

Routine LanguageScreen::Button::ClickAnim() {
  // The record lives in the static list, which a later screen may rebuild: hold the
  // object, never the record, across frames.
  const Ref<Collider> own = collider;
  // Finds the record again by its collider; null after a rebuild means there is no animating flag
  // left to change.
  auto record = [own]() -> Button* {
    for (Button& b : buttons) {
      if (b.collider.get() == own.get()) return &b;
    }
    return nullptr;
  };
  if (Button* b = record()) b->animating = true;
  Collider* c = own.get();
  // The pulse multiplies the scale found at the click: a hovered button at 1.15 peaks at 1.15 *
  // 1.15, about 1.32.
  const float m = c ? c->transform()->localScale().x : 1.0f;
  float t = 0;
  for (;;) {
    Collider* now = own.get();
    if (!now || !now->gameObject()->activeInHierarchy()) break;
    t += Time::deltaTime() * 4;
    // PingPong(2t, 1) runs 0, 1, 0 for t = 0, 0.5, 1, so the scale swells and returns within one
    // pass of t.
    const float s = Mathf::SmoothStep(1, kHoverScale, Mathf::PingPong(2 * t, 1)) * m;
    now->transform()->SetLocalScale(Vector3(s, s, s));
    if (t >= 1) break;
    co_await NextFrame();
  }
  // The last step can overshoot, e.g. t = 1.05 gives PingPong 0.1, so the scale is put back
  // exactly. A pulse broken off by a hidden button also ends here.
  if (Collider* now = own.get()) now->transform()->SetLocalScale(Vector3(m, m, m));
  if (Button* b = record()) b->animating = false;
}

void LanguageScreen::GoToLanguageScreen() {
  LanguageScreen* screen = Inst();
  if (!screen) return;
  if (!screen->showL) {
    screen->showL = true;
    screen->canClick = true;
    screen->StartRoutine(ExperienceAnim::LanguageAnim(true, screen->openedCallback, false));
  } else {
    screen->canClick = false;
    screen->showL = false;
    screen->StartRoutine(ExperienceAnim::LanguageAnim(false, screen->closedCallback, false));
  }
}

void LanguageScreen::HideLanguages() {
  LanguageScreen* screen = Inst();
  if (!screen) return;
  screen->showL = false;
  if (GameObject* g = screen->group.get()) g->SetActive(false);
}

void LanguageScreen::Awake() {
  HorvikSingleton<LanguageScreen>::Awake();
  Ref<LanguageScreen> self(this);
  // The callbacks hold a Ref instead of this, because a slide may finish after the screen is gone.
  openedCallback = [self] {
    LanguageScreen* s = self.get();
    if (!s) return;
    for (Button& b : buttons) b.PrepareGlow();
    if (GameObject* g = s->group.get()) g->SetActive(true);
  };
  closedCallback = [self] {
    LanguageScreen* s = self.get();
    if (!s) return;
    // Reads showL instead of hiding outright: a screen reopened during its closing slide stays
    // visible.
    if (GameObject* g = s->group.get()) g->SetActive(s->showL);
  };
}

void LanguageScreen::Start() { Build(); }

void LanguageScreen::Build() {
  // The list is static and may still hold the buttons of an earlier screen.
  buttons.clear();
  const LanguagePack& pack = LanguageSet::pack();
  GameObject* dummy = languageButtonDummy.get();
  GameObject* holder = group.get();
  if (dummy && holder) {
    Vector2 cell(1, 1);
    if (auto* rt = dummy->GetComponent<RectTransform>())
      cell = Vector2(rt->rect().width, rt->rect().height);
    const float w = cell.x, h = cell.y;
    // At least one column, so that a row length of 0 or less still places buttons.
    const int n = std::max(pack.rowLength, 1);
    const int r = pack.RowCount();
    std::size_t next = 0;
    for (int d = 0; d < r; ++d) {
      // The second test ends a partly filled last row, whose buttons stay at the left.
      for (int k = 0; k < n && next < pack.languages.size(); ++k, ++next) {
        const Language language = pack.languages[next];
        GameObject* clone = Instantiate(dummy, holder->transform(), false);
        clone->SetActive(true);
        if (Typeset* text = clone->GetComponent<Typeset>()) {
          if (std::shared_ptr<FontAsset> font = GetFont(language)) text->SetFont(font);
          text->SetText(LanguageSet::Name.at(language));
          if (LanguageSet::IsSpecialFontLanguage(language))
            text->SetFontSizeMax(text->fontSizeMax() * 0.6f);
          text->ForceMeshUpdate();
        }
        // Columns are centred on 0 and rows run downwards from half the grid's height: with 3
        // columns of width 4, x is -4, 0, 4; with 2 rows of height 1, y is 1, 0.
        clone->transform()->SetPosition(
            Vector3(w * static_cast<float>(k) - w * static_cast<float>(n - 1) / 2,
                    h * static_cast<float>(r) / 2 - h * static_cast<float>(d), 0));
        Button button;
        button.language = language;
        button.collider = clone->GetComponent<Collider>();
        button.gO = gameObject();
        button.lS = this;
        if (clone->transform()->childCount() > 0) {
          if (auto* glow = clone->transform()->GetChild(0)->GetComponent<SpriteRenderer>()) {
            if (glow->drawMode() == SpriteDrawMode::Simple)
              glow->SetDrawMode(SpriteDrawMode::Sliced);
            glow->SetSize({2, 1.4f});
            glow->transform()->SetLocalScale({9, 6, 1});
            glow->color = Color(0, 0, 0, 1);
            button.glow = glow;
          }
        }
        buttons.push_back(button);
      }
    }
    dummy->SetActive(false);
  }
  if (holder) {
    // Moved after the buttons were placed in world space, so the whole grid travels with its
    // holder.
    holder->transform()->SetLocalPosition({7, -0.8f, 0});
    holder->SetActive(false);
  }
  SetSpeechBubble();
}

void LanguageScreen::Update() {
  if (!showL) return;
  Camera* camera = cam.get();
  if (canClick && Input::GetMouseButtonDown(0)) {
    if (Collider* hit = ButtonHit(camera)) {
      // By index: a choice may start routines, never rebuild the list.
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].GotClicked(hit)) {
          // Runs after GotClicked, because the bubble shows the name of the language just stored.
          SetSpeechBubble();
          StartRoutine(DelayedBack());
        }
      }
    }
  }
  // Read after the press is handled, so the glow heads for a new choice in the same frame.
  const Language current = LanguageSet::GetLanguage();
  if (Collider* hit = ButtonHit(camera)) {
    for (Button& b : buttons) b.HoverUpdate(hit, current);
  }
}

void LanguageScreen::SetSpeechBubble() {
  const Language current = LanguageSet::GetLanguage();
  Settings::SetSpeechBubbleText(std::string(LanguageSet::Name.at(current)), GetFont(current));
}

// May return null when the scene sets no font; Build then keeps the template's own.
std::shared_ptr<FontAsset> LanguageScreen::GetFont(Language language) const {
  switch (language) {
    case Language::Chinese:
      return chineseFont;
    case Language::Japanese:
      return japaneseFont;
    case Language::Korean:
      return koreanFont;
    default:
      return defaultFont;
  }
}

Routine LanguageScreen::DelayedBack() {
  co_await WaitForSeconds(kCloseDelay);
  // Cleared before the slide so that Update stops reacting and closedCallback hides the group.
  showL = false;
  canClick = false;
  StartRoutine(ExperienceAnim::LanguageAnim(false, closedCallback, false));
}

void LanguageScreen::RefreshTexts() {
  for (XmlText* text : FindObjectsOfType<XmlText>()) {
    if (text->isActiveAndEnabled()) text->SetText();
  }
}

}  // namespace game
