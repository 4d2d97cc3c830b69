/*
 * Lays out a gem puzzle as a graph: six GemPos slots that know their neighbours, a GemMaster that
 * holds them, and four gems set on the corner slots. The slots must come first, since the links
 * and the master's list take their pointers and the gems copy their positions. The master must
 * exist before the gems, because each gem is entered in its list as it is built.
 */
#include "scenes/level2/gem_board_piece.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "levels/level2/gem_master.h"
#include "levels/level2/gem_pos.h"

namespace game {

using namespace engine;

namespace {

std::shared_ptr<Sprite> GemSprite(const std::string& name) {
  auto texture = std::make_shared<Texture2D>(32, 32, name);
  std::shared_ptr<Sprite> sprite = Sprite::Create(texture, Rect(0, 0, 32, 32));
  sprite->name = name;
  return sprite;
}

}  // namespace

GemBoard BuildGemBoardPiece(SceneBuilder& b, GameObject* parent, const Vector3& localPosition) {
  GemBoard out;
  SceneNode board = b.Object("GemBoard", parent).At(localPosition);
  out.root = board;
  // The corners carry the kinds; the two middles are the free way round.
  const std::array<GemStone, 6> kinds{GemStone::Ruby,   GemStone::None, GemStone::Onyx,
                                      GemStone::Quartz, GemStone::None, GemStone::Tiger};
  std::array<GemPos*, 6> slots{};
  for (int i = 0; i < 6; ++i) {
    // Column is i % 3 and row is i < 3, the same order as kGemSlots: i = 5 gives x = (2 - 1) * 0.7
    // = 0.7 and y = -0.35, the bottom right.
    const float x = static_cast<float>(i % 3 - 1) * kGemSlotStep;
    const float y = i < 3 ? kGemSlotStep * 0.5f : -kGemSlotStep * 0.5f;
    SceneNode slot = board.Child(kGemSlots[i]).At({x, y, 0});
    // The slots are unmarked on the board: which kind sits where is the plaque's clue.
    slot.Add<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = GemSprite("gem_slot"); });
    slots[static_cast<std::size_t>(i)] =
        slot.Add<GemPos>([&](GemPos& p) { p.gemstoneType = kinds[static_cast<std::size_t>(i)]; });
  }
  // Grooves along the rows and down the columns, both ways.
  auto link = [&](int a, int c) {
    slots[static_cast<std::size_t>(a)]->connections.emplace_back(
        slots[static_cast<std::size_t>(c)]);
    slots[static_cast<std::size_t>(c)]->connections.emplace_back(
        slots[static_cast<std::size_t>(a)]);
  };
  link(0, 1);
  link(1, 2);
  link(3, 4);
  link(4, 5);
  link(0, 3);
  link(1, 4);
  link(2, 5);

  struct Start {
    const char* name;
    const char* sprite;
    GemStone kind;
    int slot;
  };
  // Onyx starts on the ruby corner and ruby on the onyx corner; quartz and tiger start on slots of
  // their own kind.
  const Start starts[] = {{"GemOnyx", "gem_onyx", GemStone::Onyx, 0},
                          {"GemRuby", "gem_ruby", GemStone::Ruby, 2},
                          {"GemQuartz", "gem_quartz", GemStone::Quartz, 3},
                          {"GemTiger", "gem_tiger", GemStone::Tiger, 5}};
  out.master = board.Add<GemMaster>([&](GemMaster& m) {
    for (GemPos* p : slots) m.positions.emplace_back(p);
  });
  // Gems and slots are both children of the board, so a slot's local position fits the gem
  // unchanged.
  for (const Start& s : starts) {
    SceneNode gem = board.Child(s.name)
                        .At(slots[static_cast<std::size_t>(s.slot)]->transform()->localPosition())
                        .Layer("CastOrder0");
    gem.Add<SphereCollider>([](SphereCollider& c) { c.radius = 0.25f; });
    gem.Add<SpriteRenderer>([&](SpriteRenderer& r) { r.sprite = GemSprite(s.sprite); });
    GemMaster::Gem g;
    g.transform = gem->transform();
    g.gemstoneType = s.kind;
    // The entry is given no slot number; the start slot shows only in the gem's position.
    out.master->gems.push_back(g);
  }
  return out;
}

}  // namespace game
