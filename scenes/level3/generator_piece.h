#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "levels/level3/generator.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class GameObject;
}

namespace game {

class GeneratorButton;
class VerticalSwipeCam;

struct GeneratorPieceSettings {
  engine::Vector3 localPosition{0, 0, 0};
  VerticalSwipeCam* cam = nullptr;  // the room's swipe camera; may be empty
  // The shop's darkness, its note and its light, which the win changes; may be empty.
  engine::GameObject* darkness = nullptr;
  engine::GameObject* postNote = nullptr;
  engine::GameObject* clockshopLight = nullptr;
  std::vector<Generator::Symbol> code = {Generator::Symbol::Gear,     Generator::Symbol::Bird,
                                         Generator::Symbol::KeyHole,  Generator::Symbol::Wolf,
                                         Generator::Symbol::Track,    Generator::Symbol::Moth,
                                         Generator::Symbol::HourGlas, Generator::Symbol::Doll};
  float timing = 12;
};

struct GeneratorPiece {
  Generator* generator = nullptr;
  engine::GameObject* root = nullptr;
  // By Generator::Button A to I; each object is named "Gen" and its symbol ("GenWolf").
  std::vector<GeneratorButton*> buttons;
  GeneratorButton* onOffButton = nullptr;  // "GenOnOff"
  engine::GameObject* slider = nullptr;
};

// The generator's panel ("Generator"): the nine symbol buttons in a three-by-three grid
// (the rim ones circulate), the ON/OFF button with its lever, the screen with its hint
// texts, the two lights, the wheel, the progress dots and the two gauges with lids.
GeneratorPiece BuildGeneratorPiece(SceneBuilder& b, engine::GameObject* parent,
                                   const GeneratorPieceSettings& settings);

// The button faces' symbols, A to I, as the panel is built.
const std::vector<Generator::Symbol>& GeneratorButtonSymbols();

}  // namespace game
