#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"
#include "framework/input/developer_keys.h"

namespace game {

// Every developer key of the game: the levels' editor shortcuts and the developer tools'
// keys, one row each in the table of developer_keys.cpp. Code asks the table for its key
// (DeveloperKeys::Of) instead of naming one, so the table is the whole list, and a key
// that two bindings would read at once in one place is a clash the table's test reports.
enum class DevKey {
  SolveTicketGrid,
  OpenJackBox,
  SkipClockWorldArrival,
  InsertTicketButton,
  RadioAsOnMobile,
  LogMinutesPlayed,
  ToggleCursor,
  SwitchHubMist,
  DragBulb,
  RavenPicks,
  PlayCinematicMove,
  ReplayDissolve,
  // Level 2 and 3 editor shortcuts.
  PostWithoutEnvelope,
  BreakBarrelAtOnce,
  OpenBellDoor,
  GeneratorTakesAnySymbol,
  TurnOdilesGears,
  // The free camera (FancyCam) of editor runs.
  FreeCamPlayMove,
  FreeCamFlight,
  FreeCamSpeedWheel,
  FreeCamDurationWheel,
  FreeCamLevel,
  FreeCamUp,
  FreeCamDown,
  FreeCamSwapPoses,
  FreeCamStoreStart,
  FreeCamStoreEnd,
  FreeCamCopySave,
  FreeCamRestoreSave,
  FreeCamHelpText,
  FreeCamCursor,
  FreeCamStartLevel1,
  FreeCamStartLevel2,
  FreeCamStartLevel3,
  // The debug canvas's keys and the test UI item.
  ToggleDebugCanvas,
  RestartAtTitle,
  SpawnTestUiItem,
  // The test cameras, each in its developer scene.
  TrailerStart,
  VesnaOwnAim,
  VesnaTurnLeft,
  VesnaTurnRight,
  VesnaZoom,
  DemoKeyPress,
  Count  // not a key: the number of bindings
};

// Editor: only the engine's editor reads the key; Any: every build does.
enum class DevKeyBuild { Editor, Any };

struct DeveloperKey {
  DevKey id;
  engine::KeyCode key;
  DevKeyBuild build;
  // Where the binding acts: a room, a piece or a rig, or kAnywhere. Two bindings clash when
  // they share a key and a place (anywhere shares every place).
  std::string_view place;
  std::string_view owner;  // the component that reads the key
  std::string_view does;
};

// Two bindings that share a key and a place on purpose, with why that is harmless or meant.
struct SharedDeveloperKey {
  DevKey first;  // the earlier row of the table
  DevKey second;
  std::string_view why;
};

class DeveloperKeys {
 public:
  static constexpr std::string_view kAnywhere = "anywhere";

  static engine::KeyCode Of(DevKey id);
  static std::span<const DeveloperKey> All();
  // Each pair of bindings in `keys` that share a key and a place, as "KEY: OWNER (PLACE)
  // and OWNER (PLACE)".
  static std::vector<std::string> Clashes(std::span<const DeveloperKey> keys);
  // The clash text of one pair, as Clashes words it.
  static std::string ClashText(const DeveloperKey& a, const DeveloperKey& b);
  // The overlaps the game means: Clashes(All()) finds exactly these, so a new one is caught.
  static std::span<const SharedDeveloperKey> Shared();
};

}  // namespace game
