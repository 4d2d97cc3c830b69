/*
 * A tap lifts the note and its text above the overlay's backdrop, hands them to the overlay and
 * plays the press sounds, ignoring further taps until the overlay calls back.
 */
#include "levels/level1/get_demo_note.h"

#include "engine/core/debug.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "interface/local_ui_anchor.h"

namespace game {

using namespace engine;

void GetDemoNote::TapReaction() {
  if (showing_) return;
  showing_ = true;
  if (SpriteRenderer* sr = note.get()) sr->SetSortingOrder(kNoteOrder);
  if (Typeset* t = text.get()) {
    if (MeshRenderer* r = t->renderer()) r->SetSortingOrder(kTextOrder);
  }
  // The callback runs later, when the note may already be gone, so it goes through a Ref and
  // checks it.
  const Ref<GetDemoNote> self(this);
  LocalUIAnchor::ShowAndTake(localUIShow, [self] {
    if (GetDemoNote* n = self.get()) n->showing_ = false;
    Debug::Log("End of Demo");
  });
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("well_push_button_clicked", gameObject());
  audio->TriggerEvent(SisterSet::Brenna() ? "intr_press_bre" : "intr_press_iso", gameObject());
}

}  // namespace game
