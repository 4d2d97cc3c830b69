/*
 * Turns a single camera about its y axis through static calls that look up the instance on each
 * use. Small turns go through AddY, which keeps x and z; quarter turns go through SetY, which
 * zeroes them.
 */
#include "devtools/editor_cam_controll.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/platform/application.h"

namespace game {

using namespace engine;

namespace {

void AddY(float degrees) {
  if (EditorCamControll* inst = EditorCamControll::Inst()) {
    Transform* tr = inst->transform();
    Vector3 e = tr->eulerAngles();
    tr->SetEulerAngles({e.x, e.y + degrees, e.z});
  }
}

void SetY(float (*step)(float)) {
  if (EditorCamControll* inst = EditorCamControll::Inst()) {
    // Repeat brings the result into one turn: a left step from 0 gives -90 and is stored as 270.
    const float y = Mathf::Repeat(step(inst->transform()->eulerAngles().y) * 90, 360);
    inst->transform()->SetEulerAngles({0, y, 0});
  }
}

}  // namespace

void EditorCamControll::TurnRight() { AddY(turnAngle); }
void EditorCamControll::TurnLeft() { AddY(-turnAngle); }
void EditorCamControll::TurnRight90() {
  // From 100 this gives floor(190 / 90) = 2, so 180; from exactly 90 it also moves on to 180.
  SetY([](float y) { return std::floor((y + 90) / 90); });
}
void EditorCamControll::TurnLeft90() {
  SetY([](float y) { return std::ceil((y - 90) / 90); });
}

void EditorCamControll::OnEnable() {
  if (!setOnce) {
    setOnce = true;
    if (EditorCamControll* inst = Inst()) inst->transform()->SetEulerAngles({0, 0, 0});
  }
  if (!Application::isEditor()) Destroy(this);
}

}  // namespace game
