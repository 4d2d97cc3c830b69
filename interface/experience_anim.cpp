/*
 * Moves the title picture and its text with coroutines that advance a time t once a frame and ease
 * it with SmoothStep. HideImage, ShowImage and SetOverlayActive start a routine on the instance,
 * while SettingsAnim and LanguageAnim hand the caller one shared routine, SideAnim, to run itself.
 * Static flags tell which side panel is out, and SideAnim reads them to slide the other one back
 * first. Callbacks run when the movement ends, except that a hiding side slide runs its callback
 * before it moves.
 */
#include "interface/experience_anim.h"

#include <utility>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/controll.h"
#include "framework/input/cut_scene.h"
#include "interface/language_screen.h"
#include "interface/main_menu.h"
#include "interface/settings.h"
#include "interface/text/language_set.h"

namespace game {

using namespace engine;

namespace {

// Calling an empty std::function would throw, and callers may pass none.
void Run(const ExperienceAnim::Callback& callback) {
  if (callback) callback();
}

}  // namespace

float ExperienceAnim::LanguageMulti() {
  return LanguageSet::GetLanguage() == Language::Chinese ? 0.9f : 1.0f;
}

void ExperienceAnim::Awake() {
  HorvikSingleton<ExperienceAnim>::Awake();
  const auto warn = [this](bool missing, const char* what) {
    if (missing) {
      Debug::LogWarning("ExperienceAnim '{0}': no {1} set; {1} is left out of the slides",
                        gameObject()->name(), what);
    }
  };
  warn(!image, "image");
  warn(!text, "text");
  warn(!menu, "menu");
  warn(!overlay, "overlay");
  warn(!overlay2, "overlay2");
}

// The flag is static, so without this a slid-out state would carry over from an earlier instance.
void ExperienceAnim::OnEnable() { AnimatedOut = false; }

void ExperienceAnim::HideImage(Callback callback) {
  if (ExperienceAnim* anim = Inst()) {
    anim->StartRoutine(anim->HideImageAnim(std::move(callback)));
  } else {
    Run(callback);
  }
}

void ExperienceAnim::ShowImage(Callback callback) {
  if (ExperienceAnim* anim = Inst()) {
    anim->StartRoutine(anim->ShowImageAnim(std::move(callback)));
  } else {
    Run(callback);
  }
}

void ExperienceAnim::SetOverlayActive(bool show, Callback callback) {
  if (ExperienceAnim* anim = Inst()) {
    anim->StartRoutine(anim->OverlayAnim(show, std::move(callback)));
  } else {
    Run(callback);
  }
}

Routine ExperienceAnim::SettingsAnim(bool showSettings, Callback callback, bool justAShuffle) {
  return SideAnim(Side::Settings, showSettings, std::move(callback), justAShuffle);
}

Routine ExperienceAnim::LanguageAnim(bool showLanguages, Callback callback, bool justAShuffle) {
  return SideAnim(Side::Languages, showLanguages, std::move(callback), justAShuffle);
}

void ExperienceAnim::Place(const Vector3& imagePos, const Vector3& textPos) {
  if (GameObject* go = image.get()) go->transform()->SetLocalPosition(imagePos);
  if (GameObject* go = text.get()) go->transform()->SetLocalPosition(textPos);
}

Routine ExperienceAnim::HideImageAnim(Callback callback) {
  // Set as the slide starts and cleared only when ShowImageAnim ends, so it is true during both
  // movements.
  AnimatedOut = true;
  const Vector3 start = image ? image->transform()->localPosition() : Vector3::zero;
  const Vector3 imageGoal(0, downMove, 0);
  const Vector3 textGoal(0, textMove * LanguageMulti(), 0);
  float t = 0;
  while (t < 1) {
    // At 0.1 s a frame t grows by 0.065, so the loop makes 16 passes and ends with t at 1.04. The
    // callback comes one frame after the last placement.
    t += Time::deltaTime() * kDownSpeed;
    const float s = Mathf::SmoothStep(0, 1, t);
    // Both leave from the picture's position: the two share one rest position.
    Place(Vector3::Lerp(start, imageGoal, s), Vector3::Lerp(start, textGoal, s));
    co_await NextFrame();
  }
  Run(callback);
}

Routine ExperienceAnim::ShowImageAnim(Callback callback) {
  // The way back starts from the slid-out positions, not from where the objects are now, so it
  // presumes that HideImageAnim has finished.
  const Vector3 imageFrom(0, downMove, 0);
  const Vector3 textFrom(0, textMove * LanguageMulti(), 0);
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * kDownSpeed;
    const float s = Mathf::SmoothStep(0, 1, t);
    Place(Vector3::Lerp(imageFrom, Vector3::zero, s), Vector3::Lerp(textFrom, Vector3::zero, s));
    co_await NextFrame();
  }
  // AnimatedOut is still true while the callback runs; code in it that reads the flag sees the
  // picture as out.
  Run(callback);
  AnimatedOut = false;
}

