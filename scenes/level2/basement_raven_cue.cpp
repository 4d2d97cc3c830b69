/*
 * Polls each frame until the lizard has fallen, then calls the raven to it, repeating the call
 * until isInTheRoom turns true.
 */
#include "scenes/level2/basement_raven_cue.h"

#include "engine/core/transform.h"
#include "levels/level2/raven_summoner.h"
#include "levels/level2/treasure_fall.h"

namespace game {

void BasementRavenCue::Update() {
  TreasureFall* fall = treasureFall.get();
  RavenSummoner* raven = summoner.get();
  if (!fall || !raven || !fall->lizardFallen || raven->isInTheRoom) return;
  raven->ComeInRavenCome(lizard.get());
}

}  // namespace game
