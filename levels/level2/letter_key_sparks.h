#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The sparks over the letter's key while it may be taken, and the key's icon once it
// is.
class LetterKeySparks : public engine::Component {
 public:
  static constexpr const char* kKeyIconPath = "/EffectCam/FrontCanvas/ItemIcons/KeyIcon";

  std::vector<engine::Ref<engine::Transform>> anchors;
  std::string soundID;
  engine::Ref<engine::GameObject> keyIcon;

  void ShowSparks();
  void HideSparks();

  static void RegisterEvents();
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
