/*
 * Checks how assets are found by name and type: objects registered by code, text files below an
 * assets folder, and templates built by registered functions. The fixture names its own folder
 * through an environment variable and clears the registry at the end, because both outlast a
 * single test. The last test does without the fixture so that it sees the variable as the test
 * runner set it.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/file.h"
#include "engine/platform/path.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// A data asset made by code, as the game's language list is.
struct LanguageList {
  std::vector<int> languages;
  int rowLength = 1;
};
struct FontDescription {
  std::string family;
};

class ResourcesTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets = dataDir_ / "assets";
    std::filesystem::create_directories(assets / "text");
    // The last argument lets setenv replace a value inherited from the runner.
    setenv("CLOCKWORLD_ASSETS_DIR", assets.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("CLOCKWORLD_ASSETS_DIR");
    Resources::ClearRegistry();
    EngineTest::TearDown();
  }
  // A failed write ends this helper only; the calling test is marked as failed but runs on.
  void Write(const std::string& rel, std::string_view text) {
    ASSERT_TRUE(File::WriteAllText((assets / rel).string(), text));
  }
  std::filesystem::path assets;
};

TEST_F(ResourcesTest, AssetsRegisteredByCodeLoadByNameAndType) {
  auto pack = std::make_shared<LanguageList>(LanguageList{{3, 0}, 3});
  Resources::Register("BuildLanguages", pack);
  Resources::Register("Chinese", std::make_shared<FontDescription>(FontDescription{"Han"}));
  // Pointers are compared here: the registered object itself comes back, not an equal one.
  EXPECT_EQ(Resources::Load<LanguageList>("BuildLanguages"), pack);
  EXPECT_EQ(Resources::Load<FontDescription>("Chinese")->family, "Han");
  EXPECT_EQ(Resources::Load<FontDescription>("BuildLanguages"), nullptr) << "wrong type";
  EXPECT_EQ(Resources::Load<FontDescription>("Korean"), nullptr);
  // This repeats the lookup above, so the count below covers two misses of the same name.
  Resources::Load<FontDescription>("Korean");
  EXPECT_EQ(LogCount("no asset of that type named 'Korean'"), 1u) << "warned once";
  Resources::Unregister("Chinese");
  EXPECT_EQ(Resources::Load<FontDescription>("Chinese"), nullptr);
}

TEST_F(ResourcesTest, TextAssetsAreReadFromTheAssetsFolderByName) {
  // The mark takes 3 bytes and the element 11, so bytes() has 14 while text() starts after the
  // mark. The lookup gives neither the subfolder nor the extension.
  Write("text/horvik_texts.xml", "\xEF\xBB\xBF<allTexts/>");
  std::shared_ptr<TextAsset> t = Resources::Load<TextAsset>("horvik_texts");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name(), "horvik_texts");
  EXPECT_EQ(t->text(), "<allTexts/>") << "the byte-order mark is not text";
  EXPECT_EQ(t->bytes().size(), 14u);
  EXPECT_EQ(Resources::Load<TextAsset>("text/horvik_texts"), t) << "cached, also by path";

  Write("notes.txt", "x");
  EXPECT_EQ(Resources::Load<TextAsset>("notes")->text(), "x");
  // Names that lead out of the assets folder, by a parent step or an absolute path, give null.
  EXPECT_EQ(Resources::Load<TextAsset>("../secret"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("/etc/hostname"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("missing"), nullptr);
  EXPECT_TRUE(LogContains("no text asset named 'missing'"));
}

TEST_F(ResourcesTest, TextRegisteredByCodeComesBeforeTheFolder) {
  Write("horvik_texts.xml", "from disk");
  Resources::Register("horvik_texts",
                      std::make_shared<TextAsset>("horvik_texts", std::string("fixture")));
  EXPECT_EQ(Resources::Load<TextAsset>("horvik_texts")->text(), "fixture");
}

TEST_F(ResourcesTest, UnloadingFreesOnlyTheCachedTextsNobodyHolds) {
  Write("a.txt", "a");
  Write("b.txt", "b");
  std::shared_ptr<TextAsset> held = Resources::Load<TextAsset>("a");
  // The result is dropped at once, so only the cache still refers to "b", while "a" is also held
  // by the test.
  Resources::Load<TextAsset>("b");
  EXPECT_EQ(Resources::cachedTextAssetCount(), 2);
  AsyncOperation op = Resources::UnloadUnusedAssets();
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(Resources::cachedTextAssetCount(), 1);
  EXPECT_EQ(Resources::unloadUnusedAssetsCount(), 1);
  // The held text is still the cached object, not one read again from disk.
  EXPECT_EQ(Resources::Load<TextAsset>("a"), held);
}

TEST_F(ResourcesTest, TemplatesLoadByNameForInstantiate) {
  Engine::RegisterTemplate("Speck", [] { return GameObject::Create("SpeckRoot"); });
  GameObject* t = Resources::LoadTemplate("Speck");
  ASSERT_NE(t, nullptr);
  GameObject* copy = Instantiate(t);
  // The copy is named after the registered template name, not after the "SpeckRoot" object that
  // the function creates.
  EXPECT_EQ(copy->name(), "Speck(Clone)");
  EXPECT_EQ(Resources::LoadTemplate("Nothing"), nullptr);
}

// ctest hands every test the checkout's assets, so a build folder anywhere finds them.
TEST(AssetsFolderTest, TheTestEnvironmentNamesTheCheckoutsAssets) {
  const char* dir = std::getenv("CLOCKWORLD_ASSETS_DIR");
  // Stops here when the variable is unset, because the next lines build a path from it.
  ASSERT_NE(dir, nullptr) << "run through ctest, which sets CLOCKWORLD_ASSETS_DIR";
  EXPECT_TRUE(File::Exists(Path::Combine(dir, "audio/aurix_bank.json"))) << dir;
  Resources::SetFallbackAssetsPath("/nonexistent");
  EXPECT_EQ(Resources::assetsPath(), dir) << "the variable comes first";
}

}  // namespace
