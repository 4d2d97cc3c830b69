#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class Ladder;
class Phone;
class PhoneButton;
class PhoneCheck;
class PhoneTexts;
class VerticalSwipeCam;

// Each sister's keys, in key order, and the code she dials on them.
struct PhoneCodes {
  static constexpr const char* kBrennaButtons = "7+3*1#9~024856";
  static constexpr const char* kBrennaCode = "7#2~";
  static constexpr const char* kIsoldeButtons = "~52#8*0+961347";
  static constexpr const char* kIsoldeCode = "+50*";
};

struct PhonePiece {
  Phone* phone = nullptr;
  std::vector<PhoneButton*> keys;  // "PhoneKey1" to "PhoneKey14"
  PhoneCheck* cup = nullptr;       // "PhoneCup"
  PhoneTexts* texts = nullptr;
  Ladder* ladder = nullptr;
};

// The phone ("Phone"): fourteen keys in a block of four columns with their lights, four
// display slots above them, the earpiece cup above the slots, the bell that rings, the
// floating names, and the ladder over it all with the floor above's object per sister.
// cam may be null: the phone then leaves the camera's swiping to others.
PhonePiece BuildPhonePiece(SceneBuilder& b, engine::GameObject* parent,
                           const engine::Vector3& localPosition, VerticalSwipeCam* cam);

}  // namespace game
