// The lizard hunt's helpers: the first path kept between its anchors, and the trap worked
// by a trigger.
#include <gtest/gtest.h>

#include "effects/paths/simple_path.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "levels/level2/activate_lizard.h"
#include "levels/level2/animate_foot_steps.h"
#include "levels/level2/lizzard_first_path.h"
#include "tests/effects/paths/path_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

class LizardPartsTest : public PathTest {};

TEST_F(LizardPartsTest, TheFirstPathSpansItsAnchorsWhereverTheyStand) {
  SimplePath* path = MakePath({{0, 0, 0}, {2, 0, 0}});
  // The path is switched off while the keeper is added and given its anchors, so that when it is
  // enabled below both anchors are set and the joints have their final parents.
  path->gameObject()->SetActive(false);
  GameObject* a = Make("From");
  GameObject* b = Make("To");
  auto* keep = path->gameObject()->AddComponent<LizzardFirstPath>();
  keep->pointA = a->transform();
  keep->pointB = b->transform();
  path->joints[1]->SetParent(path->joints[0].get(), true);  // the end rides on the first joint
  path->gameObject()->SetActive(true);
  EXPECT_EQ(keep->pointDir, Vector3(2, 0, 0));
  EXPECT_EQ(keep->defaultScale, Vector3::one);
  // The anchors now stand 4 apart, one above the other, while the rest shape is 2 long along x.
  // The path has to turn a quarter and double its length, which puts its end at (1, 1) + (0, 4) =
  // (1, 5).
  a->transform()->SetPosition({1, 1, 0});
  b->transform()->SetPosition({1, 5, 0});
  StepFrames(1);
  const Vector3 end = path->joints[1]->position();
  EXPECT_NEAR(end.x, 1, 1e-4f);
  EXPECT_NEAR(end.y, 5, 1e-4f) << "turned up and stretched to 4";
  EXPECT_NEAR(path->length, 4, 1e-3f);
  // Enabled again, it keeps the rest shape it took the first time.
  path->gameObject()->SetActive(false);
  path->gameObject()->SetActive(true);
  // The path is stretched and upright at this point, so measuring it again would give about (0, 4,
  // 0) instead of (2, 0, 0).
  EXPECT_EQ(keep->pointDir, Vector3(2, 0, 0));
}

// The trap goes by the collider that leaves: the lizard's object carries the tag "Lizard", the
// stone has none set here. The caught lizard appears between 0.9 and 1.4 s after the lizard's
// exit.
TEST_F(LizardPartsTest, TheTrapSpringsWhenTheLizardLeavesAndShutsTheDoor) {
  GameObject* trap = Make("Trap");
  auto* act = trap->AddComponent<ActivateLizard>();
  GameObject* lizard = Make("Lizard");
  lizard->SetTag("Lizard");
  auto* lizardBox = lizard->AddComponent<engine::BoxCollider>();
  GameObject* other = Make("Stone");
  auto* stone = other->AddComponent<engine::BoxCollider>();
  GameObject* dead = Make("CaughtLizard");
  dead->SetActive(false);
  GameObject* door = Make("CageDoor");
  GameObject* from = Make("DoorOpen");
  GameObject* to = Make("DoorShut");
  to->transform()->SetPosition({0, -1, 0});
  act->lizard = lizard;
  act->lizardDead = dead;
  act->cageDoor = door;
  act->fromAnchor = from;
  act->toAnchor = to;
  act->footStepsText = Make("Steps")->AddComponent<AnimateFootSteps>();
  StepFrames(1);
  EXPECT_EQ(act->actLiz.get(), act);
  act->OnTriggerExit(stone);
  // The wait is longer than the 1.4 s within which the lizard's own exit takes effect, so a trap
  // wrongly sprung by the stone would show here.
  StepSeconds(1.5f);
  EXPECT_FALSE(dead->activeSelf()) << "only the lizard springs it";
  act->OnTriggerExit(lizardBox);
  StepSeconds(0.9f);
  EXPECT_FALSE(dead->activeSelf());
  StepSeconds(0.5f);
  EXPECT_TRUE(dead->activeSelf());
  EXPECT_EQ(door->transform()->position(), Vector3(0, -1, 0)) << "shut in 0.2 s";
  StepFrames(2);
  // The component is what goes; the trap object itself is still there to be asked for it.
  EXPECT_EQ(trap->GetComponent<ActivateLizard>(), nullptr) << "gone once done";
}

}  // namespace
}  // namespace game::testing
