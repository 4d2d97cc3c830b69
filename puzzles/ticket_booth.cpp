#include "puzzles/ticket_booth.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/input/controll.h"
#include "framework/rooms/hub01.h"
#include "framework/sound/audio_manager.h"
#include "interface/back_button.h"

namespace game {

using namespace engine;

void TicketBooth::OnEnable() {
  Controll::onTappedCollider.Add(
      this, [this](Collider* c, bool tapStart) { onTappedCollider(c, tapStart); });
}

void TicketBooth::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // Leaving the level from the close-up never passes through Exit: the next hub must
  // still turn, and this hub, entered again, must take a tap on the booth.
  if (zoomedHere_) {
    ZoomedIn = false;
    zoomedHere_ = false;
    if (Collider* c = collider.get()) c->SetEnabled(true);
  }
}

void TicketBooth::onTappedCollider(Collider* tapped, bool tapStart) {
  if (ZoomedIn || tapStart || tapped == nullptr || tapped != collider.get()) return;
  const Scene* scene = SceneManager::GetActiveScene();
  const bool level2 = scene && scene->name() == "Level2";
  if (!level2 && !Hub01::HasBeenEntered) return;
  Enter();
}

void TicketBooth::Enter() {
  if (ZoomCam* zoom = zoomCam.get()) {
    zoom->Zoom(name, true, ZoomCam::ZoomType::Smooth);
  } else {
    Debug::LogWarning("TicketBooth on {0}: no zoom camera; the close-up opens in place",
                      gameObject()->name());
  }
  // The back button may outlive this booth within its scene.
  BackButton::Show(
      [self = Ref<TicketBooth>(this)] {
        if (TicketBooth* booth = self.get()) booth->Exit();
      },
      90, nullptr);
  ZoomedIn = true;
  zoomedHere_ = true;
  if (Collider* c = collider.get()) c->SetEnabled(false);
  AudioManager::Instance()->SetState("location", "train_station");
}

void TicketBooth::Exit() {
  if (ZoomCam* zoom = zoomCam.get()) zoom->Zoom(name, false, ZoomCam::ZoomType::Smooth);
  ZoomedIn = false;
  zoomedHere_ = false;
  if (Collider* c = collider.get()) c->SetEnabled(true);
  AudioManager::Instance()->SetState("location", "forest");
}

}  // namespace game
