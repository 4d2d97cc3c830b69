#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "framework/input/swiping.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
class Typeset;
}  // namespace engine

namespace game {

class ButtonShuffle;
class Gauge;
class GeneratorOnOffSwitch;
class GeneratorWheel;
class ProgressDots;
class VerticalSwipeCam;

// The level-3 generator, played by both sisters at once on their own devices: a running
// generator asks for its code one symbol per step, each within `timing` seconds. The first
// sister's device hints the even steps and the second's the odd ones, in words about the
// hinting device's own shuffled buttons. A wrong symbol or a timeout switches it off; the
// last symbol keeps it on for good and lights the shop.
class Generator : public engine::Component, public IAllowSwiping {
 public:
  enum class Symbol : std::int32_t {
    Wolf = 0,
    Bird = 1,
    Snake = 2,
    Doll = 3,
    Track = 4,
    Gear = 5,
    HourGlas = 6,
    KeyHole = 7,
    Moth = 8,
  };
  enum class HintType : std::int32_t {
    JustSymbol = 0,
    ButtonNumber = 1,
    Association = 2,
    SymbolMath = 3,
    NumberDir = 4,
    Nothing = 5,
  };
  // A to I the nine symbol buttons (I the centre, which never moves); ONOFF the switch.
  enum class Button : std::int32_t { A = 0, B, C, D, E, F, G, H, I, ONOFF };

  static constexpr int kSymbolCount = 9;
  static constexpr int kButtonCount = 9;
  static constexpr int kMaxCode = 18;  // one progress dot per symbol
  // Draws of a hint type before the selection gives up on lists that break the rules.
  static constexpr int kMaxHintDraws = 32;

  static inline bool IsRunning = false;  // key "03.Generator"
  static inline bool IsStartingUp = false;

  static constexpr const char* Button_Sound = "intr_press_bre";
  static constexpr const char* SwitchingOn_Sound = "gen_turn_on";
  static constexpr const char* SwitchingOff_Sound = "lightbulb_off";
  static constexpr const char* NextHint_Sound = "gen_change_image";
  static constexpr const char* ShutDown_Sound = "gen_stop_spin";
  static constexpr const char* Won_Sound = "gen_win";
  static constexpr const char* Wrong_Sound = "gen_wrong_reset";
  static constexpr const char* Correct_Sound = "gen_correct";
  static constexpr const char* On_Sound_Loop = "gen_win_loop_start";
  static constexpr const char* Stop_Sound_Loop = "gen_win_loop_stop";
  static constexpr const char* CountDown = "gen_countdown";

  // The symbol's own spelling ("HourGlas"); empty outside the enumeration.
  static std::string_view SymbolName(Symbol symbol);
  // The symbol spelled so; false when the name is none.
  static bool ParseSymbol(std::string_view name, Symbol& out);

  // Scene values.
  std::vector<Symbol> code;
  std::vector<std::shared_ptr<engine::Sprite>> symbolSprites;  // by symbol value
  std::vector<std::shared_ptr<engine::Sprite>> screenSprites;  // by symbol value
  std::vector<HintType> startHints;
  std::vector<HintType> randomHints;
  float timing = 10;
  std::vector<std::shared_ptr<engine::Sprite>> countSprites;  // the three count pictures
  // By Button; each button's first child shows a sprite named after its symbol.
  std::vector<engine::Ref<engine::SpriteRenderer>> buttons;
  engine::Ref<engine::SpriteRenderer> bigSymbol;
  engine::Ref<engine::SpriteRenderer> symbolAdd_Symbol;
  engine::Ref<engine::SpriteRenderer> dirArrow;  // points along its local up axis
  engine::Ref<engine::Typeset> justNumber;
  engine::Ref<engine::Typeset> association;
  engine::Ref<engine::Typeset> symbolAdd;
  engine::Ref<engine::Typeset> numberDir;
  engine::Ref<engine::Typeset> waitDots;
  engine::Ref<engine::SpriteRenderer> baseLight;
  engine::Ref<engine::SpriteRenderer> topLight;
  std::shared_ptr<engine::Sprite> wrongSprite;
  std::shared_ptr<engine::Sprite> brennaWon;
  std::shared_ptr<engine::Sprite> isoldeWon;
  engine::Ref<ButtonShuffle> buttonShuffler;
  engine::Ref<GeneratorOnOffSwitch> onOff;
  std::vector<engine::Ref<Gauge>> gauges;
  engine::Ref<ProgressDots> dots;
  engine::Ref<GeneratorWheel> wheel;
  engine::Ref<engine::GameObject> slider;  // its box collider is enabled when solved
  engine::Ref<engine::GameObject> darkness;
  engine::Ref<engine::GameObject> postNote;
  engine::Ref<engine::GameObject> clockshopLight;
  engine::Ref<VerticalSwipeCam> cam;

  // Run-time state.
  Symbol currentSymbol = Symbol::Wolf;
  int codeIndex = 0;
  std::array<std::string, kSymbolCount> xmlAssociations{};
  std::map<Symbol, std::shared_ptr<engine::Sprite>> symbol2Screen;
  std::map<Symbol, std::shared_ptr<engine::Sprite>> symbolSprite;
  std::map<const engine::Sprite*, std::string> symbolString;
  bool running = false;
  bool won = false;
  bool lost = false;
  HintType myHint = HintType::Nothing;
  std::array<Symbol, kButtonCount> buttonSymbols{};
  std::array<bool, kButtonCount> buttonKnown{};  // its sprite names a symbol
  std::array<int, kButtonCount> index2Order{0, 1, 2, 3, 4, 5, 6, 7, 8};
  std::array<int, kButtonCount> order2Index{0, 1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> closeButtons;
  std::array<engine::Vector2, kButtonCount> buttonPos{};
  std::array<engine::Vector2, kButtonCount> order{};

  Generator();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  bool CanSwipe() override { return won || !running; }

  // up is false on a press that starts on the button, true on its release over it.
  void ButtonPress(Button button, bool up);
  void OnOff(bool playSound);
  void OnOff_Button_Click();
  void GiveNextHint();
  void SelectNextHint();
  void ResetScreen();
  void RandomButtons();
  // Rebuilds the grid map from the buttons' places; the shuffle's end calls it.
  void MapButtons();
  bool ShowHint() const;
  int GetButtonOrderIndex() const;
  int GetButtonIndex() const;
  // False when the code was refused at set-up.
  bool HasCode() const { return !code.empty(); }

 private:
  bool Allowed(HintType type, HintType prev) const;
  void ComposeHint();
  void SetLights(float baseAlpha, float topAlpha);
  void ShowBig(const std::shared_ptr<engine::Sprite>& sprite);
  void Win();
  std::shared_ptr<engine::Sprite> ScreenOf(Symbol symbol) const;

  engine::Routine StartUpAnimation();
  engine::Routine DotFlash();
  engine::Routine HintCountDown(std::uint32_t call);
  engine::Routine WrongSymbolAnimation();
  void WonAnim();
  engine::Routine ButtonPressAnimation(engine::Transform* trans);

  std::uint32_t countCall_ = 0;  // a newer count-down ends the older one
  bool offOnReturn_ = false;     // left mid-run: switched off when shown again
};

}  // namespace game
