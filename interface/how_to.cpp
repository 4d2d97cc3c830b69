/*
 * Runs the how-to pages as one coroutine, ShowHowTo, which fades a page in, waits for a tap, fades
 * it out and goes on to the next. Update turns a pointer press into click_ while canClick_ is set,
 * and the coroutine polls click_ between frames. The static Show stores the caller's callback and
 * starts the sequence on the instance; the callback runs after the last page. OnEnable chooses
 * pictures and texts for the platform and hides the four pages, ready to be shown one at a time.
 */
#include "interface/how_to.h"

#include <utility>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/application.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen/screen.h"
#include "engine/text/typeset.h"
#include "framework/core/game_manager.h"
#include "interface/experience_anim.h"
#include "interface/text/xml_text.h"

namespace game {

using namespace engine;

namespace {

void SetActive(const Ref<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}

float AlphaOf(const Ref<SpriteRenderer>& sr) { return sr ? sr.get()->color.a : 0.0f; }

}  // namespace

void HowTo::Show(std::function<void()> callBack, bool isMain, bool center) {
  // A refused caller's callback is dropped, neither stored nor run.
  if (IsActive) {
    Debug::LogWarning("HowTo: the pages already show; a second Show is refused");
    return;
  }
  HowTo* pages = Inst();
  if (!pages) {
    // Nothing to show: hand the caller its menu back rather than leave it waiting.
    Debug::LogWarning("HowTo: no how-to pages in this scene");
    if (callBack) callBack();
    return;
  }
  settingsCallback = std::move(callBack);
  pages->StartRoutine(pages->ShowHowTo(isMain, center));
}

int HowTo::OwnDevice() {
  if (GameManager::IsMobilePlatform()) {
    // At 250 dpi this gives 12 pixels per mm, so a height of 2000 pixels counts as 2000 / 12 / 10
    // = 16.7 cm, which is large; 1500 pixels count as 12.5 cm, which is small.
    const float pixelsPerMm = Screen::dpi() * 0.048f;
    const float cm = static_cast<float>(Screen::height()) / pixelsPerMm / 10;
    return cm > kLargeHandheldCm ? kLargeHandheld : kSmallHandheld;
  }
  return Application::isConsolePlatform() ? kConsole : kDesktop;
}

void HowTo::OnEnable() {
  const int own = OwnDevice();
  // A list too short for the own index gives an empty picture instead of a read past its end.
  std::shared_ptr<Sprite> picture =
      own < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(own)] : nullptr;
  if (SpriteRenderer* l = left.get()) l->sprite = picture;
  if (SpriteRenderer* r = right.get()) r->sprite = picture;
  pick_ = 0;
  // Finds the index of the picture on the right so that the carousel goes on from there; the first
  // match wins, and with none pick_ stays 0.
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    if (right && sprites[i] == right.get()->sprite) {
      pick_ = static_cast<int>(i);
      break;
    }
  }
  const bool mobile = GameManager::IsMobilePlatform();
  if (XmlText* t = xmlText2.get())
    t->ID = mobile ? "Settings_HowToPlay_Text_C_Mobile" : "Settings_HowToPlay_Text_C_PC";
  if (XmlText* t = xmlText4.get())
    t->ID = mobile ? "Settings_HowToPlay_Text_D_Mobile" : "Settings_HowToPlay_Text_D_PC";
  SetActive(tapGroup, mobile);
  SetActive(clickGroup, !mobile);
  canClick_ = false;
  click_ = false;
  if (Typeset* l = link.get()) linkCollider = l->GetComponent<BoxCollider>();
  SetActive(howTo1, false);
  SetActive(howTo2, false);
  SetActive(howTo3, false);
  SetActive(howTo4, false);
}

void HowTo::OnDisable() {
  // The sequence dies with its object: the input service must not wait on it forever.
  if (running_) {
    running_ = false;
    IsActive = false;
    canClick_ = false;
  }
}

void HowTo::Update() {
  if (canClick_ && Input::GetMouseButtonDown(0)) click_ = true;
}

Routine HowTo::FadeParts(std::vector<FadePart> parts, float to, bool stopOnTap) {
  float t = 0;
  for (;;) {
    t += Time::deltaTime() * 3;
    for (const FadePart& p : parts) {
      Color c = Color::white;
      c.a = Mathf::SmoothStep(p.from, to, t);
      if (SpriteRenderer* sr = p.sprite.get()) sr->color = c;
      if (Typeset* text = p.text.get()) text->SetColor(c);
    }
    // Tested after the colours are set, so the last step is drawn before the routine ends. A stop
    // by tap leaves the parts at the alpha they had reached.
    if (t >= 1) co_return;
    co_await NextFrame();
    if (stopOnTap && click_) co_return;
  }
}

