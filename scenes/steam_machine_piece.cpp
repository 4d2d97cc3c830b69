/*
 * Builds the "SteamMachine" object, gives its component the text manager and ties a child
 * transform to it as spawn point.
 */
#include "scenes/steam_machine_piece.h"

#include "engine/core/game_object.h"
#include "levels/level1/sm_text_manager.h"
#include "levels/level1/steam_machine.h"

namespace game {

SteamMachinePiece BuildSteamMachinePiece(SceneBuilder& b, engine::GameObject* parent,
                                         SMTextManager* textMan) {
  SteamMachinePiece out;
  SceneNode root = b.Object("SteamMachine", parent);
  out.root = root;
  out.machine = root.Add<SteamMachine>();
  out.machine->textMan = engine::Ref<SMTextManager>(textMan);
  // No position is given, so "SteamSpawn" sits at the machine's own origin.
  out.machine->spawnPoint = b.Object("SteamSpawn", root).get()->transform();
  return out;
}

}  // namespace game
