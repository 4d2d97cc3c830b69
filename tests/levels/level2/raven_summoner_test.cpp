/*
 * Runs the scene in which a raven flies in, picks up the lizard and leaves, against a basement
 * built by hand. ComeInRavenCome starts the path, shows the raven, unpins the lizard from the
 * treasure and holds the input through CutScene::IsPlaying. On the way the lizard is hung on the
 * beak, timed sounds are posted, and at the end ravenIsGone is set and the input is released. The
 * tests step time to either side of those moments, leave the room midway, or summon twice.
 */
#include "levels/level2/raven_summoner.h"

#include <gtest/gtest.h>

#include "effects/raven/raven_anim.h"
#include "effects/raven/raven_beak.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "framework/input/cut_scene.h"
#include "levels/level2/flat_treasure.h"
#include "levels/level2/lizard_anim_fall.h"
#include "scenes/pieces/raven_template.h"
#include "tests/levels/level2/level2_fixture.h"

namespace game::testing {
namespace {

class RavenSummonerTest : public Level2PartTest {
 protected:
  void OpenBasement() {
    // The template has to be registered before the scene is built, because the summoner's setup
    // loads it by name.
    RegisterRavenTemplate();
    Open([this](SceneBuilder& b) {
      SceneNode room = b.Object("Basement");
      basement = room.get();
      SceneNode anchor = b.Object("RavenAnchor", room).At({0, 0, 20});
      anchor.Child("Placeholder").Add<engine::SpriteRenderer>();
      SceneNode pick = anchor.Child("PickPoint").At({0.5f, -1, 0});
      SceneNode lizardNode = b.Object("Lizard", room).At({2, -3, 20});
      lizardNode.Add<engine::SpriteRenderer>();
      fall = lizardNode.Add<LizardAnimFall>();
      SceneNode treasureNode = b.Object("Treasure", room);
      auto* flat = treasureNode.Add<FlatTreasure>(
          [&](FlatTreasure& f) { f.lizzard = lizardNode->transform(); });
      summoner = anchor.Add<RavenSummoner>([&](RavenSummoner& s) {
        s.ravenTemplate = engine::Resources::LoadTemplate(kRavenTemplate);
        s.anchorSphere = anchor->transform();
        // The animator is added to the summoner's own object from within its setup, so the
        // reference is in place before the summoner starts to work.
        s.animator = anchor.Add<engine::Animator>(
            [](engine::Animator& a) { a.SetController(OneState("Flight", 1)); });
        // The flight curve falls from 1 to 0 while the beak curve rises from 0 to 1, both as
        // straight lines.
        s.flightCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
        s.beakCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        // Each record is a sound and its time in seconds on the path. The path ends at about 4.67
        // s, so the records at 0.5 and 3 are reached and the one at 5 is not.
        s.sounds = {{"raven_landing", 0.5f}, {"raven_taking_off", 3}, {"raven_crowing", 5}};
        s.pickPoint = pick->transform();
        s.treasure = flat;
        s.fallAnim = fall;
      });
    });
    // The transform is kept because the pick hangs the lizard on the beak, after which the path
    // "Lizard" under the basement no longer leads to it.
    lizard = Under(basement, "Lizard")->transform();
  }
  engine::GameObject* basement = nullptr;
  RavenSummoner* summoner = nullptr;
  LizardAnimFall* fall = nullptr;
  engine::Transform* lizard = nullptr;
};

TEST_F(RavenSummonerTest, TheRavenComesPicksTheLizardAtTwoPointSixAndIsGone) {
  OpenBasement();
  ASSERT_TRUE(summoner->raven);
  EXPECT_FALSE(summoner->raven->activeSelf()) << "hidden until summoned";
  EXPECT_FALSE(Raven_Beak::canCraw);
  summoner->ComeInRavenCome(lizard);
  EXPECT_TRUE(LogContains("Come in little Raven come!"));
  EXPECT_TRUE(summoner->raven->activeSelf());
  EXPECT_FALSE(summoner->treasure->lizzard) << "no longer pinned";
  EXPECT_TRUE(CutScene::IsPlaying);
  // The checks fall at 2.5, 2.7 and 4.8 s: just before the pick at 2.6, just after it, and past
  // the end of the path.
  StepSeconds(2.5f);
  EXPECT_FALSE(summoner->eatenLizzard);
  // The emitter may carry the name with or without the clone suffix, so the two counts are added
  // and must come to one in total.
  EXPECT_EQ(CountOf("raven_landing@Raven(Clone)") + CountOf("raven_landing@Raven"), 1);
  StepSeconds(0.2f);
  EXPECT_TRUE(summoner->eatenLizzard);
  EXPECT_EQ(lizard->parent(), summoner->beak->transform()) << "carried off";
  // One step above the beak in sorting order draws the lizard in front of it.
  EXPECT_EQ(lizard->GetComponent<engine::SpriteRenderer>()->sortingOrder(),
            summoner->beak->SortOrder() + 1);
  StepSeconds(2.1f);
  EXPECT_TRUE(summoner->ravenIsGone);
  EXPECT_FALSE(CutScene::IsPlaying);
  int posted = 0;
  // rfind with position 0 finds the text only at the very start, so this counts events beginning
  // with "raven_", whatever their emitter.
  for (const std::string& e : Events()) posted += e.rfind("raven_", 0) == 0 ? 1 : 0;
  EXPECT_EQ(posted, 2) << "each record once; the one past 4.67 s never";
}

TEST_F(RavenSummonerTest, LeavingMidFlightEndsItsOwnBlockOnlyAndTheRavenWaitsAtTheStart) {
  OpenBasement();
  summoner->ComeInRavenCome(lizard);
  StepSeconds(1);
  // One second in, the raven is flying and holds the input, so switching the room off has to end
  // that hold.
  basement->SetActive(false);
  EXPECT_FALSE(CutScene::IsPlaying);
  basement->SetActive(true);
  EXPECT_TRUE(summoner->raven->activeSelf()) << "summoned, not gone";
  EXPECT_FALSE(summoner->ravenIsGone);
  // Another sequence's block is not the summoner's to clear.
  CutScene::IsPlaying = true;
  // The flight ended with the first leaving, so the summoner has no block of its own now; going
  // out and in again must leave the flag as it was set here.
  basement->SetActive(false);
  basement->SetActive(true);
  EXPECT_TRUE(CutScene::IsPlaying);
}

TEST_F(RavenSummonerTest, ASecondSummonsRestartsThePathAndKeepsTheLizardInTheBeak) {
  OpenBasement();
  summoner->ComeInRavenCome(lizard);
  StepSeconds(3);
  ASSERT_TRUE(summoner->eatenLizzard);
  summoner->ComeInRavenCome(lizard);
  // Six seconds have passed since the first summons, more than the 4.67 s of one path, but only
  // three since the second. The raven still being there shows that the time began again from zero.
  StepSeconds(3);
  EXPECT_FALSE(summoner->ravenIsGone) << "the path started again";
  EXPECT_TRUE(summoner->eatenLizzard);
  // Five seconds after the second summons the restarted path is over too, and it releases the
  // input just as a single flight does.
  StepSeconds(2);
  EXPECT_TRUE(summoner->ravenIsGone);
  EXPECT_FALSE(CutScene::IsPlaying);
}

}  // namespace
}  // namespace game::testing
