/*
 * On each enabling, gives one platform-chosen grab mode to the blend-mode effect of every listed
 * object, skipping empty entries.
 */
#include "effects/lights/blendmode_conditions.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/render/image_effects.h"

namespace game {

using namespace engine;

void BlendmodeConditions::OnEnable() {
  const int mode = Application::platform() == RuntimePlatform::Android
                       ? BlendModeEffect::kUnifiedGrab
                       : BlendModeEffect::kPerEffectGrab;
  for (const Ref<GameObject>& entry : bModes) {
    GameObject* go = entry.get();
    if (!go) continue;
    if (auto* effect = go->GetComponent<BlendModeEffect>()) {
      effect->SetRenderMode(mode);
    } else {
      // An object without the effect costs only this warning; the loop goes on to the entries
      // after it.
      Debug::LogWarning("BlendmodeConditions on {0}: {1} has no blend-mode effect",
                        gameObject()->name(), go->name());
    }
  }
}

}  // namespace game
