#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MorseIndicator;
class MorseLamp;
class MorseSpark;

// The morse telegraph: ten dots and dashes keyed on its key are compared with its
// combination; the right entry opens its lid and sends the spark, after which the
// machine answers L A M P on its lamp and speaker. Its light button makes it last.
class MorseMachine : public engine::Component {
 public:
  static inline bool ButtonGlows = false;  // key "03.Button"
  static inline bool NoTapWhileMorsing = false;

  static constexpr int kElements = 10;
  // Dash, dot, dot, dash, dash, dash, dot, dot, dash, dash; true is a dash.
  static constexpr std::array<bool, kElements> kCombination{true, false, false, true, true,
                                                            true, false, false, true, true};
  static constexpr float kRequestGap = 1;  // real seconds between two answer starts

  engine::Ref<engine::GameObject> handle;               // the key's lever
  engine::Ref<engine::GameObject> speaker;              // swells while a tone sounds
  engine::Ref<engine::Collider> coll;                   // the key's
  std::vector<engine::Ref<MorseIndicator>> indicators;  // ten
  engine::Ref<engine::SpriteRenderer> blobSR;           // the glow behind the marks
  float blobAlpha = 0;
  float timeDown = 8;  // rate of the key's tilts, per second
  float shortTime = 0.15f;
  float longTime = 0.45f;
  engine::Ref<MorseLamp> mLamp;
  float holdTime = 0.3f;  // this long or longer is a dash
  std::array<bool, kElements> combination = kCombination;
  std::array<bool, kElements> userInput{};
  engine::Ref<MorseSpark> mSpark;
  int beep = 0;
  bool solved = false;
  engine::Ref<engine::GameObject> SwitchOn;
  engine::Color indicatorColor = engine::Color::white;
  float shortTime2 = 0.35f;
  float longTime2 = 0.7f;
  bool clickedMorse = false;
  bool clickedButton = false;
  float startTime = 0;
  bool wasOn = false;
  engine::Ref<engine::Collider> lightCol;
  engine::Ref<engine::SpriteRenderer> lightObj;
  engine::Ref<engine::GameObject> morseLid;
  engine::Vector3 netGrow{0.02f, 0.02f, 0.02f};
  float morseTime = 0;
  int currentCall = 0;  // even: idle; odd: the answer plays
  float lastPlayTime = -1000;
  int fadeCall = 0;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Reset();
  engine::Routine LongDown();
  engine::Routine ShortDown();
  // Plays the answer, or stops a playing one.
  engine::Routine MorseResponse();

 private:
  void OnTap(engine::Collider* collider, bool tapStart);
  void SetSpeaker(bool swollen);
  void SetColl(bool on);
  void ShowLight(bool on);
  void Stop();
  engine::Routine Down();
  engine::Routine Up();
  engine::Routine RotateOpen();
  engine::Routine BlobFade(bool fadeIn);
  engine::Routine WaitFor(float time);
};

}  // namespace game
