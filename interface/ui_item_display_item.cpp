/*
 * Shows one sprite through an image borrowed from the display. SetImage has to come first: the
 * other methods reach the image through the stored reference, skip it while that is empty, and
 * GetSize then gives zero.
 */
#include "interface/ui_item_display_item.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

using namespace engine;

void UIItemDisplay::Item::SetImage(Image* displayImage) {
  image = displayImage;
  if (!displayImage) return;
  if (!sprite) {
    Debug::LogWarning("UIItemDisplay.Item '{0}': no sprite set; the item shows an empty image",
                      gameObject()->name());
  }
  displayImage->SetSprite(sprite);
  displayImage->SetNativeSize();
}

void UIItemDisplay::Item::SetActive(bool active) {
  if (Image* img = image.get()) img->gameObject()->SetActive(active);
  if (!active) hideThis.SetVisibility(1);
}

void UIItemDisplay::Item::SetVisibility(float vis) {
  if (Image* img = image.get()) {
    // Brightness covers only the upper half of its range while alpha covers all of it: vis 0.5
    // gives grey 0.75 at half opacity.
    const float g = 0.5f + 0.5f * vis;
    img->SetColor(Color(g, g, g, vis));
  }
  FadeWorldObjects(vis);
}

Vector2 UIItemDisplay::Item::GetSize() const {
  Image* img = image.get();
  if (!img) return Vector2(0, 0);
  return img->rectTransform()->rect().size();
}

}  // namespace game
