/*
 * Builds the letter's close-up and the animation that opens it. One Animator on the root moves the
 * flap, and the opening clip's timed events mark the moments for sound, sparks and taking the key.
 * The components that deal with these sit on the same root, and OpenLetter holds the animator, the
 * LetterAnimEvents and the sprites to fade. The view starts inactive, so the caller has to show
 * it.
 */
#include "scenes/level2/letter_piece.h"

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "levels/level2/letter_anim_events.h"
#include "levels/level2/letter_chime.h"
#include "levels/level2/letter_key_sparks.h"
#include "levels/level2/letter_move.h"
#include "levels/level2/open_letter.h"

namespace game {

using namespace engine;

namespace {

std::shared_ptr<Sprite> Named(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(64, 64, name);
  std::shared_ptr<Sprite> sprite = Sprite::Create(texture, Rect(0, 0, 64, 64));
  sprite->name = name;
  return sprite;
}

}  // namespace

// A single state blends two clips by the float "Open": at 0 the opening clip plays alone, at 1 the
// flap is held open. Both clips last kLength, so blending does not stretch either one.
std::shared_ptr<AnimatorController> LetterController() {
  using M = LetterMarks;
  auto opening = std::make_shared<AnimationClip>("LetterOpening");
  opening->SetLength(M::kLength);
  // The curve finds its target by the path "Flap" below the animator's object, so the child in
  // BuildLetterView must keep that name. It rises from 0 to 1 by kTurning, the height the opened
  // clip holds.
  opening->SetCurve("Flap", "localPosition.y", AnimationCurve::Linear(0, 0, M::kTurning, 1));
  // Events are named by strings, which the compiler does not check against any method; a renamed
  // handler must be renamed here too. The opened clip has no events.
  opening->AddEvent(M::kOpening, "LetterOpening");
  opening->AddEvent(M::kTurning, "LetterTurning");
  opening->AddEvent(M::kChime, "PlaySound");
  opening->AddEvent(M::kSparks, "ShowSparks");
  opening->AddEvent(M::kCollectable, "CanCollectKey");
  opening->AddEvent(M::kBreak, "ReachedBreakPoint");
  opening->AddEvent(M::kHideSparks, "HideSparks");
  opening->AddEvent(M::kEnd, "AnimationDone");
  auto opened = std::make_shared<AnimationClip>("LetterOpened");
  opened->SetLength(M::kLength);
  opened->SetCurve("Flap", "localPosition.y", AnimationCurve::Constant(0, M::kLength, 1));
  auto controller = std::make_shared<AnimatorController>("Letter");
  controller->AddFloat("Open", 0);
  // No clip is passed, because the blend tree set on the next line supplies the motion.
  AnimatorState& state = controller->AddState("Letter", nullptr);
  state.blendTree = BlendTree1D{"Open", {{opening, 0}, {opened, 1}}};
  return controller;
}

// The two sides differ only in the paper's sprite.
LetterView BuildLetterView(SceneBuilder& b, GameObject* parent, bool brennaSide) {
  LetterView v;
  SceneNode root = b.Object("LetterView", parent).Inactive();
  v.root = root.get();
  root.Child("ScaleInfo").Scaled({700, 500, 1});
  SceneNode paper = root.Child("Paper");
  auto* paperSprite = paper.Add<SpriteRenderer>([&](SpriteRenderer& s) {
    s.sprite = Named(brennaSide ? "letter_paper_brenna" : "letter_paper_isolde");
  });
  SceneNode flap = root.Child("Flap");
  auto* flapSprite =
      flap.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("letter_flap"); });
  SceneNode key = root.Child("Key");
  auto* keySprite =
      key.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Named("letter_key"); });
  // The sparks are anchored to a child of the key, so they follow it if it moves.
  SceneNode anchor = key.Child("KeyAnchor");
  Animator* animator = root.Add<Animator>([](Animator& a) { a.SetController(LetterController()); });
  v.events = root.Add<LetterAnimEvents>([&](LetterAnimEvents& e) { e.animator = animator; });
  root.Add<LetterChime>();
  root.Add<LetterKeySparks>([&](LetterKeySparks& s) {
    s.anchors.emplace_back(anchor->transform());
    s.soundID = "pb_key_sparkle";
  });
  root.Add<LetterMove>();
  v.letter = root.Add<OpenLetter>([&](OpenLetter& o) {
    o.animator = animator;
    o.letterTurnSound = "pb_evnelope_turn";
    o.animBreaker = v.events;
    // Only the sprites listed here belong to the fade group; one added to the view later must be
    // added here to fade with the rest.
    o.fadeGroup.spriteRenderers = {Ref<SpriteRenderer>(paperSprite),
                                   Ref<SpriteRenderer>(flapSprite), Ref<SpriteRenderer>(keySprite)};
  });
  return v;
}

}  // namespace game
