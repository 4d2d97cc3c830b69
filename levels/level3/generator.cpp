/*
 * Runs a timed code game in which symbols must be pressed in order, each within its countdown.
 * ButtonPress is the way in: the switch flips running and OnOff applies it, starting the shuffle
 * and the start-up count, after which GiveNextHint deals one step after another until Win. The
 * start-up and countdown routines poll this shared state and stop themselves when it changes.
 * MapButtons must have run before a hint is composed, since hints speak of places in the shuffled
 * grid. A wrong symbol or an expired countdown goes back through OnOff to step zero.
 */
#include "levels/level3/generator.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/application.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/input/developer_keys.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "interface/text/language_set.h"
#include "interface/text/xml_read.h"
#include "levels/level3/button_shuffle.h"
#include "levels/level3/gauge.h"
#include "levels/level3/generator_on_off_switch.h"
#include "levels/level3/generator_wheel.h"
#include "levels/level3/progress_dots.h"

namespace game {

using namespace engine;

namespace {

// A name's index is its Symbol value, because SymbolName and ParseSymbol cast between the two, so
// this order must match the enum.
constexpr std::array<std::string_view, Generator::kSymbolCount> kSymbolNames{
    "Wolf", "Bird", "Snake", "Doll", "Track", "Gear", "HourGlas", "KeyHole", "Moth"};
// Neighbours in the grid, diagonal ones included (a diagonal is about 1.414 away).
constexpr float kNeighbourReach = 1.692f;

void EnableBox(GameObject* go) {
  if (!go) return;
  if (BoxCollider* box = go->GetComponent<BoxCollider>()) box->SetEnabled(true);
}

// A screen part is shown by its object, so what the screen shows is what stands on it.
void Show(Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

std::string_view HintName(Generator::HintType type) {
  constexpr std::array<std::string_view, 6> names{"JustSymbol", "ButtonNumber", "Association",
                                                  "SymbolMath", "NumberDir",    "Nothing"};
  const auto i = static_cast<std::size_t>(type);
  return i < names.size() ? names[i] : "?";
}

}  // namespace

// An unknown symbol gives an empty name, which Start uses to refuse a code.
std::string_view Generator::SymbolName(Symbol symbol) {
  const auto i = static_cast<std::size_t>(symbol);
  return i < kSymbolNames.size() ? kSymbolNames[i] : std::string_view();
}

bool Generator::ParseSymbol(std::string_view name, Symbol& out) {
  for (std::size_t i = 0; i < kSymbolNames.size(); ++i) {
    if (kSymbolNames[i] == name) {
      out = static_cast<Symbol>(i);
      return true;
    }
  }
  return false;
}

Generator::Generator() {
  // Grid places in reading order, top left first: place 0 is (-1, 1), the centre is 4 and place 8
  // is (1, -1). Hints show the place plus one.
  order = {Vector2(-1, 1), Vector2(0, 1),   Vector2(1, 1),  Vector2(-1, 0), Vector2(0, 0),
           Vector2(1, 0),  Vector2(-1, -1), Vector2(0, -1), Vector2(1, -1)};
  closeButtons.reserve(kButtonCount);
}

void Generator::Start() {
  if (IsRunning) {
    EnableBox(slider.get());
    if (GameObject* d = darkness.get()) d->SetActive(false);
    if (GameObject* n = postNote.get()) n->SetActive(false);
    if (GameObject* l = clockshopLight.get()) l->SetActive(true);
  }
  if (VerticalSwipeCam* c = cam.get()) c->SetSwipeAllow(this);

  for (int i = 0; i < kButtonCount; ++i) {
    buttonKnown[i] = false;
    SpriteRenderer* button = i < static_cast<int>(buttons.size()) ? buttons[i].get() : nullptr;
    if (!button) continue;
    const SpriteRenderer* face = nullptr;
    if (button->transform()->childCount() > 0) {
      face = button->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>();
    }
    const std::string name = face && face->sprite ? face->sprite->name : std::string();
    if (ParseSymbol(name, buttonSymbols[i])) {
      buttonKnown[i] = true;
    } else {
      // Such a button never carries the wanted symbol: pressing it is a wrong symbol.
      Debug::LogWarning("Generator on {0}: button {1} shows '{2}', which is no symbol; skipped",
                        gameObject()->name(), button->gameObject()->name(), name);
    }
  }

  for (int s = 0; s < kSymbolCount; ++s) {
    xmlAssociations[s] = XmlRead::GetText("Generator_Hint_" + std::string(kSymbolNames[s]));
  }
  if (Typeset* a = association.get()) a->SetFont(LanguageSet::GetSpecialFont(a->font(), false));

  for (std::size_t i = 0; i < symbolSprites.size() && i < kSymbolNames.size(); ++i) {
    const auto symbol = static_cast<Symbol>(i);
    symbolSprite[symbol] = symbolSprites[i];
    symbolString[symbolSprites[i].get()] = xmlAssociations[i];
    if (i < screenSprites.size()) symbol2Screen[symbol] = screenSprites[i];
  }

  for (Symbol s : code) {
    if (SymbolName(s).empty()) {
      Debug::LogWarning("Generator on {0}: its code holds the unknown symbol {1}; code refused",
                        gameObject()->name(), static_cast<int>(s));
      code.clear();
      break;
    }
  }
  // ButtonPress divides by the code's length minus one, which a single symbol would make zero.
  if (!code.empty() && code.size() < 2) {
    Debug::LogWarning("Generator on {0}: a code needs two symbols at least; code refused",
                      gameObject()->name());
    code.clear();
  }
  OnOff(false);
}

void Generator::OnEnable() {
  if (ButtonShuffle* shuffle = buttonShuffler.get()) shuffle->StartShuffle();
  // OnDisable stops the loop, so a solved generator starts it again on each return.
  if (IsRunning) AudioManager::Instance()->TriggerEvent(On_Sound_Loop, gameObject());
  if (offOnReturn_) {
    offOnReturn_ = false;
    // running was cleared in OnDisable, so this takes the off branch: lights out, step zero, blank
    // screen, no switching sound.
    OnOff(false);
  }
}

void Generator::OnDisable() {
  AudioManager::Instance()->TriggerEvent(Stop_Sound_Loop, gameObject());
  // Leaving the shop cuts the running sequences off: the start-up count's and the
  // blinking's blocks must not outlive them, and a run that lost its count-down is over.
  if (IsStartingUp || lost || (running && !won)) {
    IsStartingUp = false;
    lost = false;
    running = false;
    offOnReturn_ = true;
  }
}

void Generator::LateUpdate() {
  if (VerticalSwipeCam* c = cam.get()) {
    AudioManager::Instance()->SetRTPC("clockshop_3_generator_volume", c->height, gameObject());
  }
}

void Generator::ButtonPress(Button button, bool up) {
  if (!up) return;
  if (button == Button::ONOFF) {
    if (!IsStartingUp) OnOff_Button_Click();
    return;
  }
  const int b = static_cast<int>(button);
  if (b < 0 || b >= kButtonCount) return;
  // Sound and animation come before the checks below, so a button answers the touch even when the
  // generator is off.
  AudioManager::Instance()->TriggerEvent(Button_Sound, gameObject());
  if (b < static_cast<int>(buttons.size())) {
    if (SpriteRenderer* r = buttons[b].get()) {
      StartRoutine(ButtonPressAnimation(r->transform()));
    }
  }
  if (!running || lost || IsStartingUp || code.empty()) return;
  const int length = static_cast<int>(code.size());
  // After a win codeIndex equals the length, so a press skips the symbol check and returns at the
  // won test.
  if (codeIndex < length) {
    const bool right = buttonKnown[b] && buttonSymbols[b] == code[codeIndex];
    // In the editor, Left Shift takes any symbol.
    const bool shortcut = Application::isEditor() &&
                          Input::GetKey(DeveloperKeys::Of(DevKey::GeneratorTakesAnySymbol));
    if (!right && !shortcut) {
      StartRoutine(WrongSymbolAnimation());
      return;
    }
  }
  if (GeneratorWheel* w = wheel.get()) {
    // For a code of four, the right presses at steps 0 to 3 give 1/3, 2/3, 1 and 4/3.
    w->SetSpeed(static_cast<float>(codeIndex + 1) / static_cast<float>(length - 1));
  }
  if (won) return;  // after the win the buttons no longer count
  // Moving the step on also ends the old countdown, which compares its own step with codeIndex.
  ++codeIndex;
  if (codeIndex < length) {
    GiveNextHint();
  } else {
    Win();
  }
}

void Generator::Win() {
  AudioManager* audio = AudioManager::Instance();
  won = true;
  if (ProgressDots* d = dots.get()) d->ShowProgress(static_cast<int>(code.size()));
  audio->TriggerEvent(Won_Sound, gameObject());
  audio->TriggerEvent(On_Sound_Loop, gameObject());
  EnableBox(slider.get());
  if (GameObject* d = darkness.get()) d->SetActive(false);
  if (GameObject* n = postNote.get()) n->SetActive(false);
  ResetScreen();
  ShowBig(SisterSet::Brenna() ? brennaWon : isoldeWon);
  WonAnim();
}

void Generator::WonAnim() {
  // IsRunning stays set after the first win, so a later one neither saves nor opens the lids
  // again.
  if (IsRunning) return;
  IsRunning = true;
  SaveSystem::Save();
  AudioManager::Instance()->TriggerEvent(On_Sound_Loop, gameObject());
  if (GameObject* l = clockshopLight.get()) l->SetActive(true);
  for (std::size_t i = 0; i < gauges.size() && i < 2; ++i) {
    // An inactive gauge is skipped here; its OnEnable turns the lid at once, because IsRunning is
    // set by then.
    if (Gauge* g = gauges[i].get(); g && g->gameObject()->activeInHierarchy()) {
      g->StartRoutine(g->OpenLidAnim());
    }
  }
}

void Generator::OnOff_Button_Click() {
  if (lost) return;
  // A refused code leaves nothing to play: the generator stays off.
  if (code.empty()) return;
  const bool wasRunning = running;
  // Flipped before OnOff, which acts on the flag and does not change it.
  running = !running;
  if (wasRunning) AudioManager::Instance()->TriggerEvent(ShutDown_Sound, gameObject());
  OnOff(true);
}

void Generator::OnOff(bool playSound) {
  AudioManager* audio = AudioManager::Instance();
  // With Nothing as the previous type, no real hint type is refused as a repeat when a new round
  // begins.
  myHint = HintType::Nothing;
  codeIndex = 0;
  if (GeneratorOnOffSwitch* s = onOff.get()) s->SetSwitch(running);
  if (ProgressDots* d = dots.get()) d->ShowProgress(-1);
  if (running) {
    SetLights(1, 0.4f);
    if (playSound) audio->TriggerEvent(SwitchingOn_Sound, gameObject());
    if (GeneratorWheel* w = wheel.get()) {
      // The floor of 2 keeps the divisor at 1 or more; a code of four starts at 1/3.
      w->SetSpeed(1.0f / static_cast<float>(std::max<std::size_t>(code.size(), 2) - 1));
    }
    RandomButtons();
    StartRoutine(StartUpAnimation());
  } else {
    SetLights(0, 0);
    if (playSound) audio->TriggerEvent(SwitchingOff_Sound, gameObject());
    if (GeneratorWheel* w = wheel.get()) w->SetSpeed(0);
    // Buttons count again in the next round; IsRunning is left as it is, so the solved state
    // remains.
    won = false;
    ResetScreen();
  }
}

void Generator::SetLights(float baseAlpha, float topAlpha) {
  if (SpriteRenderer* l = baseLight.get()) l->color = Color(1, 1, 1, baseAlpha);
  if (SpriteRenderer* l = topLight.get()) l->color = Color(1, 1, 1, topAlpha);
}

void Generator::ResetScreen() {
  Show(bigSymbol.get(), false);
  Show(symbolAdd_Symbol.get(), false);
  Show(dirArrow.get(), false);
  Show(justNumber.get(), false);
  Show(association.get(), false);
  Show(symbolAdd.get(), false);
  Show(numberDir.get(), false);
  Show(waitDots.get(), false);
}

void Generator::ShowBig(const std::shared_ptr<Sprite>& sprite) {
  if (SpriteRenderer* big = bigSymbol.get()) {
    big->sprite = sprite;
    big->gameObject()->SetActive(true);
  }
}

// Runs the shuffle on the shuffler itself and maps the places when it has finished. An inactive
// shuffler leaves the buttons where they are, so they are mapped at once.
void Generator::RandomButtons() {
  ButtonShuffle* shuffle = buttonShuffler.get();
  if (!shuffle || !shuffle->gameObject()->activeInHierarchy()) {
    MapButtons();
    return;
  }
  shuffle->StartRoutine(shuffle->Shuffle([this] { MapButtons(); }));
}

void Generator::MapButtons() {
  const auto at = [this](int i) -> const SpriteRenderer* {
    return i < static_cast<int>(buttons.size()) ? buttons[i].get() : nullptr;
  };
  const SpriteRenderer* centre = at(8);
  for (int i = 0; i < 8; ++i) {
    const SpriteRenderer* b = at(i);
    if (!b || !centre) continue;
    // An offset of (2, 2) normalises to about (0.71, 0.71) and rounds to (1, 1); (0, 2) gives (0,
    // 1).
    const Vector3 d = (b->transform()->position() - centre->transform()->position()).normalized();
    // Halves round to the even number: a corner gets (±1, ±1) whatever the spacing.
    buttonPos[i] = Vector2(Mathf::Round(d.x), Mathf::Round(d.y));
  }
  buttonPos[8] = Vector2(0, 0);
  for (int j = 0; j < kButtonCount; ++j) {
    for (int k = 0; k < kButtonCount; ++k) {
      // With nine different places the two tables are each other's inverse: button 8 is the
      // centre, so index2Order[8] is 4 and order2Index[4] is 8.
      if (buttonPos[j] == order[k]) {
        index2Order[j] = k;
        order2Index[k] = j;
      }
    }
  }
}

// Brenna gets the hints of steps 0, 2, 4 and so on, the other sister those between; whoever gets
// none sees the waiting dots.
bool Generator::ShowHint() const { return SisterSet::Brenna() == (codeIndex % 2 == 0); }

// With no matching button the result is 0, the same as for a match at button 0.
int Generator::GetButtonIndex() const {
  for (int i = 0; i < kButtonCount; ++i) {
    if (buttonKnown[i] && buttonSymbols[i] == currentSymbol) return i;
  }
  return 0;
}

// The place comes from index2Order, so it is right only after MapButtons has run for the current
// layout.
int Generator::GetButtonOrderIndex() const {
  for (int i = 0; i < kButtonCount; ++i) {
    if (buttonKnown[i] && buttonSymbols[i] == currentSymbol) return index2Order[i];
  }
  return 0;
}

// Needs codeIndex below the code's length. The countdown starts at each step, even when this
// player gets no hint for it.
void Generator::GiveNextHint() {
  AudioManager* audio = AudioManager::Instance();
  currentSymbol = code[codeIndex];
  if (ProgressDots* d = dots.get()) d->ShowProgress(codeIndex);
  audio->TriggerEvent(NextHint_Sound, gameObject());
  audio->TriggerEvent(Correct_Sound, gameObject());
  // The new call number makes an older countdown end itself, even one that started at the same
  // step in an earlier round.
  StartRoutine(HintCountDown(++countCall_));
  ResetScreen();
  if (!ShowHint()) {
    Show(waitDots.get(), true);
    return;
  }
  SelectNextHint();
  ComposeHint();
}

bool Generator::Allowed(HintType type, HintType prev) const {
  if (type == prev) return false;
  return !(currentSymbol == Symbol::KeyHole && type == HintType::Association);
}

void Generator::SelectNextHint() {
  // Steps that show only the waiting dots leave myHint alone, so prev is the last type this player
  // was given.
  const HintType prev = myHint;
  if (codeIndex == static_cast<int>(code.size()) - 1) {
    myHint = HintType::Association;
    return;
  }
  for (int draw = 0; draw < kMaxHintDraws; ++draw) {
    HintType candidate;
    // A start hint is fixed by its step, so a refused one is refused at each draw and ends in the
    // fallback below.
    if (codeIndex < static_cast<int>(startHints.size())) {
      candidate = startHints[codeIndex];
    } else if (!randomHints.empty()) {
      candidate = randomHints[Random::Range(0, static_cast<int>(randomHints.size()))];
    } else {
      break;
    }
    if (Allowed(candidate, prev)) {
      myHint = candidate;
      return;
    }
  }
  // Hint lists that break the rules: the first type that fits, else the plain symbol.
  HintType pick = HintType::JustSymbol;
  bool found = false;
  // randomHints is searched first, and found keeps the first fit. JustSymbol stands if none fits,
  // even as a repeat.
  for (const auto* list : {&randomHints, &startHints}) {
    for (HintType type : *list) {
      if (!found && type != HintType::Nothing && Allowed(type, prev)) {
        pick = type;
        found = true;
      }
    }
  }
  Debug::LogWarning("Generator on {0}: no hint type fits step {1}; shows {2}", gameObject()->name(),
                    codeIndex, HintName(pick));
  myHint = pick;
}

std::shared_ptr<Sprite> Generator::ScreenOf(Symbol symbol) const {
  const auto it = symbol2Screen.find(symbol);
  return it == symbol2Screen.end() ? nullptr : it->second;
}

void Generator::ComposeHint() {
  const int wanted = GetButtonIndex();
  const int o = GetButtonOrderIndex();
  switch (myHint) {
    case HintType::JustSymbol:
      ShowBig(ScreenOf(currentSymbol));
      break;
    case HintType::ButtonNumber:
      if (Typeset* t = justNumber.get()) {
        t->SetText(std::to_string(o + 1));
        Show(t, true);
      }
      break;
    case HintType::Association:
      if (Typeset* t = association.get()) {
        const auto sprite = symbolSprite.find(currentSymbol);
        const auto line = sprite == symbolSprite.end() ? symbolString.end()
                                                       : symbolString.find(sprite->second.get());
        t->SetText(line != symbolString.end()
                       ? line->second
                       : xmlAssociations[static_cast<std::size_t>(currentSymbol)]);
        Show(t, true);
      }
      break;
    case HintType::SymbolMath: {
      // Draws another place at most three away, upper bound excluded: o = 4 gives 1 to 7, o = 0
      // gives 0 to 3. Each range holds places besides o, so the redraw can end.
      const int lo = std::max(0, o - 3);
      const int hi = std::min(9, o + 4);
      int r = o;
      while (r == o) r = Random::Range(lo, hi);
      const int at = order2Index[r];
      if (SpriteRenderer* s = symbolAdd_Symbol.get()) {
        s->sprite = buttonKnown[at] ? ScreenOf(buttonSymbols[at]) : nullptr;
        Show(s, true);
      }
      if (Typeset* t = symbolAdd.get()) {
        // The shown symbol's place plus this number is the wanted place: with o = 4, r = 2 shows
        // "+2" and r = 6 shows "-2".
        const int d = o - r;
        t->SetText(d >= 1 ? "+" + std::to_string(d) : std::to_string(d));
        Show(t, true);
      }
      break;
    }
    case HintType::NumberDir: {
      // Collects the buttons next to the wanted one in the grid: three for a corner, five for an
      // edge, eight for the centre.
      closeButtons.clear();
      for (int i = 0; i < kButtonCount; ++i) {
        if (i != wanted && Vector2::Distance(buttonPos[i], buttonPos[wanted]) < kNeighbourReach) {
          closeButtons.push_back(i);
        }
      }
      if (closeButtons.empty()) {
        ShowBig(ScreenOf(currentSymbol));
        break;
      }
      const int b = closeButtons[Random::Range(0, static_cast<int>(closeButtons.size()))];
      if (SpriteRenderer* arrow = dirArrow.get()) {
        // Points from the numbered button to the wanted one: from (0, 0) to (1, 0) the arrow's up
        // turns to the right, beside the number 5.
        const Vector2 d = (buttonPos[wanted] - buttonPos[b]).normalized();
        arrow->transform()->SetLocalRotation(
            Quaternion::FromToRotation(Vector3::up, {d.x, d.y, 0}));
        Show(arrow, true);
      }
      if (Typeset* t = numberDir.get()) {
        t->SetText(std::to_string(index2Order[b] + 1));
        Show(t, true);
      }
      break;
    }
    case HintType::Nothing:
      break;
  }
}

// Counts through three pictures of about a second each and then gives the first hint. IsStartingUp
// makes ButtonPress ignore both the switch and the symbols meanwhile.
Routine Generator::StartUpAnimation() {
  IsStartingUp = true;
  if (VerticalSwipeCam* c = cam.get()) c->AnimateToHeight(0);
  ResetScreen();
  Show(bigSymbol.get(), true);
  for (int message = 0; message < 3 && running; ++message) {
    StartRoutine(DotFlash());
    if (SpriteRenderer* big = bigSymbol.get()) {
      big->sprite =
          message < static_cast<int>(countSprites.size()) ? countSprites[message] : nullptr;
    }
    // The showing frame's time counts; the excess over the second is dropped.
    float t = 0;
    do {
      t += Time::deltaTime();
      co_await NextFrame();
    } while (t < 1 && running);
  }
  if (running) {
    // The shuffle rests in its last places by now; map them before the first hint.
    MapButtons();
    GiveNextHint();
  }
  IsStartingUp = false;
}

Routine Generator::DotFlash() {
  if (ProgressDots* d = dots.get()) d->ShowProgress(static_cast<int>(code.size()));
  co_await WaitForSeconds(0.5f);
  if (ProgressDots* d = dots.get()) d->ShowProgress(0);
}

Routine Generator::HintCountDown(std::uint32_t call) {
  AudioManager* audio = AudioManager::Instance();
  SetLights(1, 0.4f);
  const int step = codeIndex;
  float t = 0;
  int count = 3;
  // Compares with the step and call kept from the start, so the loop ends once the player moves
  // on, the generator goes off or a newer countdown begins.
  const auto current = [&] { return running && codeIndex == step && call == countCall_; };
  while (t < timing && current()) {
    t += Time::deltaTime();
    // Stays at 0 until three seconds are left, then rises to 0.9. With timing 10 and t = 8.5, x is
    // 0.45 and the base light is at about 0.6.
    const float x = Mathf::Clamp01((t - (timing - 3)) / 3 * 0.9f);
    SetLights(Mathf::Lerp(1, 0.1f, x), Mathf::Lerp(0.4f, 0.02f, x));
    // Sounds as 3, 2 and 1 seconds remain; lowering count keeps each from sounding again on the
    // next frame.
    if (count > 0 && Mathf::Ceil(timing - t) <= static_cast<float>(count)) {
      audio->TriggerEvent(CountDown, gameObject());
      --count;
    }
    co_await NextFrame();
  }
  if (current()) {
    audio->TriggerEvent(ShutDown_Sound, gameObject());
    running = false;
    OnOff(true);
  }
}

Routine Generator::WrongSymbolAnimation() {
  running = false;
  // lost blocks the buttons and the switch until the blinking is over, while running going false
  // ends the countdown.
  lost = true;
  ResetScreen();
  ShowBig(wrongSprite);
  AudioManager::Instance()->TriggerEvent(Wrong_Sound, gameObject());
  // Shown, hidden, shown, hidden, shown: 0.2 s each, timed from the start so the blinking
  // lasts one second whatever the frame time.
  float t = 0;
  while (t < 1) {
    Show(bigSymbol.get(), static_cast<int>(t / 0.2f) % 2 == 0);
    co_await NextFrame();
    t += Time::deltaTime();
  }
  running = false;
  lost = false;
  OnOff(true);
}

Routine Generator::ButtonPressAnimation(Transform* trans) {
  Ref<Transform> target(trans);
  const auto pose = [&target](float scale) {
    if (Transform* t = target.get()) t->SetLocalScale({scale, scale, scale});
  };
  float t = 0;
  while (true) {
    // Shrinks from 1.2 to 1.02 in a ninth of a second, then grows back in a sixth.
    t += 9 * Time::deltaTime();
    if (t >= 1) break;
    pose(1.2f * Mathf::SmoothStep(1, 0.85f, t));
    co_await NextFrame();
  }
  t -= 1;
  while (true) {
    pose(1.2f * Mathf::SmoothStep(0.85f, 1, t));
    // Tested after the pose, so the button ends at the full 1.2 scale.
    if (t >= 1) break;
    co_await NextFrame();
    t += 6 * Time::deltaTime();
  }
}

}  // namespace game
