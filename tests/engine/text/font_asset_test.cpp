/*
 * Checks that fonts load by name like other resources: built-in fonts as shared instances, a
 * registered font ahead of the built-in one of the same name, and null for an unknown name.
 */
#include "engine/text/font_asset.h"

#include <gtest/gtest.h>

#include "engine/resources/resources.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

using FontResourcesTest = test::EngineTest;

TEST_F(FontResourcesTest, BuiltInFontsLoadAsResourcesByName) {
  for (const char* name : {"Default", "Chinese", "Japanese", "Korean"}) {
    std::shared_ptr<FontAsset> font = Resources::Load<FontAsset>(name);
    ASSERT_NE(font, nullptr) << name;
    EXPECT_EQ(font, FontAsset::Find(name)) << "the one built-in instance";
  }
  EXPECT_TRUE(Resources::Load<FontAsset>("Chinese")->HasCharacter(U'中'));
  EXPECT_FALSE(LogContains("not found"));
}

TEST_F(FontResourcesTest, RegisteredFontWinsAndUnknownFontIsNullWithOneWarning) {
  auto own =
      std::make_shared<FontAsset>("Chinese", FontAsset::Metrics{}, std::vector<FontAsset::Range>{});
  Resources::Register<FontAsset>("Chinese", own);
  EXPECT_EQ(Resources::Load<FontAsset>("Chinese"), own);
  // Clearing the registry drops the registration only; the built-in font can be reached again by
  // the same name.
  Resources::ClearRegistry();
  EXPECT_NE(Resources::Load<FontAsset>("Chinese"), own) << "the built-in again";

  EXPECT_EQ(Resources::Load<FontAsset>("Klingon"), nullptr);
  // Both lookups give null, but the pair may leave just one log entry.
  EXPECT_EQ(Resources::Load<FontAsset>("Klingon"), nullptr);
  EXPECT_EQ(LogCount("'Klingon'"), 1u);
}

}  // namespace
