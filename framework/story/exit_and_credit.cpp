/*
 * Runs the credits. Start dresses the scene for the current sister, closes the lid and fixes the
 * camera's x and z; one routine then takes the camera through camGoals in list order, awaiting
 * each move before the next. After the last goal the screen fades and the title loads.
 */
#include "framework/story/exit_and_credit.h"

#include <utility>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "framework/clock/rotate_lid.h"
#include "framework/core/sister_set.h"
#include "framework/fade/fade.h"
#include "framework/sound/theme_and_ambience.h"

namespace game {

using namespace engine;

void ExitAndCredit::Start() {
  for (const Ref<Transform>& goal : camGoals) {
    if (Transform* t = goal.get()) {
      // Only the renderer is switched off; Move still reads the goal's position.
      if (MeshRenderer* marker = t->gameObject()->GetComponent<MeshRenderer>())
        marker->SetEnabled(false);
    }
  }
  if (GameObject* cam = camera.get()) {
    camX = cam->transform()->position().x;
  } else {
    Debug::LogWarning("ExitAndCredit on {0}: no camera to move", gameObject()->name());
  }
  camZ = kCamZ;
  ThemeAndAmbience::IntroAmbience();

  const bool first = SisterSet::Brenna();
  if (GameObject* face = faceBrenna.get()) face->SetActive(first);
  if (GameObject* face = faceIsolde.get()) face->SetActive(!first);
  if (GameObject* l = lid.get()) {
    if (MeshRenderer* r = l->GetComponent<MeshRenderer>())
      r->SetSharedMaterial(first ? brenna : isolde);
  }
  if (RotateLid* rotate = clockLid.get()) rotate->CloseMe();
  StartRoutine(Credits());
}

Routine ExitAndCredit::Credits() {
  if (camGoals.empty())
    Debug::LogWarning("ExitAndCredit on {0}: no camera goals", gameObject()->name());
  for (std::size_t i = 0; i < camGoals.size(); ++i) {
    const bool firstMove = i == 0;
    // Move adds speed times the frame time to its progress, so a product of 0.25 takes 4 s. The
    // product must be above 0, or the move never ends and the title is not reached.
    Routine move =
        Move(camGoals[i], firstMove ? 2.0f : 1.0f, (firstMove ? speed1 : speed2) * speedMulit);
    co_await std::move(move);
    if (firstMove) {
      if (GameObject* shown = thanks.get()) shown->SetActive(true);
      if (GameObject* hidden = introStuff.get()) hidden->SetActive(false);
    }
  }
  co_await Fade::FadeAnim(false, 3);
  // The title is build index 0; it is loaded directly, not through the loading scene.
  SceneManager::LoadScene(0);
}

Routine ExitAndCredit::Move(Ref<Transform> goal, float wait, float speed) {
  co_await WaitForSeconds(wait);
  GameObject* cam = camera.get();
  Transform* target = goal.get();
  // A missing camera or goal ends this move after its wait, and Credits goes on to the next.
  if (!cam || !target) co_return;
  // Both heights are read once, after the wait, so a goal that moves during the glide is not
  // followed.
  const float y0 = cam->transform()->position().y;
  const float y1 = target->position().y;
  float t = 0;
  while (t < 1.0f) {
    t += speed * Time::deltaTime();
    // Looked up again each frame; without a camera the progress still advances and the move ends.
    if (GameObject* c = camera.get()) {
      c->transform()->SetPosition(
          Vector3(camX, Mathf::Lerp(y0, y1, Mathf::SmoothStep(0, 1, t)), camZ));
    }
    co_await NextFrame();
  }
}

}  // namespace game
