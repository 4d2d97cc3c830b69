/*
 * Replaces the system cursor with a sprite that follows the pointer through the camera and is
 * slightly squashed while the button is held.
 */
#include "framework/input/mouse_cursor.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen/screen.h"
#include "framework/core/game_manager.h"
#include "framework/input/developer_keys.h"

namespace game {

using namespace engine;

void MouseCursor::ToggleCursor() {
  MouseCursor* cursor = Inst();
  if (!cursor || !cursor->rend) return;
  cursor->rend->SetEnabled(!cursor->rend->enabled());
}

void MouseCursor::Start() {
  if (GameManager::IsHandheldPlatform()) {
    Destroy(gameObject());
    return;
  }
  // Taken before a press can change it, as the shape each release returns to.
  scale = transform()->localScale();
  Cursor::visible = false;
  rend = GetComponent<SpriteRenderer>();
}

void MouseCursor::Update() {
  if (Application::isEditor() && Input::GetKeyDown(DeveloperKeys::Of(DevKey::ToggleCursor)) && rend)
    rend->SetEnabled(!rend->enabled());
  if (Camera* c = cam.get()) {
    Vector3 p = c->ScreenToWorldPoint(Input::mousePosition());
    transform()->SetPosition(Vector3(p.x, p.y, 0));
    Vector3 local = transform()->localPosition();
    // Moves the sprite one unit along its parent's z axis from the world plane z = 0 set just
    // above.
    transform()->SetLocalPosition(local + Vector3(0, 0, 1));
  }
  if (Input::GetMouseButtonDown(0)) {
    transform()->SetLocalScale(transform()->localScale() + Vector3(0.02f, -0.02f, 0));
  }
  // Restores the stored scale instead of subtracting the press's change, so no error builds up
  // over many clicks.
  if (Input::GetMouseButtonUp(0)) transform()->SetLocalScale(scale);
}

// Hides the system cursor again whenever the game regains focus.
void MouseCursor::OnApplicationFocus(bool hasFocus) {
  if (hasFocus && !GameManager::IsHandheldPlatform()) Cursor::visible = false;
}

}  // namespace game
