#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "interface/text/language_set.h"
#include "interface/text/xml_read.h"
#include "tests/support/engine_test.h"

namespace test {

// A fresh run of the language service and the text table; the build's language pack
// may be replaced by a fixture before the first query.
class TextTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::LanguageSet::ResetForTests();
    game::XmlRead::Unload();
  }
  void TearDown() override {
    game::XmlRead::Unload();
    game::LanguageSet::ResetForTests();
    engine::Resources::ClearRegistry();
    EngineTest::TearDown();
  }
  static void UsePack(std::string_view json) {
    engine::Resources::Register<engine::TextAsset>(
        "BuildLanguages", std::make_shared<engine::TextAsset>("BuildLanguages", std::string(json)));
  }
};

}  // namespace test
