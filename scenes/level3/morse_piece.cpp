/*
 * Builds the telegraph as a tree of scene nodes and then wires the behaviours on it to one
 * another. The pictures and colliders come first, because the machine, the spark and the buttons
 * take pointers to them. Two links run in circles, between machine and spark and among the
 * buttons, so these are completed only once both ends exist. The caller gets back the machine, the
 * spark and the buttons, in the order in which the letters stand in the row.
 */
#include "scenes/level3/morse_piece.h"

#include <memory>
#include <string>

#include "effects/motion/play_pause.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "levels/level3/morse_button.h"
#include "levels/level3/morse_indicator.h"
#include "levels/level3/morse_lamp.h"
#include "levels/level3/morse_machine.h"
#include "levels/level3/morse_spark.h"

namespace game {

using namespace engine;

namespace {

// The machine in the middle; the lettered buttons in a row below it; the wire runs from
// the lid round to the lamp on the right.
constexpr Vector3 kKeyAt{-0.4f, -0.9f, 0};
constexpr Vector3 kSpeakerAt{-2.2f, 0.2f, 0};
constexpr Vector3 kMarksAt{0, 1.3f, 0};
constexpr Vector3 kLampAt{2.4f, 0.6f, 0};
constexpr Vector3 kLidAt{0.9f, -0.2f, 0};
constexpr float kButtonsY = -2.0f;
// Letter i goes on the button tagged "C" plus i + 1, so "D" is on C1 and "O" on C6. Reordering the
// letters moves the pictures but not the tags.
constexpr const char* kLetters[6] = {"D", "U", "R", "S", "K", "O"};

// Makes a new texture and sprite on each call, both under the given name. The 32 pixels at 64 to
// the unit give a picture half a unit wide, with its pivot at the centre.
std::shared_ptr<Sprite> Named(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(32, 32, name);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 32, 32), Vector2(0.5f, 0.5f), 64);
  sprite->name = name;
  return sprite;
}

// Hands the renderer back so that it can be wired up later, as the light button's glow is.
SpriteRenderer* AddSprite(SceneNode& n, const std::string& name, int order) {
  return n.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = Named(name);
    s.SetSortingOrder(order);
  });
}

void AddBox(SceneNode& n, const Vector3& size) {
  n.Add<BoxCollider>([&](BoxCollider& c) { c.size = size; });
}

}  // namespace

