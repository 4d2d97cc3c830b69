#pragma once

#include <string_view>

#include <gtest/gtest.h>
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/text/typeset.h"

#include "tests/support/engine_test.h"

namespace game::testing {

inline void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float tol = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// World texts at font size 10 have an em of 1 unit: glyphs 0.5 wide and 1 high,
// centred on their object, so a one-line text's middle is at y 0.
class TextAnimTest : public test::EngineTest {
 protected:
  // An inactive object with a centred text; the caller adds its animator and activates.
  engine::Typeset* MakeText(std::string_view text, const char* name = "Text") {
    engine::GameObject* go = Make(name);
    go->SetActive(false);
    auto* t = go->AddComponent<engine::Typeset>();
    t->SetFontSize(10);
    t->SetAlignment(engine::TextAlignment::Center);
    t->SetText(text);
    return t;
  }
};

}  // namespace game::testing
