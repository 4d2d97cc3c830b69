#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/core/horvik_singleton.h"

namespace engine {
class BoxCollider;
class GameObject;
class Sprite;
class SpriteRenderer;
class Typeset;
}  // namespace engine

namespace game {

class XmlText;

// The how-to-play pages: four pages, each advanced by a tap, the first with the own
// device beside a carousel of the devices the other player might hold. While they show
// the input service is idle and the pages poll the pointer themselves.
class HowTo : public HorvikSingleton<HowTo> {
 public:
  // Device pictures by index.
  enum Device { kDesktop = 0, kLargeHandheld = 1, kSmallHandheld = 2, kConsole = 3 };

  static constexpr float kCarouselWait = 3.5f;   // seconds of frame time per picture
  static constexpr float kLargeHandheldCm = 14;  // screen heights above are large

  // Scene values.
  engine::Ref<engine::GameObject> howTo1;
  engine::Ref<engine::SpriteRenderer> left, right, plus;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;  // by Device
  engine::Ref<engine::Typeset> tmp1;
  engine::Ref<engine::GameObject> howTo2;
  engine::Ref<XmlText> xmlText2;
  engine::Ref<engine::Typeset> tmp2;
  std::vector<engine::Ref<engine::SpriteRenderer>> fadeSprites;  // fade with pages 2 to 4
  engine::Ref<engine::GameObject> tapGroup, clickGroup;          // touch and mouse variants
  engine::Ref<engine::GameObject> howTo3;
  engine::Ref<engine::Typeset> tmp3;
  engine::Ref<engine::GameObject> howTo4;
  engine::Ref<XmlText> xmlText4;
  engine::Ref<engine::Typeset> tmp4, link;

  static inline bool IsActive = false;  // the pages are shown

  // Stores callBack and starts the pages on the scene's instance. isMain: the title's
  // overlay fades in before the first page and out after the last; center: the pages
  // sit higher (opened from the settings menu). Refused while the pages show.
  static void Show(std::function<void()> callBack, bool isMain, bool center);
  // The own device's picture index for this platform and screen.
  static int OwnDevice();

  engine::Routine ShowHowTo(bool isMain, bool center);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  int pick() const { return pick_; }
  bool canClick() const { return canClick_; }

 private:
  struct FadePart {
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Typeset> text;
    float from = 0;
  };
  // White parts from their start alpha to `to` over 1/3 s; with stopOnTap it ends early
  // when a tap comes.
  engine::Routine FadeParts(std::vector<FadePart> parts, float to, bool stopOnTap);
  std::vector<FadePart> PageParts(engine::Ref<engine::Typeset> text, float from,
                                  bool withLink) const;
  engine::Routine TextPage(engine::Ref<engine::GameObject> page, engine::Ref<engine::Typeset> text,
                           bool withLink);
  engine::Routine WaitForTap();

  static inline std::function<void()> settingsCallback;

  int pick_ = 0;
  bool canClick_ = false;
  bool click_ = false;
  bool running_ = false;  // this instance's sequence is under way
  engine::Ref<engine::BoxCollider> linkCollider;
};

}  // namespace game
