/*
 * Lays out carried items through the row component and reads the icons' positions back. The tests
 * set static flags of the level classes, step frames and compare an icon's x, or its absence.
 * Icons line up from x 0 to the left, shifted by the widths of those before them plus a gap of 60
 * units for each. The row works in Level1 and Level2 and switches itself off in the other scenes
 * tried, so the scene name passed to Load matters.
 */
#include "interface/inventory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "levels/level1/get_ticket_key.h"
#include "levels/level1/ticket_booth_button_inserter.h"
#include "levels/level2/click_post_box.h"
#include "levels/level2/clock_shop_opening.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// A canvas with the item row, its icons inactive as the scenes leave them: the key at
// scale 0.5 (280 units wide), the envelope at 0.75 (420 units).
class InventoryTest : public test::EngineTest {
 protected:
  void Load(const std::string& sceneName, bool linkKey = true) {
    SceneManager::ClearRegistry();
    SceneManager::Register(sceneName, [this, linkKey](Scene& scene) {
      SceneBuilder b(scene);
      SceneNode canvas = b.Object("Canvas");
      canvas.Add<RectTransform>();
      canvas.Add<Canvas>();
      SceneNode row = canvas.Child("Inventory");
      row.Add<RectTransform>();
      // The links name paths because the icons are made further down; the row must exist before
      // they can be its children.
      inventory = row.Add<Inventory>([&](Inventory& inv) {
        // Without the link the Key object is still in the row; the component just does not know
        // it.
        if (linkKey) SCENE_LINK(b, &inv, key, "Canvas/Inventory/Key");
        SCENE_LINK(b, &inv, envelope, "Canvas/Inventory/Envelope");
        SCENE_LINK(b, &inv, button, "Canvas/Inventory/Button");
      });
      Icon(row, "Key", 0.5f);
      Icon(row, "Envelope", 0.75f);
      Icon(row, "Button", 1.0f);
    });
    LoadSceneNow(sceneName);
    StepFrames(1);
  }
  static void Icon(SceneNode& row, const char* name, float scale) {
    SceneNode icon = row.Child(name);
    // A place no layout here gives, so an icon that is shown without being laid out stands out.
    icon.Add<RectTransform>([](RectTransform& r) { r.SetAnchoredPosition({999, 999}); });
    icon.Scaled({scale, scale, 1}).Inactive();
  }

  // The icon's x while shown, none while hidden.
  std::optional<float> X(const char* name) const {
    const GameObject* icon = FindIcon(name);
    if (!icon || !icon->activeSelf()) return std::nullopt;
    return icon->GetComponent<RectTransform>()->anchoredPosition().x;
  }
  GameObject* FindIcon(const char* name) const {
    // Found by name under the row, so an icon can be read even when the component has no link to
    // it.
    Transform* icon = inventory->transform()->Find(name);
    return icon ? icon->gameObject() : nullptr;
  }

  Inventory* inventory = nullptr;
};