Routine ExperienceAnim::OverlayAnim(bool show, Callback callback) {
  if (SpriteRenderer* o = overlay.get()) o->gameObject()->SetActive(true);
  const float from = show ? 0.0f : 1.0f;
  const float to = show ? 1.0f : 0.0f;
  // The overlay keeps its own colour and only the alpha changes; black is a filler for when there
  // is no overlay to draw.
  Color c = overlay ? overlay->color : Color::black;
  float t = 0;
  while (t < 1) {
    t += Time::deltaTime() * kOverlaySpeed;
    c.a = Mathf::SmoothStep(from, to, t);
    if (SpriteRenderer* o = overlay.get()) o->color = c;
    co_await NextFrame();
  }
  if (SpriteRenderer* o = overlay.get(); o && !show) o->gameObject()->SetActive(false);
  Run(callback);
}

Routine ExperienceAnim::SideAnim(Side side, bool show, Callback callback, bool justAShuffle) {
  const bool settings = side == Side::Settings;
  // Refers to a static flag, so it stays valid across the waits even if the instance goes.
  bool& showingThis = settings ? ShowingSettings : ShowingLanguages;
  const bool otherShowing = settings ? ShowingLanguages : ShowingSettings;
  CutScene::Block block;  // a slide cut off before its end must not keep input blocked
  if (show && otherShowing) {
    Routine shuffle = SideAnim(settings ? Side::Languages : Side::Settings, false, nullptr, true);
    co_await std::move(shuffle);
    // The shuffle's end lifted the block; this slide's own movement still needs it, or a
    // tap on the gear or the bubble could start a second slide over this one.
    CutScene::IsPlaying = true;
  }
  // Comes after the shuffle, which clears the other flag: opening the settings over the languages
  // first makes ShowingLanguages false, then ShowingSettings true.
  showingThis = show;

  // The routine runs on the panel that asked for it, so the instance can go during a wait; the Ref
  // is therefore looked up again after each one.
  const Ref<ExperienceAnim> self = Inst();
  const auto setMenu = [&self](bool active) {
    if (ExperienceAnim* anim = self.get()) {
      if (MainMenu* m = anim->menu.get()) m->SetActive(active);
    }
  };
  // When opening with a callback the menu is hidden here and stays hidden; when closing it comes
  // back after the movement. A shuffle leaves the menu alone at both ends.
  if (!show && callback) {
    callback();  // the panel vanishes before the picture slides back
  } else if (!justAShuffle) {
    setMenu(false);
  }
  // A shuffle has no callback to take its panel away, so it closes the panel here.
  if (!show && justAShuffle) {
    if (settings) {
      Settings::HideSettings();
    } else {
      LanguageScreen::HideLanguages();
    }
  }

  if (ExperienceAnim* anim = self.get()) {
    const Vector3 start = anim->image ? anim->image->transform()->localPosition() : Vector3::zero;
    const float sideX = settings ? anim->sideMove : anim->sideMove2;
    // The side distance is divided by the aspect adjustment: a sideMove of 6 with an adjustment of
    // 1.2 gives x = 5.
    const Vector3 goal = show ? Vector3(sideX / Controll::AspectXAdjust(), 0, 0) : Vector3::zero;
    float from = 0;
    const float to = show ? 1.0f : 0.0f;
    // Only the language side has the black overlay. Its fade starts at the present alpha, so it
    // goes on without a jump from wherever it was left.
    if (SpriteRenderer* black = settings ? nullptr : anim->overlay2.get()) {
      black->gameObject()->SetActive(true);
      from = black->color.a;
    }
    float t = 0;
    while (t < 1) {
      t += Time::deltaTime() * kSideSpeed;
      if (ExperienceAnim* a = self.get()) {
        const Vector3 p = Vector3::Lerp(start, goal, Mathf::SmoothStep(0, 1, t));
        a->Place(p, p);
        if (SpriteRenderer* black = settings ? nullptr : a->overlay2.get()) {
          black->color = Color(0, 0, 0, Mathf::SmoothStep(from, to, t));
        }
      }
      co_await NextFrame();
    }
    if (ExperienceAnim* a = self.get()) {
      if (SpriteRenderer* black = settings ? nullptr : a->overlay2.get()) {
        black->gameObject()->SetActive(show);
      }
    }
  }

  // Ended ahead of the callback, so the panel's code starts with this slide's block already
  // lifted.
  block.End();
  if (show && callback) {
    callback();  // the panel shows once the picture has made room
  } else if (!justAShuffle) {
    setMenu(true);
  }
}

}  // namespace game
