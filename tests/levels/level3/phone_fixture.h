/*
 * Builds the phone inside a room object and gives the tests helpers to dial by symbol, touch the
 * cup and read the visible state. Taps go through the rig's simulated input at the keys' screen
 * positions, so colliders and blocked input have their usual effect.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/text/typeset_base.h"
#include "levels/level3/ladder.h"
#include "levels/level3/phone.h"
#include "levels/level3/phone_button.h"
#include "levels/level3/phone_check.h"
#include "levels/level3/phone_slot.h"
#include "levels/level3/phone_texts.h"
#include "scenes/level3/phone_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {

// The phone at the origin before the rig's camera, inside a room object that can be left.
class PhoneTest : public PuzzleRigTest {
 protected:
  // The tweak runs inside the builder callback, so a test can change the phone's fields before the
  // scene goes live.
  void OpenPhone(const std::function<void(Phone&)>& tweak = {}) {
    Open([this, tweak](SceneBuilder& b) {
      room = b.Object("Room");
      piece = BuildPhonePiece(b, room, {0, 0, 0}, nullptr);
      p = piece.phone;
      if (tweak) tweak(*p);
    });
  }
  std::string Symbols() const {
    return SisterSet::Brenna() ? PhoneCodes::kBrennaButtons : PhoneCodes::kIsoldeButtons;
  }
  // A tap on the key that carries the symbol.
  void Dial(char symbol) {
    // Symbols and keys share one order, so the position of a symbol is the index of its key. A
    // failed assertion leaves only this helper: DialAll would go on with the next symbol.
    const std::size_t i = Symbols().find(symbol);
    ASSERT_NE(i, std::string::npos) << symbol;
    TapAt(piece.keys[i]->transform()->position());
  }
  void DialAll(const std::string& symbols) {
    for (char c : symbols) Dial(c);
  }
  void TapAt(const engine::Vector3& world) {
    Press(At(world));
    Release();
    // Gives the phone two frames to take in the tap before the next one.
    StepFrames(2);
  }
  void TouchCup() { TapAt(piece.cup->transform()->position()); }
  // Joins the slot texts from first to last; an empty slot adds nothing, so a wiped entry reads as
  // "".
  std::string Shown() const {
    std::string out;
    for (const auto& s : p->slots) out += s->text->text();
    return out;
  }
  int Count(const std::string& event) const {
    const std::vector<std::string> all = Events();
    return static_cast<int>(std::count(all.begin(), all.end(), event));
  }
  int LightsOn() const {
    int n = 0;
    for (const auto& l : p->butLights) n += l->activeSelf() ? 1 : 0;
    return n;
  }
  // Counts a key only if its raised look is shown, its pressed look is hidden and it can be
  // touched.
  int KeysUp() const {
    int n = 0;
    for (PhoneButton* k : piece.keys) {
      n += k->upButton->activeSelf() && !k->downButton->activeSelf() &&
                   k->GetComponent<engine::Collider>()->enabled()
               ? 1
               : 0;
    }
    return n;
  }

  engine::GameObject* room = nullptr;
  PhonePiece piece;
  Phone* p = nullptr;
};

}  // namespace game::testing
