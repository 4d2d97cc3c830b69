#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "framework/core/horvik_singleton.h"
#include "interface/text_anim/mesh_text.h"

namespace engine {
class GameObject;
class Material;
class TypesetBase;
}  // namespace engine

namespace game {

class HouseRope;
class HuntTheLizzard;
class IKnowAText;
class PuddleText;

// Once the basement's three texts are found and still, their letters fly one after
// another to the same letter of their goal texts, and a tinted blob fades in behind.
class SolvedTexts : public HorvikSingleton<SolvedTexts> {
 public:
  // A found text and the goal its letters fly to.
  struct TextMap {
    IKnowAText* iKnowAText = nullptr;
    MeshText* animText = nullptr;  // the source's geometry
    MeshText* goalText = nullptr;
    int CharCount() const { return animText ? animText->charCount : 0; }
  };

  static inline bool Solved = false;  // cleared by every load
  // The goals: [0] the wine's, [1] the rope's, [2] the footprints'.
  std::array<engine::Ref<engine::TypesetBase>, 3> textMeshes;
  std::array<MeshText, 3> meshTexts;
  std::array<TextMap, 3> textMap;
  engine::Ref<engine::GameObject> blob;
  engine::Color tintColor = engine::Color::white;
  std::shared_ptr<engine::Material> blobMat;
  engine::Ref<HouseRope> rope;
  engine::Ref<PuddleText> puddle;
  engine::Ref<HuntTheLizzard> lizzard;
  static inline float textTime = 0;

  static constexpr float kCharSlot = 0.005f;  // seconds between two letters' starts
  static constexpr float kFlightSpeed = 2;    // a letter flies in 0.5 s

  static bool AllTextsFound();
  bool AnythingAnimating() const;

  // Of the flight: one letter under way.
  struct CharFlight {
    int map = 0;
    int index = 0;
    float startTime = 0;
    engine::Vector3 from{}, to{};
    engine::Quaternion startRot{}, endRot{};
    float scale = 1;
  };
  // The letters flying now (for the bench and tests).
  const std::vector<CharFlight>& flying() const { return flying_; }

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void ApplyVisibility();
  engine::Routine FadeIn();
  engine::Routine CharacterFlight();
  void StartChar(const TextMap& map, int mapIndex, int e, float startTime);
  static void PoseFlight(const TextMap& map, const CharFlight& f, float s);
  // Poses every letter under way, lets the landed go, and pushes each moved text.
  void PoseAll();

  bool prepared_ = false;
  std::vector<CharFlight> flying_;  // room for every letter, taken once
};

}  // namespace game
