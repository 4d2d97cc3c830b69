/*
 * Builds the beetle's object tree and hands its transforms to the PostOfficeBug on the root. The
 * component is added once the climb's ends, body and key exist; the legs and wings are made
 * afterwards and filled into it, so the bug is complete only when the function returns.
 */
#include "scenes/pieces/post_office_bug_piece.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/post_office_bug.h"

namespace game {

using namespace engine;

PostOfficeBug* BuildPostOfficeBugPiece(SceneBuilder& b, const PostOfficeBugPieceSettings& s,
                                       GameObject* parent) {
  SceneNode root = b.Object(s.name, parent).At(s.localPosition).Layer("CastOrder0");
  root.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.6f, 0.4f, 0.4f}; });
  GameObject* start = b.Object("ClimbStart", root);
  GameObject* end = b.Object("ClimbEnd", root).At({0, s.climbHeight, 0});
  SceneNode body = b.Object("Body", root);
  body.Add<SpriteRenderer>();
  // Hung from the body, so it follows the body's sway and tilt.
  SceneNode key = b.Object("Key", body).At({0, -0.25f, 0});
  key.Add<SpriteRenderer>();
  PostOfficeBug* bug = root.Add<PostOfficeBug>([&](PostOfficeBug& p) {
    p.posA = start->transform();
    p.posB = end->transform();
    p.bugAngler = body->transform();
    p.windy = key->transform();
    // Sways left and right twice on the way up, starting and ending on the straight line.
    p.steerCurve = AnimationCurve({Keyframe(0, 0), Keyframe(0.25f, 1), Keyframe(0.5f, -0.6f),
                                   Keyframe(0.75f, 0.8f), Keyframe(1, 0)});
    p.steerAmount = s.steerAmount;
    // The tilt has its own keys, out of step with the sway, and is also 0 at both ends of the
    // climb.
    p.steerRotCurve =
        AnimationCurve({Keyframe(0, 0), Keyframe(0.3f, -1), Keyframe(0.6f, 0.7f), Keyframe(1, 0)});
    p.steerRotAmount = s.steerRotAmount;
  });
  for (int i = 0; i < 3; ++i) {
    // Three rows from top to bottom: y is 0.12, 0 and -0.12, so the same index in legsA and legsB
    // is one pair.
    const float y = 0.12f * static_cast<float>(1 - i);
    SceneNode a = b.Object("LegA" + std::to_string(i), body).At({-0.2f, y, 0});
    a.Add<SpriteRenderer>();
    bug->legsA.emplace_back(a->transform());
    SceneNode c = b.Object("LegB" + std::to_string(i), body).At({0.2f, y, 0});
    c.Add<SpriteRenderer>();
    bug->legsB.emplace_back(c->transform());
  }
  for (int i = 0; i < 2; ++i) {
    // Mirrored covers, index 0 on the left, set slightly in front of the body and turned 8 degrees
    // opposite ways.
    SceneNode w = b.Object(i == 0 ? "WingLeft" : "WingRight", body)
                      .At({i == 0 ? -0.08f : 0.08f, 0, -0.05f})
                      .Rotated({0, 0, i == 0 ? 8.0f : -8.0f});
    w.Add<SpriteRenderer>();
    bug->wings[static_cast<std::size_t>(i)] = w->transform();
  }
  return bug;
}

}  // namespace game
