/*
 * Runs the train room as a chain of callbacks. Enter sets the light and the train sound and shows
 * the chapter text for the finished level; the text's callback starts the year journey, and the
 * journey's callback starts LoadNextLevel. The next scene loads only if each step calls back.
 */
#include "framework/story/end_text.h"

#include <array>

#include "engine/core/debug.h"
#include "engine/math/color.h"
#include "framework/core/sister_set.h"
#include "framework/fade/effect_cam.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/scenes/scene_loading.h"
#include "framework/sound/audio_manager.h"
#include "framework/story/time_travelling.h"
#include "interface/text_anim/chapter_text_anim.h"

namespace game {

using namespace engine;

namespace {

// Rows are indexed by the value of the level that has ended, so their order must match the enum.
struct LevelRoad {
  const char* textBrenna;
  const char* textIsolde;
  int fromYear;
  int toYear;
  const char* scene;
};

// Levels One and Two; after the third nothing follows the train.
constexpr std::array<LevelRoad, 2> kRoads{{
    {"Before_World_2_B", "Before_World_2_I", 1927, 1932, "Level2"},
    {"Before_World_3_B", "Before_World_3_I", 1932, 1937, "Level3"},
}};

}  // namespace

EndText::Journey EndText::journey = &TimeTravelling::GoThroughTime;

void EndText::Enter() {
  TapCircles::LightAngle = 0;
  EffectCam::SetGradientColor(Color::black);
  EffectCam::SetGradientMultiply(true);
  AudioManager::Instance()->TriggerEvent("train_interior_start", gameObject());

  const auto index = static_cast<std::size_t>(level);
  // A negative level becomes a huge index, so this one test covers both ends. Three has the value
  // 2, the table's size, and returns here with the train sound running.
  if (index >= kRoads.size()) return;
  const LevelRoad road = kRoads[index];
  Ref<EndText> self(this);
  ChapterTextAnim::ShowText(
      SisterSet::Brenna() ? road.textBrenna : road.textIsolde,
      [self, road] {
        // Copies road and holds a Ref, since this can run after Enter has returned.
        auto arrived = [self, road] {
          if (EndText* room = self.get()) room->StartRoutine(room->LoadNextLevel(road.scene));
        };
        if (journey) {
          journey(road.fromYear, road.toYear, arrived, 2.5f, 1.0f);
        } else {
          // Without a journey the text leads straight to the load.
          arrived();
        }
      },
      0);
}

void EndText::Exit(Name toRoom) {
  Debug::Log("{0}", ToString(toRoom));
  RoomManager::ChangeRoom(Name::EndText, toRoom);
}

Routine EndText::LoadNextLevel(std::string scene) {
  AudioManager::Instance()->TriggerEvent("train_interior_stop", gameObject());
  SceneLoading::Load(scene);
  co_return;
}

}  // namespace game
