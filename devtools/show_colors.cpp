/*
 * Builds one template swatch, clones it for every palette entry and then destroys it. Each enable
 * first destroys the swatches of the last lay-out, so swatches_ describes just the current one. A
 * running x and y place the clones from left to right, then row by row.
 */
#include "devtools/show_colors.h"

#include <string>

#include "devtools/display_color.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/screen/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game::DisplayCOLOR {

using namespace engine;

namespace {

// A swatch: pinned by its top-left corner, its name centred over the whole of it.
GameObject* MakeTemplate() {
  GameObject* swatch = GameObject::Create("COLOR_swatch");
  auto* rt = swatch->AddComponent<RectTransform>();
  // With pivot and anchors all at the top left, an anchored position is the offset between the two
  // corners, and y goes negative downwards.
  rt->SetPivot({0, 1});
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetSizeDelta({ShowCOLORs::kWidth, ShowCOLORs::kHeight});
  swatch->AddComponent<Image>();

  GameObject* label = GameObject::Create("COLOR_name");
  label->transform()->SetParent(swatch->transform(), false);
  auto* lrt = label->AddComponent<RectTransform>();
  // Anchors on opposite corners with a size delta of zero stretch the label over the swatch,
  // whatever its size.
  lrt->SetAnchorMin({0, 0});
  lrt->SetAnchorMax({1, 1});
  lrt->SetPivot({0.5f, 0.5f});
  lrt->SetSizeDelta({0, 0});
  label->AddComponent<Text>()->SetAlignment(TextAnchor::MiddleCenter);
  return swatch;
}

}  // namespace

void ShowCOLORs::OnEnable() {
  for (const Ref<GameObject>& old : swatches_) {
    if (GameObject* go = old.get()) Destroy(go);
  }
  swatches_.clear();

  GameObject* swatchTemplate = MakeTemplate();
  const float screenWidth = static_cast<float>(Screen::width());
  float x = kMargin, y = -kMargin;
  for (const ColorAndName& entry : COLORDisplay::GetAllColors()) {
    GameObject* swatch = Instantiate(swatchTemplate, transform(), false);
    swatch->SetName(std::string(entry.name));
    swatch->GetComponent<Image>()->SetColor(entry.color);
    swatch->GetComponent<RectTransform>()->SetAnchoredPosition({x, y});
    auto* label = swatch->GetComponentInChildren<Text>();
    label->SetText(entry.name);
    // Picks a readable text colour by plain average: (0, 1, 0) gives 0.33 and black text, (0.5,
    // 0.2, 0.1) gives 0.27 and white.
    const float mean = (entry.color.r + entry.color.g + entry.color.b) / 3.0f;
    label->SetColor(mean > 0.3f ? Color::black : Color::white);
    swatches_.emplace_back(swatch);

    // Asks whether the next swatch and its margin still fit. At a width of 800, x = 425 needs 705
    // and goes on to 565, which would need 845, so the row ends with five. The test follows the
    // placing, so even a very narrow screen gets one per row.
    if (x + kStep + kWidth + kMargin > screenWidth) {
      y -= kRowStep;
      x = kMargin;
    } else {
      x += kStep;
    }
  }
  Destroy(swatchTemplate);
}

}  // namespace game::DisplayCOLOR
