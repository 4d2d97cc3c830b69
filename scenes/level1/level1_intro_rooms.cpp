/*
 * Builds the pre-intro room, then the intro room, and last the object with the start switch,
 * because the switch is handed the pre-intro's game object.
 */
#include "scenes/level1/level1_intro_rooms.h"

#include "framework/rooms/hub01.h"
#include "framework/sound/play_forest_ambience.h"
#include "framework/story/intro.h"
#include "framework/story/level1_intro_enable.h"
#include "framework/story/pre_intro.h"
#include "scenes/level1/intro_room.h"
#include "scenes/level1/pre_intro_room.h"

namespace game {

Level1Intro BuildLevel1Intro(SceneBuilder& b, RoomShell& rooms, engine::Camera* mainCamera,
                             Hub01* hub, PlayForestAmbience* forAmb) {
  Level1Intro out;
  out.preIntro = BuildPreIntroRoom(b, rooms);
  out.intro = BuildIntroRoom(b, rooms, mainCamera, forAmb);
  b.Object("Level1IntroEnable").Add<Level1IntroEnable>([&](Level1IntroEnable& e) {
    e.intro = out.preIntro->gameObject();
    // The hub may be null, and then the switch's own default for that field stays.
    if (hub) e.hub = hub->gameObject();
    e.forAmb = forAmb;
  });
  return out;
}

}  // namespace game
