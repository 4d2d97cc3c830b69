#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

// The device's sister, kept in the stored preference "SisterSet" (1 = the first
// sister). Read at every use: there is no cached copy.
class SisterSet {
 public:
  static bool Brenna();
  static void SetBrenna(bool value);

  // Stores the choice and logs it; in the editor outside play also fixes the rooms.
  static void SetSister(bool brenna);
  static void SetBrenna() { SetSister(true); }
  static void SetIsolde() { SetSister(false); }
  // Editor aids.
  static void ActivateRightPrefabs();
  static void TellSister();
};

// Fixes the sister as the scene's objects are created.
class BuildSisterSet : public engine::Component {
 public:
  bool brenna = false;
  void Awake() override { SisterSet::SetSister(brenna); }
};

// A sister-specific x position for the vertical swipe camera on the same object.
class SisterHouseCamera : public engine::Component {
 public:
  float GetXPos() const { return SisterSet::Brenna() ? 24.6f : 0.0f; }
};

// Shows the played sister's newspaper (both variants start inactive).
class SisterNewspaper : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Brenna;
  engine::Ref<engine::GameObject> Isolde;
  void Start() override;
};

}  // namespace game
