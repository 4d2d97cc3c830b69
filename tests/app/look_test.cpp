// "look": what the main camera and the overlay canvas show, in screen pixels.
#include "app/look.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/runner.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/screen/screen.h"
#include "engine/text/typeset.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"
#include "tests/support/scratch_folder.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Gives a sprite that can be told apart by name in the look's output; its pixels are never filled
// in, as no check here reads them.
std::shared_ptr<engine::Sprite> NamedSprite(const char* name) {
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  // 4 pixels at 4 to the unit: one unit square.
  auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 4);
  sprite->name = name;
  return sprite;
}

// An orthographic main camera 5 units high each way on a 1920x1080 screen: 108 pixels
// to the unit, the world's origin at the screen's centre.
class LookTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Defaults first, then the fixed size, so the pixel numbers expected below do not depend on an
    // earlier test.
    engine::Screen::UseDesktopDefaults();
    engine::Screen::SetResolution(1920, 1080);
    GameObject* cam = Make("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    // No orthographic size is set, so the scale rests on the camera's default of 5: 1080 / (2 * 5)
    // = 108 pixels to the unit.
    cam->AddComponent<engine::Camera>()->SetOrthographic(true);
  }
  void TearDown() override {
    // Screen settings are static and would otherwise carry over into the next test.
    engine::Screen::UseDesktopDefaults();
    EngineTest::TearDown();
  }
  GameObject* Sprited(const char* name, Vector3 at, GameObject* parent = nullptr) {
    GameObject* go = Make(name, parent);
    go->transform()->SetPosition(at);
    // Object and sprite share one name, so a check on the sprite field can use the object's name.
    go->AddComponent<engine::SpriteRenderer>()->sprite = NamedSprite(name);
    return go;
  }
  // Gives null when no item has the path, which is how the tests show that an object was left out.
  // The pointer leads into look.items, so the look must outlive it.
  static const app::LookItem* Item(const app::LookResult& look, const std::string& path) {
    for (const app::LookItem& i : look.items) {
      if (i.path == path) return &i;
    }
    return nullptr;
  }
};

TEST_F(LookTest, ListsWhatIsInViewWithItsPixelsSpriteTextAndCollider) {
  // The centre lands on pixel (1176, 648). Taking off half of the 108-pixel square gives the
  // lower-left corner (1122, 594) expected below, with y counted upward from the bottom of the
  // screen.
  GameObject* face = Sprited("Face", {2, 1, 0});
  Sprited("Hand", {0, 0, 0}, face)->AddComponent<engine::BoxCollider>();
  // The label has no sprite or collider, so its text alone must get it listed.
  GameObject* label = Make("Label", face);
  label->AddComponent<engine::Typeset>()->SetText("3:00");
  // From here on, each object has a different reason to be left out: inactive, out of view, fully
  // clear, bare, or out of reach of rays.
  Sprited("Hidden", {0, 0, 0})->SetActive(false);
  // The view reaches 960 / 108, about 8.9 units, to each side, so x = 20 lies well outside it.
  Sprited("FarRight", {20, 0, 0});
  Sprited("Faded", {0, 0, 0})->GetComponent<engine::SpriteRenderer>()->color.a = 0;
  Make("Empty");  // nothing to see or tap
  GameObject* sensor = Make("Sensor");
  sensor->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
  sensor->AddComponent<engine::BoxCollider>();  // no ray reaches it: nothing to tap
  StepFrames(1);

  const app::LookResult look = app::LookAtScreen();
  EXPECT_EQ(look.camera, "Main Camera");
  EXPECT_EQ(look.screenWidth, 1920);
  const app::LookItem* f = Item(look, "Face");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->view, "camera");
  EXPECT_EQ(f->sprite, "Face");
  EXPECT_FALSE(f->collider);
  // Centre (960 + 2 * 108, 540 + 108), one unit square.
  EXPECT_EQ(std::make_tuple(f->x, f->y, f->width, f->height), std::make_tuple(1122, 594, 108, 108));
  const app::LookItem* hand = Item(look, "Face/Hand");
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->collider);
  const app::LookItem* text = Item(look, "Face/Label");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "3:00");
  // Each name is a path of its own, since these objects were made without a parent.
  for (const char* gone : {"Hidden", "FarRight", "Faded", "Empty", "Sensor"})
    EXPECT_EQ(Item(look, gone), nullptr) << gone;
}