TEST_F(InventoryTest, IconsShowWhileOwnedAndNotYetUsedRightToLeft) {
  struct Case {
    const char* name;
    bool key, keyUsed, envelope, envelopeSent, button, buttonInserted;
    std::optional<float> keyX, envelopeX, buttonX;
  };
  const std::nullopt_t none = std::nullopt;
  // With all three, the key is at 0, the envelope at -(280 + 60) = -340 and the button at -340 -
  // (420 + 60) = -820. An item that drops out takes its width and its gap along, so a button left
  // alone is at 0.
  const std::vector<Case> cases = {
      {"nothing carried", false, false, false, false, false, false, none, none, none},
      {"the key", true, false, false, false, false, false, 0.0f, none, none},
      {"all three", true, false, true, false, true, false, 0.0f, -340.0f, -820.0f},
      {"key and button", true, false, false, false, true, false, 0.0f, none, -340.0f},
      {"the key used: the button moves right", true, true, false, false, true, false, none, none,
       0.0f},
      {"envelope and button", false, false, true, false, true, false, none, 0.0f, -480.0f},
      {"the envelope sent", false, false, true, true, true, false, none, none, 0.0f},
      {"the button inserted", false, false, true, true, true, true, none, none, none},
  };
  Load("Level2");
  // Both icons are 560 units wide before scaling: 560 * 0.5 and 560 * 0.75.
  EXPECT_FLOAT_EQ(inventory->keyWidth, 280.0f);
  EXPECT_FLOAT_EQ(inventory->envelopeWidth, 420.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All six flags are set for each case, as they are static and outlive it.
    ClockShopOpening::HasSecretKey = c.key;
    ClockShopOpening::ShowedUnlocking = c.keyUsed;
    ClickPostBox::GotEnvelope = c.envelope;
    ClickPostBox::SendEnvelope = c.envelopeSent;
    GetTicketKey::FoundTicketBoothButton = c.button;
    TicketBoothButtonInserter::InsertedIt = c.buttonInserted;
    StepFrames(1);
    EXPECT_EQ(X("Key"), c.keyX);
    EXPECT_EQ(X("Envelope"), c.envelopeX);
    EXPECT_EQ(X("Button"), c.buttonX);
  }
}

TEST_F(InventoryTest, LaysOutOnlyWhenWhatIsCarriedChanges) {
  Load("Level1");
  GetTicketKey::FoundTicketBoothButton = true;
  StepFrames(1);
  ASSERT_EQ(X("Button"), 0.0f);
  // Moved by something else: the row leaves it until the next change.
  FindIcon("Button")->GetComponent<RectTransform>()->SetAnchoredPosition({50, 0});
  StepFrames(3);
  EXPECT_EQ(X("Button"), 50.0f);
  ClockShopOpening::HasSecretKey = true;
  StepFrames(1);
  EXPECT_EQ(X("Key"), 0.0f);
  // The change lays out the whole row anew, which also undoes the move to 50.
  EXPECT_EQ(X("Button"), -340.0f);
}

TEST_F(InventoryTest, OutsideTheFirstTwoLevelsTheIconsNeverChange) {
  for (const char* sceneName : {"Level3", "TitleScreen_New"}) {
    SCOPED_TRACE(sceneName);
    // Set before loading, so a row that did work here would show its icons.
    ClockShopOpening::HasSecretKey = ClickPostBox::GotEnvelope =
        GetTicketKey::FoundTicketBoothButton = true;
    Load(sceneName);
    StepFrames(3);
    EXPECT_FALSE(inventory->enabled());
    EXPECT_EQ(X("Key"), std::nullopt);
    EXPECT_EQ(X("Envelope"), std::nullopt);
    EXPECT_EQ(X("Button"), std::nullopt);
  }
  EXPECT_TRUE(LogLines(LogType::Warning).empty());
}

TEST_F(InventoryTest, AMissingIconWarnsOnceAndTheOthersTakeItsPlace) {
  Load("Level1", /*linkKey=*/false);
  EXPECT_EQ(LogCount("Inventory 'Inventory': icons missing (key none"), 1u);
  EXPECT_FLOAT_EQ(inventory->keyWidth, 0.0f);
  ClockShopOpening::HasSecretKey = ClickPostBox::GotEnvelope =
      GetTicketKey::FoundTicketBoothButton = true;
  StepFrames(2);
  EXPECT_TRUE(inventory->haveKey);
  EXPECT_EQ(X("Key"), std::nullopt) << "the unlinked icon is left alone";
  // The missing key has no width and costs no gap either: the envelope is at 0 and the button at
  // -(420 + 60).
  EXPECT_EQ(X("Envelope"), 0.0f);
  EXPECT_EQ(X("Button"), -480.0f);
  EXPECT_EQ(LogLines(LogType::Warning).size(), 1u);
}

}  // namespace
}  // namespace game::testing
