#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "interface/ui_item.h"
#include "interface/ui_item_display.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// A full-screen item that is one sprite, drawn by the display's image. It fades from grey
// to white as it comes in; a press on it puts it away, and so does a release beside it or
// a swipe.
class UIItemDisplay::Item : public UIItem {
 public:
  std::shared_ptr<engine::Sprite> sprite;  // scene value
  engine::Ref<engine::Image> image;        // the display's image, taken when shown

  // Remembers the image, gives it the sprite and sizes it to the sprite's native size.
  void SetImage(engine::Image* displayImage);

  void SetActive(bool active) override;
  void SetVisibility(float vis) override;
  bool ReadyToClickAway() const override { return true; }
  engine::Vector2 GetSize() const override;
};

}  // namespace game
