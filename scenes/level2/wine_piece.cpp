/*
 * Builds the wine part of the basement: a barrel with a cork to tap, a stream, a puddle with its
 * text, and a trigger zone beside it. PuddleText on the barrel takes the cork's collider and
 * animation, the pour and spill points, the stream and the puddle, so it is added after them. The
 * zone is wired to the text counter and reacts to the puddle alone.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "interface/text/xml_text.h"
#include "levels/level2/basement_text_manager.h"
#include "levels/level2/lizard_anim.h"
#include "levels/level2/puddle_text.h"
#include "puzzles/trigger_activate_sound.h"
#include "scenes/level2/found_texts_piece.h"
#include "scenes/level2/named_sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBarrelX = -3.9f;  // on the floor at the left wall, below the hanging barrel

}  // namespace

// The settings must already hold the counter and the vertical camera, as both pointers are copied
// into components here.
PuddleText* BuildWinePiece(SceneBuilder& b, GameObject* parent, const FoundTextsSettings& s) {
  const float y = s.floorY + 0.7f;
  SceneNode barrel = b.Object("WineBarrel", parent).At({kBarrelX, y, s.wallZ});
  barrel.Add<SpriteRenderer>(
      [](SpriteRenderer& r) { r.sprite = NamedSprite("basement_wine_barrel"); });
  SceneNode cork = barrel.Child("Cork").At({0.6f, -0.3f, -0.2f});
  cork.Add<SpriteRenderer>([](SpriteRenderer& r) { r.sprite = NamedSprite("basement_wine_cork"); });
  // This collider is PuddleText's click collider, so the cork is the place to tap, not the whole
  // barrel.
  auto* corkTap = cork.Layer("CastOrder0").Add<BoxCollider>([](BoxCollider& c) {
    c.size = {0.5f, 0.5f, 0.4f};
  });
  Animation* plug = cork.Add<Animation>([](Animation& a) {
    auto clip = std::make_shared<AnimationClip>("UnPlug");
    clip->SetLength(0.5f);
    // Slides the cork 0.4 to the right in half a second. The first key equals the cork's x of 0.6,
    // so moving the cork means changing the key as well.
    clip->SetCurve("", "localPosition.x",
                   AnimationCurve({Keyframe(0, 0.6f), Keyframe(0.5f, 1.0f)}));
    a.AddClip(clip, "UnPlug");
  });
  // The points and the stream are children of the barrel, so they follow it; the puddle, its text
  // and the zone hang under the parent and follow through kBarrelX.
  SceneNode pour = barrel.Child("PourPoint").At({0.65f, -0.3f, 0});
  SceneNode spill = barrel.Child("SpillPoint").At({0.9f, -0.65f, 0});
  SceneNode stream = barrel.Child("WineStream").At({0.75f, -0.5f, 0});
  auto* streamRenderer = stream.Add<MeshRenderer>();

  SceneNode puddle = b.Object("Puddle", parent).At({kBarrelX + 1.8f, s.floorY + 0.05f, s.wallZ});
  puddle.Add<SpriteRenderer>(
      [](SpriteRenderer& r) { r.sprite = NamedSprite("basement_wine_puddle"); });
  // Kinematic and without gravity, the puddle has a body for the physics but neither falls nor
  // gets pushed.
  puddle.Add<Rigidbody>([](Rigidbody& r) {
    r.isKinematic = true;
    r.useGravity = false;
  });
  puddle.Layer("Ignore Raycast").Add<BoxCollider>([](BoxCollider& c) {
    c.size = {2.4f, 0.2f, 0.4f};
  });

  // Shares the puddle's x but lies 0.1 nearer in z, so the words show on top of the wine.
  SceneNode textNode =
      b.Object("WineText", parent).At({kBarrelX + 1.8f, s.floorY + 0.12f, s.wallZ - 0.1f});
  auto* typeset = textNode.Add<Typeset>([](Typeset& t) {
    t.SetFontSize(1.4f);
    t.SetAlignment(TextAlignment::Center);
    t.rectTransform()->SetSizeDelta({2.6f, 0.3f});
  });
  textNode.Add<XmlText>([&](XmlText& x) {
    x.ID = s.brenna ? "Level2_Basement_Wine_Brenna" : "Level2_Basement_Wine_Isolde";
  });

  auto* wine = barrel.Add<PuddleText>([&](PuddleText& p) {
    p.richText = typeset;
    p.pourPoint = pour->transform();
    p.spillPoint = spill->transform();
    p.puddle = puddle->transform();
    p.clickCollider = corkTap;
    p.stream = streamRenderer;
    p.plug = plug;
    p.verticalCam = s.verticalCam;
    p.size = 0.3f;
    // Growth is quick and then levels off: 95 percent is reached at 0.6 of the time, and the last
    // 5 percent takes the rest.
    p.puddleGrowth = AnimationCurve({Keyframe(0, 0, 0, 2), Keyframe(0.6f, 0.95f), Keyframe(1, 1)});
    // One bump only, up to 0.5 at 0.2 and back to 0 at 0.5, then flat to the end.
    p.spillBounce =
        AnimationCurve({Keyframe(0, 0), Keyframe(0.2f, 0.5f), Keyframe(0.5f, 0), Keyframe(1, 0)});
  });

  // The puddle's left end grows into its zone as it spreads, away from the lizard's runs.
  // The cork, the floor and a barrel piece lie there too, so it feels only the puddle.
  SceneNode zone = b.Object("WineZone", parent).At({kBarrelX + 0.7f, s.floorY + 0.05f, s.wallZ});
  // The zone spans x -3.3 to -3.1. The puddle's collider, 2.4 wide around -2.1, has its left end
  // at -3.3 at full scale, so it covers the zone's width only when fully spread; a narrower puddle
  // or a zone farther left could keep them from meeting.
  zone.Layer("Ignore Raycast").Add<BoxCollider>([](BoxCollider& c) {
    c.isTrigger = true;
    c.size = {0.2f, 0.4f, 1};
  });
  zone.Add<TriggerActivateSound>([&](TriggerActivateSound& t) {
    t.baseMan = s.counter;
    t.triggerSound = "event_chimes";
    t.feels = puddle.get();
  });
  return wine;
}

}  // namespace game