TEST_F(LookTest, OverlayCanvasItemsComeInScreenPixelsAfterTheCamerasOwn) {
  Sprited("World", {0, 0, 0});
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<engine::Canvas>();
  GameObject* back = Make("BackButton", canvas);
  auto* image = back->AddComponent<engine::Image>();
  image->SetSprite(NamedSprite("BackArrow"));
  // Both anchors at (0, 1) pin the button to the canvas's top left corner, pixel (0, 1080). The
  // offset (120, -120) puts its centre at (120, 960), and half of 160 off each way gives the
  // corner (40, 880).
  image->rectTransform()->SetAnchorMin({0, 1});
  image->rectTransform()->SetAnchorMax({0, 1});
  image->rectTransform()->SetSizeDelta({160, 160});
  image->rectTransform()->SetAnchoredPosition({120, -120});
  StepFrames(1);

  const app::LookResult look = app::LookAtScreen();
  // The canvas object itself has nothing to show and must not add a third item.
  ASSERT_EQ(look.items.size(), 2u);
  EXPECT_EQ(look.items[0].path, "World");
  const app::LookItem& b = look.items[1];
  EXPECT_EQ(b.path, "Canvas/BackButton");
  EXPECT_EQ(b.view, "overlay");
  EXPECT_EQ(b.sprite, "BackArrow");
  EXPECT_EQ(std::make_tuple(b.x, b.y, b.width, b.height), std::make_tuple(40, 880, 160, 160));

  const std::string text = app::FormatLook(look);
  EXPECT_NE(text.find("overlay Canvas/BackButton  x 40 y 880 w 160 h 160 (centre 120 960)"),
            std::string::npos)
      << text;
  const nlohmann::json json = app::LookToJson(look);
  // Index 1 is the button, since the camera's "World" comes before it.
  EXPECT_EQ(json["objects"][1]["rect"], nlohmann::json({40, 880, 160, 160}));
  EXPECT_EQ(json["objects"][1]["sprite"], "BackArrow");
}

// "--script -": commands as a person types them, "look" among them.
class TypedCommandsTest : public ::testing::Test {
 protected:
  // The exit status, both output streams and the full text of the trace file of one run.
  struct Result {
    int status;
    std::string out, err, trace;
  };
  // Runs the game on the title scene with the typed text in place of standard input. Data and
  // trace go to a scratch folder made for this call, so no run finds the save of another.
  Result Run(const std::string& typed) {
    test::ScratchFolder scratch("clockworld-typed");
    const std::string trace = (scratch.path() / "trace.jsonl").string();
    std::vector<std::string> args{"--scene",    "TitleScreen_New",       "--script", "-",
                                  "--data-dir", scratch.path().string(), "--trace",  trace};
    app::RunnerOptions options;
    std::ostringstream out, err;
    // A negative status means the options were accepted and the game should run; any other value
    // is already the final status and skips RunGame.
    int status = app::ParseOptions(args, options, err);
    std::istringstream in(typed);
    // Only a pointer is stored, so the stream has to live until RunGame returns.
    options.input = &in;
    if (status < 0) status = app::RunGame(options, out, err);
    // The trace is read back after the run but while the scratch folder is still in scope.
    std::ifstream t(trace);
    std::stringstream lines;
    lines << t.rdbuf();
    return {status, out.str(), err.str(), lines.str()};
  }
};

TEST_F(TypedCommandsTest, EachLineRunsAsTypedAndLookShowsTheTitle) {
  // Six seconds at 30 frames a second are the 180 frames named in the look's heading. The script
  // has five lines, two of them expects, which the summary must count.
  Result r =
      Run("wait 6s\nlook\nexpect active Start\ntap on Start\nexpect active Page1 within 3s\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("look at frame 180: screen 1920x1080, main camera 'Main Camera'"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("camera  Menu/Step1/Start"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("tap  text \"Start\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("script -: 5 lines, 2 of 2 expects held"), std::string::npos) << r.out;
  // The look comes before the summary: a person reads it before typing on.
  EXPECT_LT(r.out.find("look at frame"), r.out.find("clockworld: scene"));
  // The same look also goes to the trace, so a tool can read it without parsing the printed text.
  EXPECT_NE(r.trace.find("\"kind\":\"look\""), std::string::npos);
  EXPECT_NE(r.trace.find("\"path\":\"Menu/Step1/Start\""), std::string::npos);
}

TEST_F(TypedCommandsTest, AMistypedLineIsSkippedAndTheRunSaysSoAtTheEnd) {
  Result r = Run("wait 2\nlok\nexpect scene TitleScreen_New\n");
  // The expect after the bad line still runs and holds, so the status of 2 comes from the refused
  // line alone.
  EXPECT_EQ(r.status, 2);
  // The "-" is the script's name for standard input and the 2 is the line typed.
  EXPECT_NE(r.err.find("-:2: unknown command 'lok' (line skipped)"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("1 of 1 expect held"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("1 line of standard input refused"), std::string::npos) << r.err;
}

TEST_F(TypedCommandsTest, AFailedExpectEndsTheRunAtItsLine) {
  Result r = Run("wait 2\nexpect scene Level1 within 3\nlook\n");
  // A failed expect gives 1, apart from the 2 of a refused line.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("-:2: expectation failed"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("look at"), std::string::npos) << "never reached";
}

}  // namespace
