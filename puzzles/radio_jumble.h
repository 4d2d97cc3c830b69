#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/shader.h"
#include "interface/text_anim/mesh_text.h"

namespace engine {
class Material;
class Transform;
class TypesetBase;
}  // namespace engine

namespace game {

class Radio;
class StairBug;

// The text of the station the radio's dial is nearest to, each sister reading her own
// half. On the station the text is legible; as the dial moves away the letters drift to
// scattered points on a circle and fade one by one in a shuffled order, and the blob behind
// them shrinks to a pale blot. Resting near one place sends the stair bug down once a run.
class RadioJumble : public engine::Component {
 public:
  static constexpr int kLetterRoom = 300;    // the lists' first room; a longer text grows them
  static constexpr float kBugPlace = 0.22f;  // the dial place that calls the bug
  static constexpr float kBugReach = 0.08f;  // either side of it
  static constexpr float kBugLerp = 0.15f;   // the text nearly legible

  static inline bool ShowedBug = false;  // the bug went down in this run; cleared by every load
  static constexpr int GradientColor = engine::Shader::PropertyToID("GradientColor");

  bool isoldeIsOne = false;  // the second sister reads the first half
  bool isLevel3 = false;
  std::vector<float> stations;  // dial places 0..1, filled from the radio's markers
  float lerp = 0;               // off the nearest station: 0 on it, 1 at half the gap or beyond
  int closestStation = 0;
  float slider = 0;       // the dial, 0..1; the start place without a radio
  float radius = 1;       // text-local units: the circle scattered letters drift to
  float speed = 1;        // how fast a scatter point wanders (per second)
  float maxMovement = 1;  // text-local units: the longest step of a scatter point
  std::vector<engine::Vector3> randomPositions;  // per letter, text-local
  std::vector<int> order;                        // a shuffle of the letters: the fade ranks
  engine::AnimationCurve alphaMap = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve jumbleMap = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve blobMap = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Ref<engine::TypesetBase> textComponent;
  engine::Ref<Radio> radio;  // none: the horizontal axis moves the dial (a test set-up)
  engine::Ref<engine::Transform> blob;
  engine::Color tintColor = engine::Color::white;  // the blob on a station
  std::shared_ptr<engine::Material> blobMat;       // the blob sprite's own, taken when enabled
  MeshText meshText;
  int currentStation = -1;
  engine::Vector2 blobScale{};         // the current text's bounds
  engine::Vector2 defaultBlobScale{};  // (radius, radius) x 0.25
  float blobLerp = 1;
  float alphaLerp = 1;
  float bugZoneTime = 0;  // seconds the dial has rested in the bug zone
  engine::Ref<StairBug> bug;
  float bugWaitTime = 3;    // seconds
  bool mobileFake = false;  // treat the editor as a handheld device

  RadioJumble();

  void OnEnable() override;
  void Update() override;

  // Shows the station's text (0-based) and scatters its letters afresh.
  void NewStation(int station);

  // The text ID of a station (0-based) for this device's sister.
  std::string StationID(int station) const;

 private:
  engine::Vector3 RandomCirclePoint() const;
  void FindNearest();
  void ShowNothing();
  void AnimateLetters(float fade, float jumble, float dt);
  void AnimateBlob(float dt);
  void WatchForBug(float dt);
};

}  // namespace game
