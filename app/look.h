#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace app {

// What the screen shows at this frame, since nothing is drawn: every object in view of
// the main camera (or of a camera of its own layers, as a menu has) or on an overlay
// canvas that has a collider, a sprite or a text.
struct LookItem {
  // "camera" (the main camera), "overlay" (an overlay canvas), or the name of a camera
  // that draws layers of its own over the main one ("SettingsCam" for the menu).
  std::string view;
  std::string path;  // from the scene's root, as "tap on" and "activate" take it
  // Screen pixels, y from the bottom, clipped to the screen.
  int x = 0, y = 0, width = 0, height = 0;
  bool collider = false;  // something to tap
  std::string sprite;     // the sprite's name, "" for none
  std::string text;       // the rich text shown, "" for none
};

struct LookResult {
  int frame = 0;
  int screenWidth = 0, screenHeight = 0;
  std::string camera;  // the main camera's object, "" when there is none
  std::vector<LookItem> items;
};

// Objects in hierarchy order, the main camera's first, then the overlays'.
LookResult LookAtScreen();
// A few lines for a person: the screen, then one line per object.
std::string FormatLook(const LookResult& look);
nlohmann::json LookToJson(const LookResult& look);

}  // namespace app
