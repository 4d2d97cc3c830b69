#pragma once

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BasementTextManager;
class HouseRope;
class HuntTheLizzard;
class LizardAnim;
class PuddleText;
class VerticalSwipeCam;

// What the basement's found-text pieces share: the sister whose texts they carry, the
// room camera, the text counter their zones count to, and the basement's floor.
struct FoundTextsSettings {
  bool brenna = true;
  VerticalSwipeCam* verticalCam = nullptr;
  BasementTextManager* counter = nullptr;
  float floorY = -2.8f;
  float wallZ = 20;
};

// The rope "Rope" hanging from the ceiling: joints "RopeJoint0".. on 2D bodies, its tap
// collider "RopeTap", its text "RopeText" and the zone on the floor its end falls into.
HouseRope* BuildHouseRopePiece(SceneBuilder& b, engine::GameObject* parent,
                               const FoundTextsSettings& s);
// The wine barrel "WineBarrel": the cork "Cork", the stream "WineStream", the puddle
// "Puddle" and its text "WineText", and the zone the puddle grows into.
PuddleText* BuildWinePiece(SceneBuilder& b, engine::GameObject* parent,
                           const FoundTextsSettings& s);
// The hunt "LizardHunt" of the room's lizard: the vases "VaseA" and "VaseB", the paths, the
// footprints "TrackText" and the cage "Cage" with the zone inside it.
HuntTheLizzard* BuildLizardHuntPiece(SceneBuilder& b, engine::GameObject* parent,
                                     const FoundTextsSettings& s, engine::Transform* lizard,
                                     LizardAnim* anim);
// The three goal texts on the wall, the blob behind them and the flight; the counter with
// its three glows.
void BuildSolvedTextsPiece(SceneBuilder& b, engine::GameObject* parent, const FoundTextsSettings& s,
                           HouseRope* rope, PuddleText* wine, HuntTheLizzard* hunt);
// The counter "TextCounter" with its glows, before the pieces that count to it.
BasementTextManager* BuildTextCounter(SceneBuilder& b, engine::GameObject* parent,
                                      const FoundTextsSettings& s);

}  // namespace game
