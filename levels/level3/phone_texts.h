#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "interface/text_anim/mesh_text.h"

namespace engine {
class SpriteRenderer;
class Transform;
class TypesetBase;
}  // namespace engine

namespace game {

// The names of the dialled symbols, floating out of the phone letter by letter into a
// column that curves around a centre point; each name on a soft backdrop.
class PhoneTexts : public engine::Component {
 public:
  static constexpr float kBlobAlpha = 0.41568628f;

  // One floating name: its text's letters and its backdrop.
  class FloatyText {
   public:
    static inline float blobVis = 0;  // not read

    FloatyText(engine::TypesetBase* text, engine::SpriteRenderer* blob,
               const engine::Vector3& pivot, const engine::Vector3& pointer,
               const engine::Vector3& source, const engine::Vector3& rotator, float diameter,
               PhoneTexts* run);

    engine::Ref<PhoneTexts> run;
    MeshText meshText;
    engine::Ref<engine::SpriteRenderer> blob;
    engine::Ref<engine::Transform> textTrans;
    engine::Ref<engine::Transform> blobTrans;
    float height = 0;
    engine::Vector3 pivot;
    engine::Vector3 pointer;
    engine::Vector3 center;
    engine::Vector3 sourceDir;
    engine::Vector3 rotator;
    float diameter = 1;
    engine::Quaternion pointerRot;
    float phoneAnim = 1;
    float startTime = 0;
    float extraJumble = 0;
    float myVis = 1;

    void SetActive(bool active, bool animate);
    // Lays the name out with its top at yPos in a column of totalHeight; returns the top
    // of the next name.
    float SetYPos(float yPos, float totalHeight, float animAngle, float jumblyness, float vis);

    engine::Routine BlobFade();
    engine::Routine ComingOut();
    engine::Routine JumbleYourself();

   private:
    bool Shown() const;
  };

  std::vector<engine::Ref<engine::TypesetBase>> texts;  // one per key, in key order
  std::vector<engine::Ref<engine::SpriteRenderer>> blobs;
  engine::Ref<engine::Transform> group;    // a point on the column's circle
  engine::Ref<engine::Transform> pivot;    // the circle's centre
  engine::Ref<engine::Transform> source;   // where the letters come out
  engine::Ref<engine::Transform> rotator;  // what they swing around
  float extraAngle = 0;
  float animAngle = 0;
  float diameter = 1;  // the circle's circumference
  float jumbleness = 0;
  float vanish = 0;
  float vis = 1;
  int jumbleCall = 0;
  std::vector<std::shared_ptr<FloatyText>> floatyTexts;  // rebuilt by Setup
  std::map<char, int> symbolMap;
  std::string sequence;

  // The text ID of a symbol's name; empty for a character that is none of the fourteen.
  static std::string_view TextIdOf(char symbol);

  void Setup(std::string_view buttonSymbols);
  void Show(char symbol, bool animate);
  void Clear();
  void AlreadySolved(std::string_view code);
  engine::Routine VanishAnim();
  engine::Routine JumbleAnim();

  void Update() override;

  // The sum of the shown names' heights.
  float ColumnHeight() const;
  // The column's angle at rest for the names shown.
  float RestAngle() const { return ColumnHeight() / diameter * 360 * 0.5f; }

 private:
  FloatyText* Of(char symbol) const;
};

}  // namespace game
