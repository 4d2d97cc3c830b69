#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "framework/input/developer_keys.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::KeyCode;
using DeveloperKeysTest = test::EngineTest;

// The whole list, so a new binding shows here; no two bindings read one key in one place.
TEST_F(DeveloperKeysTest, TheTableListsEveryBindingAndNoneClash) {
  std::vector<std::string> listed;
  for (const DeveloperKey& k : DeveloperKeys::All()) {
    listed.push_back(std::string(engine::KeyName(k.key)) + " " + std::string(k.owner) + " (" +
                     std::string(k.place) + (k.build == DevKeyBuild::Editor ? ", editor)" : ")"));
    EXPECT_EQ(DeveloperKeys::Of(k.id), k.key) << k.owner;
    EXPECT_FALSE(k.does.empty()) << k.owner;
  }
  const std::vector<std::string> expected{
      "left shift TicketBoothButton (the ticket booth's close-up, editor)",
      "left shift JackBox (the jack-in-the-box, editor)",
      "left shift EnterTheClockWorld (the level-1 hub's first arrival, editor)",
      "k TicketBoothButtonInserter (the ticket booth's button slot, editor)",
      "k RadioJumble (the radio, editor)",
      "t TimeYouLost (the end screen, editor)",
      "c MouseCursor (anywhere, editor)",
      "m HubArtControll (the hubs, editor)",
      "a BulbCollider (the hanging bulb)",
      "p RavenAnim (the raven)",
      "space CinematicMove (the cinematic recording rig)",
      "space SpeckAnim (a dissolve being play-tested)",
  };
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(DeveloperKeys::Clashes(DeveloperKeys::All()), std::vector<std::string>{});
}

// A tool binding a key that another reads in the same place, or anywhere, is caught.
TEST_F(DeveloperKeysTest, AKeyBoundTwiceInOnePlaceIsAClash) {
  std::vector<DeveloperKey> keys(DeveloperKeys::All().begin(), DeveloperKeys::All().end());
  keys.push_back({DevKey::Count, KeyCode::C, DevKeyBuild::Any, DeveloperKeys::kAnywhere,
                  "FreeCamera", "pressed: flies"});
  keys.push_back(
      {DevKey::Count, KeyCode::K, DevKeyBuild::Editor, "the radio", "RadioTool", "pressed: tunes"});
  keys.push_back({DevKey::Count, KeyCode::T, DevKeyBuild::Editor, "the title", "TitleTool",
                  "pressed: elsewhere, so no clash"});
  keys.push_back({DevKey::Count, KeyCode::F8, DevKeyBuild::Any, DeveloperKeys::kAnywhere,
                  "DebugCanvasToggle", "pressed: a key nobody else reads"});
  EXPECT_EQ(DeveloperKeys::Clashes(keys),
            (std::vector<std::string>{
                "k: RadioJumble (the radio) and RadioTool (the radio)",
                "c: MouseCursor (anywhere) and FreeCamera (anywhere)",
            }));
}

}  // namespace
}  // namespace game
