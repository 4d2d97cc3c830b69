/*
 * Stores which sister is played as a preference and switches scene objects to match. SetSister
 * writes the value, then reads it back for the log and the room prefabs, so both follow the stored
 * preference.
 */
#include "framework/core/sister_set.h"

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "framework/core/string_pimp.h"
#include "framework/rooms/room.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kKey = "SisterSet";
}

// An unset preference reads 0, which means Isolde.
bool SisterSet::Brenna() { return PlayerPrefs::GetInt(kKey, 0) == 1; }

void SisterSet::SetBrenna(bool value) { PlayerPrefs::SetInt(kKey, value ? 1 : 0); }

void SisterSet::SetSister(bool brenna) {
  SetBrenna(brenna);
  if (Brenna()) {
    Debug::Log(StringPimp::B_Purple("Sister Set To Brenna"));
  } else {
    Debug::Log(StringPimp::B_Salmon("Sister Set To Isolde"));
  }
  // Only edit mode flips the prefabs here; in play the choice is just stored and logged.
  if (Application::isEditor() && !Application::isPlaying()) ActivateRightPrefabs();
}

void SisterSet::ActivateRightPrefabs() {
  bool brenna = Brenna();
  for (Room* room : FindObjectsOfType<Room>()) {
    if (GameObject* b = room->brennaPrefab.get()) b->SetActive(brenna);
    if (GameObject* i = room->isoldePrefab.get()) i->SetActive(!brenna);
  }
}

void SisterSet::TellSister() {
  // Stays silent in scenes without a room.
  if (!FindObjectOfType<Room>()) return;
  Debug::Log(StringPimp::B("Playing As {0}"), Brenna() ? "Brenna" : "Isolde");
}

void SisterNewspaper::Start() {
  GameObject* shown = SisterSet::Brenna() ? Brenna.get() : Isolde.get();
  if (shown) shown->SetActive(true);
}

}  // namespace game
