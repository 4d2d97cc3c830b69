/*
 * Builds a generator panel on the puzzle rig and gives tests helpers to press its buttons, count
 * its sounds and read its displays. OpenPanel has to run first, because it fills the pointers the
 * helpers follow. The two hooks, tweak and tweakGenerator, act only if they are set before that
 * call.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "levels/level3/generator.h"
#include "levels/level3/generator_button.h"
#include "scenes/level3/generator_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {

// The generator's panel at the origin before the rig's camera, with the shop's darkness,
// note and light it changes when solved.
class GeneratorTest : public PuzzleRigTest {
 protected:
  using S = Generator::Symbol;
  using H = Generator::HintType;
  using B = Generator::Button;

  // The sister is chosen before the scene is built. Settings are captured by value, so the
  // callback edits its own copy.
  void OpenPanel(bool brenna = true, GeneratorPieceSettings settings = {}) {
    SisterSet::SetBrenna(brenna);
    Open([this, settings](SceneBuilder& b) mutable {
      darkness = b.Object("Darkness");
      note = b.Object("PostNote");
      light = b.Object("ClockshopLight").Inactive();
      settings.darkness = darkness;
      settings.postNote = note;
      settings.clockshopLight = light;
      if (tweak) tweak(settings);
      piece = BuildGeneratorPiece(b, nullptr, settings);
      gen = piece.generator;
      // Runs on the finished piece, so it can change what the settings do not cover.
      if (tweakGenerator) tweakGenerator(*gen);
    });
  }

  void Click(B button) { gen->ButtonPress(button, true); }
  // Releases the button that carries the symbol on this device.
  void Enter(S symbol) {
    // The known flag is tested first, so a face that was not recognised cannot match.
    for (int i = 0; i < Generator::kButtonCount; ++i) {
      if (gen->buttonKnown[i] && gen->buttonSymbols[i] == symbol) {
        Click(static_cast<B>(i));
        return;
      }
    }
    ADD_FAILURE() << "no button carries the symbol";
  }
  // ON/OFF, then past the start-up count to the first hint.
  void SwitchOn() {
    Click(B::ONOFF);
    StepSeconds(3.1f);
  }
  // Matches the whole "event@object" string, so sounds played on other objects do not count.
  int Count(const std::string& event) const {
    const std::vector<std::string> all = Events();
    return static_cast<int>(
        std::count(all.begin(), all.end(), event + "@" + gen->gameObject()->name()));
  }
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  std::string ShownSprite(const engine::SpriteRenderer* r) const {
    return Shown(r) && r->sprite ? r->sprite->name : std::string();
  }

  std::function<void(GeneratorPieceSettings&)> tweak;
  std::function<void(Generator&)> tweakGenerator;
  GeneratorPiece piece;
  Generator* gen = nullptr;
  engine::GameObject* darkness = nullptr;
  engine::GameObject* note = nullptr;
  engine::GameObject* light = nullptr;
};

}  // namespace game::testing
