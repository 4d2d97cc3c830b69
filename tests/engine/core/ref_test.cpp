#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class Lamp final : public Component {
 public:
  int lit = 0;
};

class RefTest : public test::EngineTest {};

// A handle must be turned into a pointer on purpose, so a raw pointer can't be kept by
// accident past the call.
static_assert(!std::is_convertible_v<Ref<Lamp>, Lamp*>);
static_assert(std::is_constructible_v<Lamp*, Ref<Lamp>>);

TEST_F(RefTest, ExplicitConversionReadsTheLiveObjectThenNull) {
  GameObject* go = Make("Lamp");
  Ref<Lamp> lamp = go->AddComponent<Lamp>();
  EXPECT_EQ(static_cast<Lamp*>(lamp), lamp.get());
  DestroyImmediate(go);
  EXPECT_EQ(static_cast<Lamp*>(lamp), nullptr);
}

#ifndef NDEBUG
using RefDeathTest = RefTest;

TEST_F(RefDeathTest, DereferencingADeadHandleNamesItsType) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  GameObject* go = Make("Lamp");
  Ref<Lamp> lamp = go->AddComponent<Lamp>();
  DestroyImmediate(go);
  EXPECT_DEATH(lamp->lit = 1, "Dereferenced a dead or empty Ref<.*Lamp>");
  Ref<GameObject> empty;
  EXPECT_DEATH((void)(*empty).name(), "Ref<engine::GameObject>");
}
#endif

}  // namespace
