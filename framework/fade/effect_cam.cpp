#include "framework/fade/effect_cam.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "engine/platform/application.h"
#include "engine/render/image_effects.h"
#include "framework/core/game_manager.h"
#include "framework/fade/fade.h"
#include "framework/fade/vignette.h"

namespace game {

Vector3 EffectCam::Scale() const {
  Camera* c = cam.get();
  if (!c) {
    saidNoCamera_.Warn("EffectCam '{0}': no camera set; the effects have no size", name());
    return Vector3::zero;
  }
  float size = c->orthographicSize();
  return {size * c->aspect(), size, 0.0f};
}

Vector3 EffectCam::GetPosition(Vector2 viewPos, float depth) const {
  Vector3 s = Scale();
  return {s.x * (2.0f * viewPos.x - 1.0f), s.y * (2.0f * viewPos.y - 1.0f), depth};
}

void EffectCam::SetGradientColor(Color color) {
  EffectCam* inst = Inst();
  if (!inst) return;
  if (Fade* f = inst->fade.get()) f->SetColor(color);
  if (Vignette* v = inst->vignette.get()) v->SetColor(color);
}

void EffectCam::SetGradientMultiply(bool multi) {
  EffectCam* inst = Inst();
  if (!inst) return;
  if (Fade* f = inst->fade.get()) f->SetMulti(multi);
  if (Vignette* v = inst->vignette.get()) v->SetMulti(multi);
}

// Replaces the base's creation step: the cached instance is filled by the first Inst().
void EffectCam::Awake() {
  // Handhelds keep their frame budget: 30 frames a second and no edge smoothing.
  if (GameManager::IsMobilePlatform()) {
    Application::SetTargetFrameRate(30);
    if (AntiAliasing* aa = fxaa.get()) aa->SetEnabled(false);
  }
}

void EffectCam::OnEnable() {
  // The editor's title scene shows the menus without the fades' tint.
  Scene* active = SceneManager::GetActiveScene();
  bool editorTitle =
      Application::isEditor() && active != nullptr && active->name() == "TitleScreen_New";
  ToggledOn = !editorTitle;
}

}  // namespace game