std::vector<HowTo::FadePart> HowTo::PageParts(Ref<Typeset> text, float from, bool withLink) const {
  std::vector<FadePart> parts;
  // Each part holds either a text or a sprite; FadeParts passes over the empty one.
  parts.push_back({nullptr, text, from});
  if (withLink) parts.push_back({nullptr, link, from});
  for (const Ref<SpriteRenderer>& sr : fadeSprites) parts.push_back({sr, nullptr, from});
  return parts;
}

Routine HowTo::WaitForTap() {
  canClick_ = true;
  // canClick_ stays set between pages, so a press during the fade-in may already be recorded;
  // clearing it makes the page wait for a new one.
  click_ = false;
  while (!click_) co_await NextFrame();
}

Routine HowTo::TextPage(Ref<GameObject> page, Ref<Typeset> text, bool withLink) {
  SetActive(page, true);
  {
    Routine in = FadeParts(PageParts(text, 0, withLink), 1, false);
    co_await std::move(in);
  }
  if (withLink) {
    // The link's box takes the size of the page text plus one unit on each axis: (4, 2, 0) becomes
    // (5, 3, 1).
    if (BoxCollider* box = linkCollider.get(); box && text)
      box->size = text.get()->bounds().size() + Vector3(1, 1, 1);
  }
  {
    Routine tap = WaitForTap();
    co_await std::move(tap);
  }
  {
    Routine out = FadeParts(PageParts(text, 1, withLink), 0, false);
    co_await std::move(out);
  }
  SetActive(page, false);
}

Routine HowTo::ShowHowTo(bool isMain, bool center) {
  canClick_ = false;
  click_ = false;
  transform()->SetLocalPosition(Vector3(0, center ? 0.8f : 0.0f, 24));
  IsActive = true;
  running_ = true;

  if (isMain) {
    // The flag is shared because the overlay's routine runs on another object and may call back
    // after this coroutine has gone. Without an ExperienceAnim the callback runs at once and the
    // wait is skipped.
    auto done = std::make_shared<bool>(false);
    ExperienceAnim::SetOverlayActive(true, [done] { *done = true; });
    while (!*done) co_await NextFrame();
  }

  // Page 1 and its carousel.
  SetActive(howTo1, true);
  {
    Routine in =
        FadeParts({{right, nullptr, 0}, {left, nullptr, 0}, {plus, nullptr, 0}, {nullptr, tmp1, 0}},
                  1, false);
    co_await std::move(in);
  }
  // Presses during the first fade-in are ignored; they count from here on.
  canClick_ = true;
  while (!click_) {
    float waited = 0;
    while (waited < kCarouselWait && !click_) {
      co_await NextFrame();
      waited += Time::deltaTime();
    }
    if (click_) break;
    {
      Routine out = FadeParts({{right, nullptr, 1}}, 0, true);
      co_await std::move(out);
    }
    if (click_) break;
    // The index wraps, so with four pictures 3 is followed by 0. An empty list must be kept out,
    // as a remainder by zero is undefined.
    if (!sprites.empty()) {
      pick_ = (pick_ + 1) % static_cast<int>(sprites.size());
      if (SpriteRenderer* r = right.get()) r->sprite = sprites[static_cast<std::size_t>(pick_)];
    }
    // Runs to its end: a tap meanwhile is kept and ends the page after it.
    Routine in = FadeParts({{right, nullptr, 0}}, 1, false);
    co_await std::move(in);
  }
  {
    // A tap may have stopped the right picture partway through its fade: left at 0.4, it goes on
    // from 0.4 to 0, where a start at 1 would make it flash.
    Routine out = FadeParts({{left, nullptr, 1},
                             {plus, nullptr, 1},
                             {nullptr, tmp1, 1},
                             {right, nullptr, AlphaOf(right)}},
                            0, false);
    co_await std::move(out);
  }
  SetActive(howTo1, false);

  // Pages 3, 2 and 4, in that order.
  {
    Routine page = TextPage(howTo3, tmp3, false);
    co_await std::move(page);
  }
  {
    Routine page = TextPage(howTo2, tmp2, false);
    co_await std::move(page);
  }
  {
    Routine page = TextPage(howTo4, tmp4, true);
    co_await std::move(page);
  }
  canClick_ = false;

  if (isMain) {
    auto done = std::make_shared<bool>(false);
    ExperienceAnim::SetOverlayActive(false, [done] { *done = true; });
    while (!*done) co_await NextFrame();
  }

  // Cleared first, so a callback that disables this object does not make OnDisable treat the
  // sequence as cut off.
  running_ = false;
  std::function<void()> callback = settingsCallback;
  if (callback) callback();
  // Falls only after the callback, so a Show called from inside it is refused.
  IsActive = false;
}

}  // namespace game
