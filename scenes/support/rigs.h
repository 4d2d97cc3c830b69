#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/cameras/zoom_cam.h"
#include "framework/rooms/room.h"
#include "framework/rooms/room_manager.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class Camera;
class Material;
class SkinnedMeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Controll;
class EffectCam;
class Fade;
class Vignette;
class VignetteAnim;

// The shared pieces every level scene (and the tests that stand in for one) is made of.
// Each is built by one function that returns the components it made, under the names
// the levels' paths use.

// "Controll": the input service (taps, swipes and the cast layers' raycasts).
struct InputService {
  engine::GameObject* root = nullptr;
  Controll* controll = nullptr;
};
InputService BuildInputService(SceneBuilder& b);

// "Main Camera", tagged MainCamera, under parent (a root when null).
engine::Camera* BuildMainCamera(SceneBuilder& b, const engine::Vector3& localPosition,
                                engine::GameObject* parent = nullptr);

// "CamRig" with the zoom camera, and under it the main camera ten units back on z.
// Zoom entries are the caller's: one per room that has a close-up.
struct CameraRig {
  engine::GameObject* root = nullptr;
  ZoomCam* zoom = nullptr;
  engine::Camera* camera = nullptr;
};
CameraRig BuildCameraRig(SceneBuilder& b, std::vector<ZoomCam::RoomZoom> zooms = {},
                         float zoomSpeed = 4);

// "EffectCam": an orthographic camera (half view 10 x 5), the fade ("Fade" with its
// "FadeSprite" overlay) and the vignette ("Vignette" with its three ring bones
// "Radius0".."Radius2"), each effect with a multiplying and an adding material.
struct EffectCamera {
  engine::GameObject* root = nullptr;
  engine::Camera* cam = nullptr;
  EffectCam* effectCam = nullptr;
  Fade* fade = nullptr;
  engine::GameObject* fadeObject = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  Vignette* vignette = nullptr;
  VignetteAnim* anim = nullptr;
  engine::SkinnedMeshRenderer* skin = nullptr;
  std::shared_ptr<engine::Material> fadeMulti, fadeAdd, vignetteMulti, vignetteAdd;
};
EffectCamera BuildEffectCamera(SceneBuilder& b, const std::string& shaderName = "Horvik/Gradient");

// "RoomManager" and its rooms, each a child object carrying one Room subclass, listed
// in the manager in the order they are added. Only the first room of a level is shown.
struct RoomShell {
  engine::GameObject* root = nullptr;
  RoomManager* manager = nullptr;

  template <typename R>
  R* AddRoom(SceneBuilder& b, std::string name, bool shown = true) {
    SceneNode node = b.Object(std::move(name), root);
    R* room = node.Add<R>();
    if (!shown) node.Inactive();
    manager->rooms.push_back(engine::Ref<Room>(room));
    return room;
  }
};
RoomShell BuildRoomShell(SceneBuilder& b);

}  // namespace game
