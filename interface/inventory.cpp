/*
 * Shows an icon for each carried item, driven by static flags on the level scripts: Update polls
 * them, and a change in what is owned and still unused leads to Layout. Awake has to measure the
 * widths first, because Layout spaces the icons by them. In scenes other than Level1 and Level2
 * the component switches itself off.
 */
#include "interface/inventory.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "levels/level1/get_ticket_key.h"
#include "levels/level1/ticket_booth_button_inserter.h"
#include "levels/level2/click_post_box.h"
#include "levels/level2/clock_shop_opening.h"

namespace game {

using namespace engine;

namespace {
constexpr float kIconWidth = 560;  // canvas units of an icon at scale 1
constexpr float kGap = 60;         // canvas units between icons

float WidthOf(const Ref<RectTransform>& icon) {
  const RectTransform* rect = icon.get();
  return rect ? rect->transform()->localScale().x * kIconWidth : 0;
}

// Places a wanted icon at x and returns the x of the next one to its left.
float Place(const Ref<RectTransform>& icon, bool shown, float x, float width) {
  RectTransform* rect = icon.get();
  if (!rect) return x;
  rect->gameObject()->SetActive(shown);
  if (!shown) return x;
  rect->SetAnchoredPosition(Vector2(x, 0));
  // A key at scale 0.5 is 280 wide, so the next icon stands at 0 - (280 + 60) = -340. A hidden or
  // missing icon hands x on unchanged, so the row closes up without a hole.
  return x - (width + kGap);
}
}  // namespace

void Inventory::Awake() {
  keyWidth = WidthOf(key);
  envelopeWidth = WidthOf(envelope);
  const Scene* scene = SceneManager::GetActiveScene();
  const std::string sceneName = scene ? scene->name() : std::string();
  if (sceneName != "Level1" && sceneName != "Level2") {
    SetEnabled(false);
    return;
  }
  if (!key || !envelope || !button) {
    Debug::LogWarning(
        "Inventory '{0}': icons missing (key {1}, envelope {2}, button {3}); those "
        "items are not shown",
        gameObject()->name(), key ? "set" : "none", envelope ? "set" : "none",
        button ? "set" : "none");
  }
}

void Inventory::Update() {
  const bool wantKey = ClockShopOpening::HasSecretKey && !ClockShopOpening::ShowedUnlocking;
  const bool wantEnvelope = ClickPostBox::GotEnvelope && !ClickPostBox::SendEnvelope;
  const bool wantButton =
      GetTicketKey::FoundTicketBoothButton && !TicketBoothButtonInserter::InsertedIt;
  // The have flags start false like the inactive icons, so no layout runs until the first item is
  // owned.
  if (wantKey == haveKey && wantEnvelope == haveEnvelope && wantButton == haveButton) return;
  haveKey = wantKey;
  haveEnvelope = wantEnvelope;
  haveButton = wantButton;
  Layout();
}

void Inventory::Layout() {
  float x = 0;
  x = Place(key, haveKey, x, keyWidth);
  x = Place(envelope, haveEnvelope, x, envelopeWidth);
  // Nothing follows the last icon, so its width is not needed.
  Place(button, haveButton, x, 0);
}

}  // namespace game
