/*
 * Builds the clock shop's raven from the shared raven template and gives it an idle, a glow and a
 * speck effect as sibling nodes. The beak and eyes are looked up in the fresh copy and passed on
 * to these parts. RavenInClockShop02 ties them together, and it and the idle animation point at
 * each other, so the link back is set once both exist.
 */
#include "scenes/level2/shop_raven_piece.h"

#include <memory>

#include "effects/raven/raven_beak.h"
#include "effects/raven/raven_dissolve.h"
#include "effects/raven/raven_eyes.h"
#include "effects/raven/raven_magic_glow.h"
#include "effects/trees/face_center.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "levels/level2/raven_in_clock_shop02.h"
#include "levels/level2/raven_in_clockshop_anim.h"
#include "scenes/pieces/raven_template.h"

namespace game {

using namespace engine;

namespace {

// The idle's own animator: the lean ("JustLooking") on the base layer, the peck on
// layer 1, apart from the rig's flying layer.
std::shared_ptr<AnimatorController> IdleController() {
  // Made on the first call and shared by later ones, so a change to this controller affects every
  // idle that uses it.
  static std::shared_ptr<AnimatorController> c = [] {
    auto made = std::make_shared<AnimatorController>("ShopRavenIdle");
    made->AddFloat("JustLooking");
    made->AddLayer("Base");
    made->AddState("Perch", nullptr, 0);
    made->AddLayer("Peck", 0);
    // States name their layer by index, so the layers must be added in this order: "Base" becomes
    // 0 and "Peck" 1. Neither state has a clip.
    made->AddState("Peck", nullptr, 1);
    return made;
  }();
  return c;
}

std::shared_ptr<Sprite> Glow() {
  auto texture = std::make_shared<Texture2D>(8, 8, "raven_eye_glow");
  std::shared_ptr<Sprite> sprite = Sprite::Create(texture, Rect(0, 0, 8, 8));
  sprite->name = texture->name;
  return sprite;
}

}  // namespace

// Both clock transforms are only handed on: the pivot to the manager, the face to the specks as
// their goal.
RavenInClockShop02* BuildShopRavenPiece(SceneBuilder& b, GameObject* parent,
                                        const Vector3& localPosition, Transform* clockPivot,
                                        Transform* clockFace) {
  // The template has to be registered before the next step instantiates it by its name.
  RegisterRavenTemplate();
  SceneNode scene = b.Object("ShopRaven", parent).At(localPosition);
  GameObject* raven = Instantiate(kRavenTemplate, scene->transform());
  raven->SetName("Raven");
  // Position and scale are set on the copy, not on "ShopRaven", so the glow and speck nodes beside
  // it keep full scale.
  raven->transform()->SetLocalPosition(Vector3::zero);
  raven->transform()->SetLocalScale({0.35f, 0.35f, 0.35f});
  // Perched, it looks along the shelf, not to the hub's centre.
  if (auto* face = raven->GetComponent<FaceCenter>()) face->SetEnabled(false);
  auto* beak = raven->GetComponentInChildren<Raven_Beak>();
  auto* eyes = raven->GetComponentInChildren<Raven_Eyes>();

  SceneNode idle = scene.Child("Idle");
  Animator* animator = idle.Add<Animator>([](Animator& a) { a.SetController(IdleController()); });

  SceneNode glowNode = scene.Child("Glow");
  // Light, scaler and ray are nested, so stretching the scaler changes the ray without touching
  // the light's own transform.
  SceneNode light = glowNode.Child("BeakLight");
  SceneNode scaler = light.Child("RayScaler");
  SpriteRenderer* ray = scaler.Child("Ray").Add<SpriteRenderer>();
  auto* glow = glowNode.Add<RavenMagicGlow>([&](RavenMagicGlow& g) {
    g.eyeGlow = Glow();
    // Eyes or beak may not be found in the copy; the glow then gets an empty reference here and a
    // null parent for its light instead of a read through null.
    g.parent = eyes ? eyes->open : Ref<SpriteRenderer>();
    g.beakRay = ray;
    g.beakLight = light->transform();
    g.rayScaler = scaler->transform();
    g.beakLightParent = beak ? beak->transform() : nullptr;
    g.beak = beak;
  });

  SceneNode speckGroup = scene.Child("SpeckGroup");
  // The specks get the raven copy itself, together with the template's material and sample
  // sprites, so they match the bird they stand in for.
  auto* specks = scene.Child("Specks").Add<RavenSpecks>([&](RavenSpecks& s) {
    s.raven = raven;
    s.sampleSprites = RavenSampleSpritesAsset();
    s.ravenMat = RavenMaterial();
    s.gridPointCount = 16;
    s.gridSize = 1.5f;
    s.speckGroup = speckGroup->transform();
    s.goal = clockFace;
  });

  auto* manager = scene.Add<RavenInClockShop02>([&](RavenInClockShop02& r) {
    r.eyes = eyes;
    r.glow = glow;
    r.clockPivot = clockPivot;
    r.ravenSpecks = specks;
  });
  // Added after the manager because the idle's clock is the manager. The assignment then gives the
  // manager its animation, which closes the circle.
  manager->ravenAnim = idle.Add<RavenInClockshopAnim>([&](RavenInClockshopAnim& a) {
    a.beak = beak;
    a.animator = animator;
    a.clock = manager;
  });
  return manager;
}

}  // namespace game
