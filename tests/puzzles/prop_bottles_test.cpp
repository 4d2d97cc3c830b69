/*
 * Checks how PropBottles shows one sister's set of bottles and writes numbers on its labels. Build
 * puts both sets under one parent and hands them to the component, which shows the current
 * sister's set and hides the other. The label lists are filled in child order, so the tests can
 * compare texts by position.
 */
#include "puzzles/prop_bottles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/text/typeset.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// Each sister's set of bottles: the first sister's with 27 labels (the fourth hidden), the
// second's with three.
class PropBottlesTest : public TurnTest {
 protected:
  void Build() {
    BuildPiece([&](SceneBuilder& b) {
      SceneNode props = b.Object("Bottles");
      SceneNode first = props.Child("BrennaBottles");
      SceneNode second = props.Child("IsoldeBottles");
      for (int i = 0; i < 28; ++i) {
        SceneNode label = first.Child("Label" + std::to_string(i));
        if (i == 3) label.Inactive();
        firstLabels.push_back(label.Add<Typeset>());
      }
      for (int i = 0; i < 3; ++i) {
        secondLabels.push_back(second.Child("Label" + std::to_string(i)).Add<Typeset>());
      }
      props.Add<PropBottles>([&](PropBottles& p) {
        p.brenna = first.get();
        p.isolde = second.get();
      });
      brenna = first;
      isolde = second;
    });
  }
  static std::vector<std::string> Texts(const std::vector<Typeset*>& labels) {
    std::vector<std::string> out;
    for (const Typeset* t : labels) out.push_back(t->text());
    return out;
  }

  GameObject* brenna = nullptr;
  GameObject* isolde = nullptr;
  std::vector<Typeset*> firstLabels, secondLabels;
};

TEST_F(PropBottlesTest, TheSecondSisterSeesHerOwnBottlesNumberedFromTheStart) {
  SisterSet::SetBrenna(false);
  Build();
  EXPECT_FALSE(brenna->activeSelf());
  EXPECT_TRUE(isolde->activeSelf());
  EXPECT_EQ(Texts(secondLabels), (std::vector<std::string>{"120", "121", "132"}));
  // The set that is hidden gets no numbers at all.
  EXPECT_EQ(firstLabels[0]->text(), "");
}

TEST_F(PropBottlesTest, TheFirstSistersActiveLabelsTakeTheNumbersInOrderThenRandomOnes) {
  std::vector<std::vector<std::string>> runs;
  for (int seed : {1, 2}) {
    Random::InitState(seed);
    // Build appends to these lists, so without clearing them the second run would read the labels
    // of the first.
    firstLabels.clear();
    secondLabels.clear();
    Build();
    EXPECT_TRUE(brenna->activeSelf());
    EXPECT_FALSE(isolde->activeSelf());
    EXPECT_EQ(firstLabels[3]->text(), "") << "a hidden label is passed over";
    std::vector<std::string> shown = Texts(firstLabels);
    // Dropping the hidden label closes the gap: label 4 moves to index 3 and lines up with the
    // fourth number.
    shown.erase(shown.begin() + 3);
    for (std::size_t i = 0; i < PropBottles::defaultPlaythroughs.size(); ++i) {
      EXPECT_EQ(shown[i], std::to_string(PropBottles::defaultPlaythroughs[i])) << i;
    }
    // 28 labels less the hidden one leave 27, so the last two, at 25 and 26, take random numbers
    // from 120 to 1499, both ends allowed.
    for (std::size_t i = 25; i < shown.size(); ++i) {
      const int n = std::stoi(shown[i]);
      EXPECT_GE(n, 120);
      EXPECT_LE(n, 1499);
    }
    runs.push_back({shown.begin() + 25, shown.end()});
  }
  EXPECT_NE(runs[0], runs[1]) << "labels past the 25th differ from run to run";
}

}  // namespace
}  // namespace game::testing
