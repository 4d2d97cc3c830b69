#pragma once

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace engine {
class Transform;
}

namespace game {

class RavenInClockShop02;

// The raven perched at the clock-shop clock ("ShopRaven"), made from the raven template,
// with its idle (a lean into the camera, pecks at the clock), its glow and its specks,
// which fly into `clockFace` at the end.
RavenInClockShop02* BuildShopRavenPiece(SceneBuilder& b, engine::GameObject* parent,
                                        const engine::Vector3& localPosition,
                                        engine::Transform* clockPivot,
                                        engine::Transform* clockFace);

}  // namespace game
