/*
 * Builds the closing scene: input, camera and sound, then a final screen that is active from the
 * start and a credits tree that is not. The final screen's Credits button is linked to that tree,
 * which holds three stops for the camera, the clock with its lid, and the thanks. Links made
 * through the scene builder go by object path, so one may name an object built later, as the
 * button does; a renamed object needs its path changed too.
 */
#include "scenes/level3/the_end_scene.h"

#include <memory>
#include <string>

#include "engine/camera/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/text/typeset.h"
#include "engine/ui/event_system.h"
#include "framework/clock/rotate_lid.h"
#include "framework/sound/theme_and_ambience.h"
#include "framework/story/end_sequence2.h"
#include "framework/story/exit_and_credit.h"
#include "framework/story/exit_to_intro.h"
#include "framework/story/time_you_lost.h"
#include "framework/story/to_end_everything.h"
#include "interface/text/xml_text.h"
#include "scenes/support/rigs.h"

namespace game {

using namespace engine;

namespace {

// A centred world text; with an ID it shows that line of the text table.
Typeset* AddText(SceneNode& node, float points, const char* id = nullptr) {
  Typeset* text = node.Add<Typeset>([&](Typeset& t) {
    t.SetFontSize(points);
    t.SetAlignment(TextAlignment::Center);
  });
  // Without an ID no XmlText is added, which leaves the words to another component, as with the
  // minutes.
  if (id) node.Add<XmlText>([&](XmlText& x) { x.ID = id; });
  return text;
}

// Camera heights of the credits: the intro's clock, the thanks, and the dark below.
constexpr float kClockY = -30;
constexpr float kThanksY = -60;
constexpr float kEndY = -90;

// Only the minutes are active at first. The first text and the links start inactive, and
// EndSequence2 holds a pointer to each.
void BuildFinalScreen(SceneBuilder& b) {
  SceneNode screen = b.Object("FinalScreen");
  auto* sequence = screen.Add<EndSequence2>();

  SceneNode minutes = screen.Child("Minutes").At({0, 6, 0});
  Typeset* minutesText = AddText(minutes, 80);
  minutes.Add<TimeYouLost>([&](TimeYouLost& t) { t.typeset = minutesText; });
  sequence->lostTime = minutes->GetComponent<TimeYouLost>();

  SceneNode first = screen.Child("FirstText").At({0, -2, 0}).Inactive();
  Typeset* firstText = AddText(first, 24, "End_Screen_Time");
  sequence->firstText = first;
  sequence->typeset = {minutesText, firstText};

  SceneNode links = screen.Child("Links").At({0, -10, 0}).Inactive();
  sequence->buttons = links;
  SceneNode credits = links.Child("Credits").Layer("CastOrder0");
  AddText(credits, 30, "End_Screen_Credits");
  credits.Add<BoxCollider>([](BoxCollider& c) { c.size = {16, 4, 1}; });
  // No test tower here: nothing to take down before the credits.
  auto* toEnd = credits.Add<ToEndEverything>([&](ToEndEverything& t) {
    t.colObj = credits;
    t.fontSizeExit = 30;
    t.fontSizeEnter = 34;
  });
  // Here tower is the root of the whole final screen, which includes this button.
  toEnd->tower = screen;
  SCENE_LINK(b, toEnd, end, "Credits");
}

void BuildCredits(SceneBuilder& b) {
  SceneNode credits = b.Object("Credits").Inactive();
  auto* credit = credits.Add<ExitAndCredit>();
  credits.Add<ExitToIntro>();
  SCENE_LINK(b, credit, camera, "Main Camera");
  // The goals are linked in the order of this list, from y = -30 down to -90, 30 units apart.
  for (const auto& [name, y] :
       {std::pair{"Goal0", kClockY}, std::pair{"Goal1", kThanksY}, std::pair{"Goal2", kEndY}}) {
    SceneNode goal = credits.Child(name).At({0, y, 0});
    goal.Add<MeshFilter>();
    goal.Add<MeshRenderer>();
    b.Link(credit, credit->camGoals, "camGoals", std::string("Credits/") + name);
  }

  SceneNode intro = credits.Child("IntroStuff");
  // Key and stand hang 4 and 12 units below the clock, at y = -34 and -42, and follow if kClockY
  // changes.
  intro.Child("WindUpKey").At({6, kClockY - 4, 2}).Add<MeshRenderer>();
  intro.Child("Stand").At({0, kClockY - 12, 2}).Add<MeshRenderer>();
  SCENE_LINK(b, credit, introStuff, "Credits/IntroStuff");

  SceneNode clock = credits.Child("Clock").At({0, kClockY, 0});
  SceneNode faceB = clock.Child("FaceBrenna").Inactive();
  faceB.Add<MeshRenderer>();
  SceneNode faceI = clock.Child("FaceIsolde").Inactive();
  faceI.Add<MeshRenderer>();
  // Both faces are inactive at this point, so the clock has none showing until one is switched on.
  credit->faceBrenna = faceB;
  credit->faceIsolde = faceI;
  SceneNode lid = clock.Child("Lid").At({0, 0, -1}).Layer("CastOrder0");
  lid.Add<MeshFilter>();
  lid.Add<MeshRenderer>();
  lid.Add<BoxCollider>([](BoxCollider& c) { c.size = {10, 10, 0.5f}; });
  credit->clockLid = lid.Add<RotateLid>([](RotateLid& r) {
    r.minAng = 180;
    r.maxAng = 330;
    r.speed = 6;
  });
  // The lid is handed over twice: as its RotateLid component in clockLid and as the object here.
  credit->lid = lid;
  auto material = [](const char* name) {
    auto m = std::make_shared<Material>(Shader::Register("Horvik/Lid"));
    m->name = name;
    return m;
  };
  // Two separate materials on one shader. Neither is put on the lid's renderer here; ExitAndCredit
  // just holds them.
  credit->brenna = material("LidBrenna");
  credit->isolde = material("LidIsolde");

  // Shares its height with Goal1, so the text is level with the camera's second stop.
  SceneNode thanks = credits.Child("Thanks").At({0, kThanksY, 0}).Inactive();
  AddText(thanks, 30, "End_Credits_Thanks");
  credit->thanks = thanks;
}

}  // namespace

void BuildTheEndScene(Scene& scene) {
  SceneBuilder b(scene);
  BuildInputService(b);
  // The input service asks the UI first on every press, also where there is no canvas.
  b.Object("EventSystem").Add<EventSystem>();
  // Where the credits keep the camera's depth from their first move on.
  BuildMainCamera(b, {0, 0, ExitAndCredit::kCamZ});
  BuildEffectCamera(b);
  b.Object("ThemeAndAmbience").Add<ThemeAndAmbience>();
  // The final screen lies around the camera's starting height of 0, from y = 6 to -10, clear of
  // the credits that begin near -30.
  BuildFinalScreen(b);
  BuildCredits(b);
}

}  // namespace game
