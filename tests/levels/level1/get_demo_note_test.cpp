/*
 * Builds one object with a collider, a sprite and a text, and taps it three times: the first tap
 * shows the note, the second puts it away and logs the end of the demo, and the third shows it
 * again.
 */
#include "levels/level1/get_demo_note.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "tests/levels/level1/well_fixture.h"

namespace game::testing {
namespace {

TEST_F(OverlayRigTest, TheDemoNoteShowsOnceATimeAndEndsTheDemoWhenPutAway) {
  GetDemoNote* demo = nullptr;
  Open([&](SceneBuilder& b) {
    SceneNode node = b.Object("DemoNote").At({0, 0, 24}).Layer("CastOrder0");
    node.Add<engine::BoxCollider>();
    auto* art = node.Add<engine::SpriteRenderer>();
    SceneNode words = node.Child("Words");
    auto* text = words.Add<engine::Typeset>();
    demo = node.Add<GetDemoNote>([&](GetDemoNote& d) {
      d.note = art;
      d.text = text;
      d.localUIShow.transform = node->transform();
    });
  });
  Tap("DemoNote");
  EXPECT_EQ(Events(), (std::vector<std::string>{"well_push_button_clicked@DemoNote",
                                                "intr_press_bre@DemoNote"}));
  EXPECT_EQ(demo->note->sortingOrder(), GetDemoNote::kNoteOrder);
  EXPECT_EQ(demo->text->renderer()->sortingOrder(), GetDemoNote::kTextOrder);
  StepSeconds(1);
  Tap("DemoNote");  // puts it away; no second show meanwhile
  StepSeconds(1);
  // Still one after two taps: the closing tap hits the same object but does not count as a new
  // show.
  EXPECT_EQ(CountOf("well_push_button_clicked@DemoNote"), 1);
  EXPECT_EQ(LogCount("End of Demo"), 1u);
  EXPECT_FALSE(demo->showing());
  // This tap opens the note again because showing() has fallen back to false during the second
  // stepped above.
  Tap("DemoNote");
  EXPECT_EQ(CountOf("well_push_button_clicked@DemoNote"), 2) << "shown again after a show";
}

}  // namespace
}  // namespace game::testing
