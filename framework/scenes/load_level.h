#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

namespace game {

class ScreenManager;

// Tap targets that start a sister scene's load. The press must hit the target's own
// collider first; the release counts when the pointer stayed within 15 pixels. The
// object's tag chooses the sister: "Player1" the first, "Player2" the second.
class SceneTapTarget : public engine::Component {
 public:
  bool isActive = false;                // a press on it is held
  engine::Vector3 mouseDownPosition{};  // pixels

  void Update() override;

 protected:
  virtual void OnTapped(bool firstSister) = 0;
};

// Shows the chosen sister's notice and loads her scene through the loading scene.
class LoadLevel : public SceneTapTarget {
 public:
  engine::Ref<engine::GameObject> loadP1;
  engine::Ref<engine::GameObject> loadP2;

  // For binding to a button.
  void LoadLevelBrenna() { StartRoutine(LoadBrenna()); }
  void LoadLevelIsolde() { StartRoutine(LoadIsolde()); }
  // Wait 4 s, then load "VornBrenna" or "VarnIsolde".
  engine::Routine LoadBrenna();
  engine::Routine LoadIsolde();

 protected:
  void OnTapped(bool firstSister) override;
};

// Hands the chosen sister's scene to the screen manager's covered load.
class LoadLoadingScene : public SceneTapTarget {
 public:
  engine::Ref<ScreenManager> load;

 protected:
  void OnTapped(bool firstSister) override;
};

}  // namespace game
