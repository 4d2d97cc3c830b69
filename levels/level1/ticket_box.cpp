/*
 * Holds the ticket's rise at its first or last pose and plays it on request. The animator stands
 * at speed 0 until ShowTheTicket lets it run, reveals the ticket and starts Grow beside it;
 * growing_ tells OnDisable whether that growth was cut short.
 */
#include "levels/level1/ticket_box.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "levels/level1/jack_box.h"

namespace game {

using namespace engine;

void TicketBox::Awake() {
  if (Animator* anim = animator.get()) anim->speed = 0;
}

void TicketBox::OnEnable() {
  if (Animator* anim = animator.get()) {
    // Normalized time 1 is the end of the state, 0 its start; the zero-length update applies that
    // pose without advancing it.
    anim->Play(kState, 0, JackBox::Solved ? 1.0f : 0.0f);
    anim->Update(0);
    anim->speed = 0;
  }
  if (GameObject* t = ticket.get()) t->SetActive(JackBox::Solved);
}

void TicketBox::OnDisable() {
  // A growth cut off by leaving the room ends grown.
  if (growing_) {
    growing_ = false;
    if (GameObject* t = ticket.get()) t->transform()->SetLocalScale(Vector3::one * kEndScale);
  }
}

void TicketBox::ShowTheTicket() {
  if (Animator* anim = animator.get()) anim->speed = 1;
  if (GameObject* t = ticket.get()) t->SetActive(true);
  StartRoutine(Grow());
}

Routine TicketBox::Grow() {
  growing_ = true;
  float count = 0;
  do {
    count += Time::deltaTime();
    if (GameObject* t = ticket.get()) {
      // Halfway, at count 0.5, the scale is 17.
      t->transform()->SetLocalScale(Vector3::one * Mathf::Lerp(kStartScale, kEndScale, count));
    }
    co_await NextFrame();
  } while (count < 1);
  growing_ = false;
}

}  // namespace game
