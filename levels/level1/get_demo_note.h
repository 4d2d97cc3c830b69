#pragma once

#include "engine/core/ref.h"
#include "framework/input/tap_colliders.h"
#include "interface/local_ui_show.h"

namespace engine {
class SpriteRenderer;
class Typeset;
}  // namespace engine

namespace game {

// The demo's last note: a tap shows it in the item overlay, and the overlay's end marks
// the end of the demo in the log. It can be shown again once a show is over.
class GetDemoNote : public TapUpCollider {
 public:
  static constexpr int kNoteOrder = 31;  // above the overlay's backdrop
  static constexpr int kTextOrder = 32;

  LocalUIShow localUIShow;
  engine::Ref<engine::SpriteRenderer> note;
  engine::Ref<engine::Typeset> text;  // the rich text on the note

  bool showing() const { return showing_; }

  void TapReaction() override;

 private:
  bool showing_ = false;  // one show at a time: two would fly the same note
};

}  // namespace game