MorsePiece BuildMorsePiece(SceneBuilder& b, GameObject* parent, const Vector3& localPosition) {
  MorsePiece out;
  SceneNode root = b.Object("Morse", parent).At(localPosition);
  AddSprite(root, "MorseMachine", 1);

  SceneNode key = root.Child("MorseKey").At(kKeyAt);
  AddBox(key, {1.2f, 0.6f, 0.3f});
  SceneNode handle = key.Child("MorseHandle").At({0, 0.1f, -0.01f});
  AddSprite(handle, "MorseKeyLever", 3);
  SceneNode speaker = root.Child("MorseSpeaker").At(kSpeakerAt);
  AddSprite(speaker, "MorseSpeaker", 2);

  SceneNode marks = root.Child("MorseMarks").At(kMarksAt);
  SceneNode glow = marks.Child("MorseGlow").At({0, 0, 0.05f});
  SpriteRenderer* blob = glow.Add<SpriteRenderer>([](SpriteRenderer& s) {
    s.sprite = Named("MorseGlow");
    s.color = Color(1, 1, 1, 0.6f);
  });
  std::vector<MorseIndicator*> indicators;
  for (int i = 0; i < MorseMachine::kElements; ++i) {
    // The 4.5 centres a row of ten: i = 0 gives x = -4.5 * 0.42 = -1.89 and i = 9 gives 1.89. With
    // another kElements the row would sit off centre.
    SceneNode mark = marks.Child("MorseIndicator" + std::to_string(i))
                         .At({(static_cast<float>(i) - 4.5f) * 0.42f, 0, 0});
    SpriteRenderer* sr = mark.Add<SpriteRenderer>([](SpriteRenderer& s) {
      s.sprite = Named("MorseMark");
      s.SetDrawMode(SpriteDrawMode::Sliced);
      s.SetSize({1, 1});
      s.SetSortingOrder(4);
    });
    mark->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    indicators.push_back(mark.Add<MorseIndicator>([sr](MorseIndicator& m) {
      m.sR = sr;
      m.growScale = 2.5f;
    }));
  }

  SceneNode lampNode = root.Child("MorseLamp").At(kLampAt);
  // Of the three lamp pictures only LampOff is left active, so the lamp starts out dark.
  SceneNode lampOn = lampNode.Child("LampOn").Inactive();
  AddSprite(lampOn, "MorseLampOn", 3);
  SceneNode lampOff = lampNode.Child("LampOff");
  AddSprite(lampOff, "MorseLampOff", 3);
  SceneNode lampHalf = lampNode.Child("LampHalf").Inactive();
  AddSprite(lampHalf, "MorseLampHalf", 3);
  MorseLamp* lamp = lampNode.Add<MorseLamp>([&](MorseLamp& l) {
    l.lampOn = lampOn.get();
    l.lampOff = lampOff.get();
    l.halfOff = lampHalf.get();
  });

  // The light button sits under the lid, reachable once the lid is open.
  SceneNode lightButton = root.Child("MorseLight").At({kLidAt.x, kLidAt.y, 0.05f});
  AddBox(lightButton, {0.5f, 0.5f, 0.3f});
  SceneNode lightGlow = lightButton.Child("MorseLightGlow");
  SpriteRenderer* lightSprite = AddSprite(lightGlow, "MorseLightGlow", 3);
  // The glow starts dark through its renderer, not through an inactive node, because the renderer
  // itself is what the machine receives as lightObj.
  lightSprite->SetEnabled(false);
  SceneNode lid = root.Child("MorseLid").At(kLidAt);
  AddSprite(lid, "MorseLid", 5);
  SceneNode switchOn = root.Child("MorseSwitchOn").At({kLidAt.x, kLidAt.y + 0.5f, 0}).Inactive();
  AddSprite(switchOn, "MorseSwitchOn", 3);

  // The wire: nine points from the lid round to the lamp.
  SceneNode wire = root.Child("MorseWire");
  // Nine entries have to match kPoints: more would not compile, and fewer would leave default
  // vectors at the end of the path.
  const Vector3 points[MorseSpark::kPoints] = {
      {1.0f, 0.1f, -0.05f}, {1.2f, 0.5f, -0.05f}, {1.4f, 0.9f, -0.05f},
      {1.6f, 1.1f, -0.05f}, {1.8f, 1.2f, -0.05f}, {2.0f, 1.1f, -0.05f},
      {2.1f, 0.9f, -0.05f}, {2.2f, 0.8f, -0.05f}, {2.3f, 0.7f, -0.05f}};
  std::vector<Transform*> path;
  for (int i = 0; i < MorseSpark::kPoints; ++i) {
    path.push_back(wire.Child("Point" + std::to_string(i)).At(points[i])->transform());
  }
  // The start node and the spark both stand on the wire's first point, (1.0, 0.1). If that point
  // moves, these two have to move with it.
  SceneNode sparkStart = root.Child("MorseSparkStart").At({1.0f, 0.1f, -0.05f});
  SceneNode sparkNode = root.Child("MorseSpark").At({1.0f, 0.1f, -0.05f});
  SceneNode particles = sparkNode.Child("Sparks");
  particles.Add<ParticleSystem>();
  PlayPause* emission =
      sparkNode.Add<PlayPause>([&](PlayPause& p) { p.bubbles = particles.get(); });

  // Both colliders are looked up on their nodes here, so the boxes of the key and the light button
  // must have been added before this. The indicators go in from left to right, as they were built.
  MorseMachine* machine = root.Add<MorseMachine>([&](MorseMachine& m) {
    m.handle = handle.get();
    m.speaker = speaker.get();
    m.coll = key->GetComponent<Collider>();
    for (MorseIndicator* i : indicators) m.indicators.emplace_back(i);
    m.blobSR = blob;
    m.mLamp = lamp;
    m.SwitchOn = switchOn.get();
    m.indicatorColor = Color(0.95f, 0.85f, 0.55f, 1);
    m.lightCol = lightButton->GetComponent<Collider>();
    m.lightObj = lightSprite;
    m.morseLid = lid.get();
  });
  out.machine = machine;
  out.spark = sparkNode.Add<MorseSpark>([&](MorseSpark& s) {
    for (Transform* t : path) s.path.emplace_back(t);
    s.startPos = sparkStart.get();
    s.morseMan = machine;
    s.speed = 3;
    s.spark = emission;
  });
  // The spark took the machine's pointer when it was made, so the machine can learn of the spark
  // only now.
  machine->mSpark = out.spark;

  std::vector<GameObject*> buttonObjects;
  for (int i = 0; i < 6; ++i) {
    const std::string tag = "C" + std::to_string(i + 1);
    // The 2.5 centres six buttons: x runs from -2.5 * 0.8 = -2.0 to 2.0. The first is named
    // "MorseC1" and tagged "C1".
    SceneNode button = root.Child("Morse" + tag)
                           .At({(static_cast<float>(i) - 2.5f) * 0.8f, kButtonsY, 0})
                           .Tag(tag);
    AddSprite(button, "MorseButton", 2);
    AddBox(button, {0.6f, 0.6f, 0.3f});
    SceneNode letter = button.Child("Letter").At({0, 0, -0.01f});
    AddSprite(letter, std::string("Letter_") + kLetters[i], 3);
    SceneNode light = button.Child("ButtonLight").Inactive();
    AddSprite(light, "MorseButtonLight", 4);
    out.buttons.push_back(button.Add<MorseButton>([&](MorseButton& m) {
      m.buttonLight = light.get();
      m.morseMac = machine;
    }));
    buttonObjects.push_back(button);
  }
  // A second pass is needed because a button made early could not yet know the later ones. Each
  // button ends up with the same list of six, itself included.
  for (MorseButton* m : out.buttons) {
    for (GameObject* go : buttonObjects) m->button.emplace_back(go);
  }
  return out;
}

}  // namespace game
