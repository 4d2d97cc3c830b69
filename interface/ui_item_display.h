#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/render/shader.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"
#include "framework/rooms/room.h"

namespace engine {
class GameObject;
class Image;
class Material;
class RectTransform;
}  // namespace engine

namespace game {

class NonDrawingGraphic;
class UIItem;

// Shows one full-screen UI item at a time on the canvas while the room behind dims, and
// puts it away on a tap, a swipe, the mouse wheel or a change of room. While an item is
// shown the input service casts no world taps (UIItem::AnyItemVisible) and swipes wait
// until the item may be put away (AllowsSwiping).
//
// Hidden -> fading in (0.5 s) -> shown -> fading out (0.25 s) -> hidden; a change of room
// (or the display going away) hides at once. The closing triggers are ignored while a
// fade runs.
class UIItemDisplay : public HorvikSingleton<UIItemDisplay> {
 public:
  class Item;
  class Complex_UIItem;

  // Scene values.
  engine::Ref<engine::RectTransform> animObject;  // the holder that moves, turns and scales
  engine::Ref<engine::Image> image;               // shows sprite items
  engine::Ref<NonDrawingGraphic> button;          // invisible tap catcher sized to the item
  // The dimming background; its image's own material draws "GradientColor". It must not
  // be a ray-cast target, or no tap would ever land beside the item.
  engine::Ref<engine::GameObject> bg;

  std::shared_ptr<engine::Material> bgMat;  // taken when enabled
  int callCounter = 0;                      // numbers the fades; an older one stops

  static inline bool IsVisible = false;    // a full-screen item is shown
  static inline bool IsAnimating = false;  // its fade runs
  static inline float itemVisibility = 0;  // 0..1
  static inline bool ShowingSpriteItem = false;
  static inline engine::Ref<UIItem> item;                 // the item last asked for
  static inline engine::Ref<Complex_UIItem> complexItem;  // the complex item last asked for
  static inline std::function<void()> afterFadeCall;      // when the fade-out has ended
  static inline std::function<void()> preFadeCall;        // when the fade-out starts
  static constexpr int GradientColor = engine::Shader::PropertyToID("GradientColor");

  // Shows item (null is refused with a warning). During a running fade it only stores
  // the item and the calls; the running fade carries on with them.
  static void Show(UIItem* item, std::function<void()> afterFadeCall = nullptr,
                   std::function<void()> preFadeCall = nullptr);
  // The mouse wheel puts a shown item away; movement is not used.
  static void ScrollWheelAction(float movement);
  // True unless an item is shown that may not yet be put away.
  static bool AllowsSwiping();
  // 1 - 0.65 x the shown item's visibility; 1 when nothing shows. Scales the vignette's
  // inner ring.
  static float VignetteFactor();

  engine::Routine Fade(bool fadeIn);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnUITap(bool down);
  void OnNoUITap(bool down);
  void OnReadyToClickAway();
  void OnRoomChange(Room::Name room);
  // Starts the fade-out when an item shows and no fade runs.
  void Close();
  // Hides at once: no fade, no sound, no calls. Stops a running fade.
  void HideNow();
  void SetButtonTaps(bool on);
  void Warn(const char* what);

  WarnOnce saidNoBgMaterial_;
};

}  // namespace game
