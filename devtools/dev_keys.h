/*
 * Describes key bindings as compile-time records, each pairing a key with the component that reads
 * it, the place it acts and a few words on its effect. The records are data only: nothing here
 * polls a key or stops two records from sharing one, and R and Space do appear more than once. All
 * gives the records as one sequence from a separate hand-written list, so a new record must be
 * added there too before a search for clashes can see it.
 */
#pragma once

#include <span>
#include <string_view>

#include "engine/input/key_code.h"

namespace game {

// Every key the developer tools bind, in one place, so a clash between two tools shows up
// in one list. `where` says when a binding acts: "editor" for runs with --editor (and the
// developer scenes), else the developer scene whose test component reads it.
class DevKeys {
 public:
  // Filled by position: key, owner, where, action. The three texts share a type, so swapping two
  // still compiles. The views point at string literals, which live as long as the program, so
  // copies of a record stay valid.
  struct Binding {
    engine::KeyCode key;
    std::string_view owner;  // the component that reads the key
    std::string_view where;
    std::string_view action;
  };

  // Free camera (FancyCam).
  static constexpr Binding PlayMove{engine::KeyCode::Space, "FancyCam", "editor",
                                    "play or stop the move from start to end"};
  static constexpr Binding FreeFlight{engine::KeyCode::C, "FancyCam", "editor",
                                      "free flight on and off"};
  // 5 and 6 both work through the wheel while held; the key that is down decides whether speed or
  // duration changes.
  static constexpr Binding SpeedWheel{engine::KeyCode::Alpha5, "FancyCam", "editor",
                                      "held: the wheel changes the flight speed"};
  static constexpr Binding DurationWheel{engine::KeyCode::Alpha6, "FancyCam", "editor",
                                         "held: the wheel changes the move's duration"};
  static constexpr Binding LevelCamera{engine::KeyCode::Alpha4, "FancyCam", "editor",
                                       "level the camera"};
  static constexpr Binding FlyUp{engine::KeyCode::R, "FancyCam", "editor", "held in flight: up"};
  static constexpr Binding FlyDown{engine::KeyCode::F, "FancyCam", "editor",
                                   "held in flight: down"};
  // Works on the two poses that 1 and 2 store and that Space plays between.
  static constexpr Binding SwapPoses{engine::KeyCode::Alpha3, "FancyCam", "editor",
                                     "swap start and end"};
  static constexpr Binding StoreStart{engine::KeyCode::Alpha1, "FancyCam", "editor",
                                      "store the start pose"};
  static constexpr Binding StoreEnd{engine::KeyCode::Alpha2, "FancyCam", "editor",
                                    "store the end pose"};
  static constexpr Binding CopySave{engine::KeyCode::F11, "FancyCam", "editor",
                                    "copy the save to savegameCopy.hvk"};
  // Uses the same file name as CopySave, so it brings back what F11 copied.
  static constexpr Binding RestoreSave{engine::KeyCode::F12, "FancyCam", "editor",
                                       "restore the save from savegameCopy.hvk, reload the title"};
  static constexpr Binding HelpText{engine::KeyCode::T, "FancyCam", "editor",
                                    "help overlay on and off"};
  static constexpr Binding Cursor{engine::KeyCode::M, "FancyCam", "editor",
                                  "mouse cursor on and off"};
  static constexpr Binding StartLevel1{engine::KeyCode::F1, "FancyCam", "editor",
                                       "on the title: a new game starts in level 1"};
  static constexpr Binding StartLevel2{engine::KeyCode::F2, "FancyCam", "editor",
                                       "on the title: a new game starts in level 2"};
  static constexpr Binding StartLevel3{engine::KeyCode::F3, "FancyCam", "editor",
                                       "on the title: a new game starts in level 3"};

  // Developer keys of the debug canvas.
  static constexpr Binding DebugCanvas{engine::KeyCode::F8, "DebugCanvasToggle", "editor",
                                       "debug canvas shown and hidden"};
  // R is also FlyUp; flight keeps the two apart, as one acts only in flight and the other only out
  // of it.
  static constexpr Binding Restart{engine::KeyCode::R, "RestartLevel", "editor",
                                   "reset the save and restart at the title (not in flight)"};
  static constexpr Binding SpawnItem{engine::KeyCode::I, "ComplexUiItemSpawnTest", "editor",
                                     "show the test UI item"};

  // Test cameras, each in its developer scene.
  static constexpr Binding TrailerStart{engine::KeyCode::Space, "TrailerCam", "TestCameras",
                                        "start the trailer turn"};
  // Space also belongs to PlayMove and TrailerStart; the where field tells the three apart.
  static constexpr Binding VesnaAim{engine::KeyCode::Space, "VesnaCam", "VesnaCamTest",
                                    "own aim on and off"};
  // Y and X turn only while own aim, switched by Space, is on.
  static constexpr Binding VesnaTurnLeft{engine::KeyCode::Y, "VesnaCam", "VesnaCamTest",
                                         "held with own aim: turn one way"};
  static constexpr Binding VesnaTurnRight{engine::KeyCode::X, "VesnaCam", "VesnaCamTest",
                                          "held with own aim: turn back"};
  static constexpr Binding VesnaZoom{engine::KeyCode::Z, "VesnaCam", "VesnaCamTest",
                                     "zoom in and out"};

  // The span views an array with static storage, so callers can keep it.
  static std::span<const Binding> All();
};

}  // namespace game
