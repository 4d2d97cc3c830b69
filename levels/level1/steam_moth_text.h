#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "interface/text_anim/mesh_text.h"

namespace engine {
class Typeset;
}

namespace game {

class Moth;
class SteamMachine;
class Spline;

// The house text that the two finds reveal word by word: the even words (the moth words)
// fly out of the moth's path as the moth passes, the odd words (the steam words) out of
// the steam machine with its four puffs. An unreleased word sits folded and invisible at
// its start; a released one fades in, flies home and unfolds.
//
// A moth word is fully shown only once the moth is seven path samples past its sample, so
// a word nearest to one of the last six samples never quite arrives: lay the text out so
// the moth words lie nearest to the early part of the path.
class SteamMothText : public engine::Component {
 public:
  // The machine already ran when the text was set up (a restored game): its words show
  // at once.
  static inline bool SteamMachinePreSolved = false;

  engine::Ref<engine::Typeset> typeset;  // the text on this object, taken at set-up when empty
  MeshText meshText;
  engine::Ref<Moth> moth;
  engine::Ref<Spline> mothSpline;
  int mothSpawnPoints = 40;                  // samples along the moth's path, at least 1
  std::vector<engine::Vector3> spawnPoints;  // world positions of the samples
  // Per word: a moth word's nearest sample, a steam word's puff (0..3, -1 for the others).
  std::array<int, MeshText::kMaxWords> mothWordPointIndex{};
  std::array<int, MeshText::kMaxWords> steamWordPuffIndex{};
  engine::Ref<SteamMachine> steamMachine;

  // The two per-frame passes, colour then geometry.
  void ColorIt();
  void GeoUpdate();

  void Start() override;
  void LateUpdate() override;

 private:
  void PlaceChar(int k, int word, const engine::Vector3& start, float f,
                 const engine::Quaternion& rot);
  float MothSamples() const;  // d: the moth's progress in samples
  float PuffLerp(int word) const;
  void AssignPuffs();
  bool ready_ = false;
};

}  // namespace game
