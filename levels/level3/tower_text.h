#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/render/shader.h"
#include "interface/text_anim/mesh_text.h"

namespace engine {
class Material;
class SpriteRenderer;
class Transform;
class Typeset;
}  // namespace engine

namespace game {

class XmlText;

// A ladder's text in the tower: its letters fly out of a source point, turning, and settle
// into place while the text sharpens and a soft backdrop fades in behind it.
class TowerText : public engine::Component {
 public:
  static constexpr int kTable = 1000;
  static constexpr float kSpeed = 0.21f;      // of the whole animation per second
  static constexpr float kBlobAlpha = 0.65f;  // the backdrop at its end
  static constexpr int UnderlaySoftness = engine::Shader::PropertyToID("_UnderlaySoftness");
  static constexpr int OutlineSoftness = engine::Shader::PropertyToID("_OutlineSoftness");

  engine::Ref<engine::Typeset> tmp;  // on this object
  engine::Ref<XmlText> xmlText;      // on this object
  std::shared_ptr<engine::Material> fontMat;
  std::string brennaID;
  std::string isoldeID;
  engine::Ref<engine::Transform> source;  // where the letters fly out of
  engine::AnimationCurve growCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve dipCurve = engine::AnimationCurve::Constant(0, 1, 0);
  bool leftSide = false;  // letters turn the other way
  engine::Ref<engine::SpriteRenderer> blob;
  bool showingText = false;
  MeshText meshText;
  std::array<engine::Vector3, kTable> charOffets{};
  std::array<float, kTable> charAngles{};
  std::array<float, kTable> animAccel{};

  void Awake() override;
  void OnEnable() override;

  void Show();
  // Noise about a letter's place; nothing calls it.
  engine::Vector3 CharWiggle(float offset) const;

  // The animation runs (for tests and the bench).
  bool Animating() const { return animating_; }

 private:
  engine::Routine TextAnim(std::uint32_t run);
  engine::Routine BlobFade(std::uint32_t run);
  // The laid-out text, sharp and white, at once.
  void ShowAtRest();
  void SetSoftness(float v);

  std::uint32_t run_ = 0;  // a newer Show ends the older animation
  bool animating_ = false;
};

}  // namespace game
