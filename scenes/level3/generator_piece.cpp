/*
 * Builds the generator's panel under one root and hands its parts to the Generator component. The
 * Generator is added first with its settings and pictures; each later block then creates some
 * parts and stores pointers to them in it, so it is not complete until BuildGeneratorPiece
 * returns. The buttons point back to the Generator in turn. Button order runs through the whole
 * build: the same index picks the symbol, the button's letter, its place in the grid and its slot
 * in the lists.
 */
#include "scenes/level3/generator_piece.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "levels/level3/button_shuffle.h"
#include "levels/level3/gauge.h"
#include "levels/level3/generator_button.h"
#include "levels/level3/generator_on_off_switch.h"
#include "levels/level3/generator_wheel.h"
#include "levels/level3/progress_dots.h"

namespace game {

using namespace engine;
using S = Generator::Symbol;
using H = Generator::HintType;

namespace {

// The grid's spacing; the shuffle's rectangle is two spacings wide and high.
constexpr float kSpacing = 0.75f;
// The buttons are scaled by 1.2, so the tap box comes to 0.72, just under the spacing of 0.75; a
// larger value would make neighbours overlap.
constexpr float kButtonSize = 0.6f;
// Left: the grid; right: the screen over the ON/OFF button; above: dots and gauges.
constexpr Vector3 kGridAt{-1.3f, -0.2f, 0};
constexpr Vector3 kScreenAt{1.4f, 0.3f, 0};
constexpr Vector3 kOnOffAt{1.4f, -1.2f, 0};
constexpr Vector3 kWheelAt{2.8f, -1.0f, 0.1f};
constexpr Vector3 kDotsAt{-1.3f, 1.45f, 0};
constexpr Vector3 kGaugeAt[2] = {{0.6f, 1.6f, 0}, {2.2f, 1.6f, 0}};

std::shared_ptr<Sprite> Named(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(32, 32, name);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 32, 32), Vector2(0.5f, 0.5f), 64);
  sprite->name = name;
  return sprite;
}

// A null sprite is allowed here: the screen's pictures and the dot template start without one.
SpriteRenderer* AddSprite(SceneNode& n, std::shared_ptr<Sprite> sprite, int order) {
  return n.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = std::move(sprite);
    s.SetSortingOrder(order);
  });
}

Typeset* AddText(SceneNode& n, float size) {
  return n.Add<Typeset>([size](Typeset& t) {
    t.SetFontSize(size);
    t.SetAlignment(TextAlignment::Center);
    t.SetEnableWordWrapping(true);
  });
}

// The box can be added switched off, as the slider's is, so that it exists but cannot be hit yet.
void AddBox(SceneNode& n, float size, bool enabled = true) {
  n.Add<BoxCollider>([size, enabled](BoxCollider& c) {
    c.size = Vector3(size, size, 0.2f);
    c.SetEnabled(enabled);
  });
}

}  // namespace

const std::vector<Generator::Symbol>& GeneratorButtonSymbols() {
  // I, the centre, holds the hourglass.
  static const std::vector<S> symbols{S::Wolf, S::Bird,    S::Snake, S::Doll,    S::Track,
                                      S::Gear, S::KeyHole, S::Moth,  S::HourGlas};
  return symbols;
}

