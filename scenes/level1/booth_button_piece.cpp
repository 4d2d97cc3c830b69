/*
 * Turns a finished ticket booth into one whose button is still to be put in. It swaps the mounted
 * button for the hole, readies a hidden copy of the button as the flying one, and last adds the
 * inserter to the hole, since that is wired to the collider and the copy made before it.
 */
#include "scenes/level1/booth_button_piece.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level1/ticket_booth_button_inserter.h"

namespace game {

using namespace engine;

void BuildBoothButtonInserter(SceneBuilder& b, const TicketBoothPiece& booth) {
  GameObject* mounted = booth.mountedButton;
  GameObject* hole = booth.hole;
  // With both missing, the log names just the mounted button. Nothing has been changed yet, so the
  // booth stays as it was built.
  if (!mounted || !hole) {
    Debug::LogError("BuildBoothButtonInserter: the booth has no {0}; no button to put in",
                    mounted ? "hole" : "mounted button");
    return;
  }
  mounted->SetActive(false);
  hole->SetActive(true);

  Collider* tapped = hole->GetComponent<Collider>();
  // A collider already on the hole keeps its layer and size; the cast layer is set only along with
  // a new box.
  if (!tapped) {
    SceneNode(b, hole).Layer("CastOrder0");
    tapped = hole->AddComponent<BoxCollider>();
    static_cast<BoxCollider*>(tapped)->size = {1, 1, 0.2f};
  }

  // Where the mounted button is, so the flight in ends on it.
  Transform* place = mounted->transform();
  // The copy shares the button's parent, so the local position, scale and rotation taken over put
  // it exactly on the button.
  SceneNode fly = b.Object("AnimButton", place->parent() ? place->parent()->gameObject() : nullptr)
                      .At(place->localPosition())
                      .Scaled(place->localScale())
                      .Inactive();
  fly->transform()->SetLocalRotation(place->localRotation());
  // A button without a sprite renderer gives a copy with none, and the rest is still wired.
  if (const SpriteRenderer* art = mounted->GetComponent<SpriteRenderer>()) {
    fly.Add<SpriteRenderer>([&](SpriteRenderer& s) {
      s.sprite = art->sprite;
      s.color = art->color;
      s.SetSortingOrder(art->sortingOrder());
    });
  }
  SceneNode sparkle = fly.Child("Sparkle").At({0.3f, 0.3f, 0});

  SceneNode(b, hole).Add<TicketBoothButtonInserter>([&](TicketBoothButtonInserter& t) {
    t.myCollider = tapped;
    t.button = mounted;
    t.hole = hole;
    t.animButton = fly->transform();
    t.localUIShow.transform = fly->transform();
    t.localUIShow.showValue = PosRotScl({0, 0, 0}, {0, 0, 0}, place->localScale());
    t.localUIShow.sparklePoints = {sparkle->transform()};
    t.localUIShow.soundID = "gen_correct";
    t.buttonEndPos = place;
  });
}

}  // namespace game