GeneratorPiece BuildGeneratorPiece(SceneBuilder& b, GameObject* parent,
                                   const GeneratorPieceSettings& settings) {
  GeneratorPiece out;
  SceneNode root = b.Object("Generator", parent).At(settings.localPosition);
  out.root = root;
  Generator* gen = root.Add<Generator>([&](Generator& g) {
    g.code = settings.code;
    g.timing = settings.timing;
    // Every entry differs from the one two steps before; the last step is always words.
    g.startHints = {H::ButtonNumber, H::JustSymbol, H::SymbolMath, H::NumberDir};
    // This list includes Association, which the opening hints leave out.
    g.randomHints = {H::ButtonNumber, H::Association, H::SymbolMath, H::NumberDir, H::JustSymbol};
    // Both lists are filled in the order of the enum, so a symbol's integer value is its index in
    // either one.
    for (int s = 0; s < Generator::kSymbolCount; ++s) {
      const std::string name(Generator::SymbolName(static_cast<S>(s)));
      g.symbolSprites.push_back(Named(name));
      g.screenSprites.push_back(Named("Screen" + name));
    }
    // The order is that of a countdown: the first entry shows 3, the last shows 1.
    g.countSprites = {Named("Count3"), Named("Count2"), Named("Count1")};
    g.wrongSprite = Named("ScreenWrong");
    g.brennaWon = Named("ScreenWonBrenna");
    g.isoldeWon = Named("ScreenWonIsolde");
    g.darkness = settings.darkness;
    g.postNote = settings.postNote;
    g.clockshopLight = settings.clockshopLight;
    g.cam = settings.cam;
  });
  out.generator = gen;

  // The grid: the rim buttons A to H around the centre I, on the shuffle's rectangle.
  SceneNode grid = root.Child("Buttons").At(kGridAt);
  // The rectangle's size is carried by this object's scale: 1.5 by 1.5, so its edges run 0.75 from
  // the centre, one spacing out.
  SceneNode path = grid.Child("ShufflePath").Scaled({2 * kSpacing, 2 * kSpacing, 1});
  ButtonShuffle* shuffle = grid.Add<ButtonShuffle>([&](ButtonShuffle& s) {
    s.path = path->transform();
    s.shuffleSteps = 3;
  });
  gen->buttonShuffler = shuffle;
  const std::vector<S>& faces = GeneratorButtonSymbols();
  for (int i = 0; i < Generator::kButtonCount; ++i) {
    const std::string symbol(Generator::SymbolName(faces[i]));
    // A to H on the rim in reading order (the shuffle places them anew), I in the centre.
    const int position = i < 8 ? (i < 4 ? i : i + 1) : 4;
    // Position 4 is the centre and is skipped for the rim: buttons 0 to 3 take positions 0 to 3,
    // buttons 4 to 7 take 5 to 8, and button 8 takes 4.
    const Vector3 at(gen->order[position].x * kSpacing, gen->order[position].y * kSpacing, 0);
    SceneNode button = grid.Child("Gen" + symbol).At(at).Scaled({1.2f, 1.2f, 1.2f});
    // The Generator keeps the button's background renderer, not the one for its symbol. This list
    // and the returned one are filled in the same pass, so an index means the same button in both.
    gen->buttons.emplace_back(AddSprite(button, Named("GeneratorButton"), 3));
    AddBox(button, kButtonSize);
    GeneratorButton* tap = button.Add<GeneratorButton>([&](GeneratorButton& t) {
      t.button = static_cast<Generator::Button>(i);
      t.game = gen;
    });
    out.buttons.push_back(tap);
    SceneNode face = button.Child("Symbol").At({0, 0, -0.01f});
    AddSprite(face, Named(symbol), 4);
    // The centre button is left out of the shuffle, so it keeps its place while the rim moves.
    if (i < 8) shuffle->buttons.emplace_back(button->transform());
  }

  // The screen: one big picture, the hint texts and the arrow.
  SceneNode screen = root.Child("Screen").At(kScreenAt);
  // The big symbol, the plain number, the words and the waiting dots share the screen's middle and
  // would cover one another if shown together. The other four parts form two pairs, one on each
  // side of the middle: a symbol with its sum, and a number with its arrow.
  SceneNode big = screen.Child("BigSymbol").At({0, 0, -0.02f});
  gen->bigSymbol = AddSprite(big, nullptr, 5);
  SceneNode addSymbol = screen.Child("SymbolAddSymbol").At({-0.3f, 0, -0.02f});
  gen->symbolAdd_Symbol = AddSprite(addSymbol, nullptr, 5);
  SceneNode arrow = screen.Child("DirArrow").At({0.3f, 0, -0.02f});
  gen->dirArrow = AddSprite(arrow, Named("ScreenArrow"), 5);
  SceneNode number = screen.Child("JustNumber").At({0, 0, -0.02f});
  gen->justNumber = AddText(number, 6);
  SceneNode words = screen.Child("Association").At({0, 0, -0.02f});
  gen->association = AddText(words, 2);
  SceneNode add = screen.Child("SymbolAdd").At({0.35f, 0, -0.02f});
  gen->symbolAdd = AddText(add, 4);
  SceneNode dirNumber = screen.Child("NumberDir").At({-0.3f, 0, -0.02f});
  gen->numberDir = AddText(dirNumber, 4);
  SceneNode wait = screen.Child("WaitDots").At({0, 0, -0.02f});
  gen->waitDots = AddText(wait, 4);
  gen->waitDots->SetText(". . .");

  SceneNode baseLight = root.Child("BaseLight").At({0, -1.9f, 0.05f});
  gen->baseLight = AddSprite(baseLight, Named("GeneratorBaseLight"), 1);
  SceneNode topLight = root.Child("TopLight").At({0, 2.3f, 0.05f});
  gen->topLight = AddSprite(topLight, Named("GeneratorTopLight"), 1);

  // The ON/OFF button with its lever.
  SceneNode onOffButton = root.Child("GenOnOff").At(kOnOffAt);
  AddSprite(onOffButton, Named("GeneratorOnOff"), 3);
  AddBox(onOffButton, 0.7f);
  // Uses the same component as the grid buttons but stays out of both button lists, whose indexes
  // stand for A to I.
  out.onOffButton = onOffButton.Add<GeneratorButton>([&](GeneratorButton& t) {
    t.button = Generator::Button::ONOFF;
    t.game = gen;
  });
  // The lever is a child of the button, so it moves with it, and it lies slightly nearer the
  // viewer to draw on top.
  SceneNode lever = onOffButton.Child("GenLever").At({0, 0.2f, -0.01f});
  AddSprite(lever, Named("GeneratorLever"), 4);
  gen->onOff = lever.Add<GeneratorOnOffSwitch>([](GeneratorOnOffSwitch& s) {
    s.onAngle = 35;
    s.offAngle = -35;
  });
  // Starts the lever in its off position; keep this equal to offAngle above.
  lever->transform()->SetLocalEulerAngles({0, 0, -35});

  SceneNode wheel = root.Child("GenWheel").At(kWheelAt);
  AddSprite(wheel, Named("GeneratorWheel"), 2);
  gen->wheel = wheel.Add<GeneratorWheel>([](GeneratorWheel& w) {
    w.maxSpeed = 540;
    w.maxAdjust = 120;
    w.adjustSpeed = 2;
  });

  SceneNode dotsNode = root.Child("ProgressDots").At(kDotsAt);
  // The template is inactive so that it does not show as a dot itself. It has no picture of its
  // own; the on and off sprites go to ProgressDots separately.
  SceneNode dotTemplate = dotsNode.Child("DotTemplate").Inactive();
  AddSprite(dotTemplate, nullptr, 4);
  auto dotOn = Named("DotOn");
  auto dotOff = Named("DotOff");
  gen->dots = dotsNode.Add<ProgressDots>([&](ProgressDots& d) {
    d.on = dotOn;
    d.off = dotOff;
    d.dotTemplate = dotTemplate.get();
    d.spread = Vector2(1.1f, 0.12f);
    d.scale = 0.3f;
  });

  // Each sister's needle points elsewhere on her own dial.
  for (int i = 0; i < 2; ++i) {
    // The four layers stack towards the viewer in steps of 0.01, with sorting orders 2 to 5: dial,
    // rose, needle and then the lid, which covers the needle.
    SceneNode gauge = root.Child("Gauge" + std::to_string(i)).At(kGaugeAt[i]);
    AddSprite(gauge, Named("GaugeDial"), 2);
    SceneNode rose = gauge.Child("Nesw").At({0, 0, -0.01f});
    AddSprite(rose, Named("GaugeCompassRose"), 3);
    SceneNode needle = gauge.Child("Needle").At({0, 0, -0.02f});
    AddSprite(needle, Named("GaugeNeedle"), 4);
    SceneNode lid = gauge.Child("Lid").At({0, 0, -0.03f});
    AddSprite(lid, Named("GaugeLid"), 5);
    gen->gauges.emplace_back(gauge.Add<Gauge>([&](Gauge& g) {
      g.needle = needle->transform();
      g.lid = lid->transform();
      g.nesw = rose->transform();
      // On each gauge the sisters' solved angles are 90 degrees apart: 40 and 130 on the first,
      // -75 and 15 on the second. A needle reading from one screen therefore does not fit the
      // other.
      g.solvedAngleBrenna = i == 0 ? 40.0f : -75.0f;
      g.solvedAngleIsolde = i == 0 ? 130.0f : 15.0f;
    }));
  }

  // The slider beside the panel becomes usable once the generator runs.
  SceneNode slider = root.Child("GenSlider").At({3.4f, 0.6f, 0});
  AddSprite(slider, Named("GeneratorSlider"), 2);
  // The box starts disabled, so the slider is visible but takes no hits. The Generator and the
  // returned piece both get this same object.
  AddBox(slider, 0.5f, false);
  gen->slider = slider.get();
  out.slider = slider;
  return out;
}

}  // namespace game
