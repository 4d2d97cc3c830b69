#include "scenes/pieces/ticket_booth_piece.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "framework/cameras/zoom_cam.h"
#include "puzzles/click_ticket.h"
#include "puzzles/draw_grid_line.h"
#include "puzzles/grid_manager.h"
#include "puzzles/open_fence.h"
#include "puzzles/reset_ticket_grid.h"
#include "puzzles/ticket_booth.h"
#include "scenes/pieces/clue_sprite.h"

namespace game {

using namespace engine;
using B = TicketBoothButton::TicButton;

namespace {

// The booth's box: its front (local z -1) stands before the grid and the buttons, so
// from outside a tap anywhere on it opens the close-up; in the close-up the box's
// collider is off and the buttons behind its front take the taps.
constexpr Vector3 kBoothSize{6, 4, 2};
constexpr float kPanelZ = -0.5f;
constexpr float kCell = 0.4f;                          // units between cell centres
constexpr Vector3 kGridCorner{-2.6f, -1.2f, kPanelZ};  // the start cell's centre
constexpr Vector3 kButtonSize{0.5f, 0.5f, 0.2f};

struct ArrowSpot {
  B dir;
  const char* name;
  Vector3 at;
};
constexpr ArrowSpot kArrows[] = {
    {B::Left, "GridLeft", {0.8f, 0.2f, kPanelZ}},
    {B::Up, "GridUp", {1.6f, 0.9f, kPanelZ}},
    {B::Right, "GridRight", {2.4f, 0.2f, kPanelZ}},
    {B::Down, "GridDown", {1.6f, -0.5f, kPanelZ}},
};
constexpr Vector3 kResetAt{1.6f, -1.4f, kPanelZ};

// The two looks of a button: "Up" shown, "Down" hidden until it is held.
void AddLooks(SceneNode& button, Ref<GameObject>& notPressed, Ref<GameObject>& pressed) {
  notPressed = button.Child("Up").get();
  pressed = button.Child("Down").At({0, 0, 0.05f}).Inactive().get();
}

// A torn half of the ticket: its part of the route drawn on a small grid of its own,
// joined from cell to cell, `from` the route's index where it begins.
void BuildTicketHalf(SceneBuilder& b, GameObject* parent, const char* name, const Vector3& at,
                     const std::vector<B>& route, int from, int to, TicketBoothPiece& out,
                     int slot) {
  SceneNode ticket = b.Object(name, parent).At(at).Layer("CastOrder0");
  ticket.Add<BoxCollider>([](BoxCollider& c) { c.size = {0.9f, 0.5f, 0.1f}; });
  // Shown above the ticket, three times its size, once the ticket is tapped.
  SceneNode half = ticket.Child("TicketHalf").At({0, 1.2f, -0.4f}).Scaled({3, 3, 1}).Inactive();
  Vector2 cell{0, 0};
  std::vector<Vector3> points;
  constexpr float kTicketCell = 0.05f;
  for (int i = 0; i < to && i < static_cast<int>(route.size()); ++i) {
    if (i >= from && points.empty())
      points.push_back({cell.x * kTicketCell, cell.y * kTicketCell, 0});
    switch (route[static_cast<std::size_t>(i)]) {
      case B::Left:
        cell.x -= 1;
        break;
      case B::Up:
        cell.y += 1;
        break;
      case B::Right:
        cell.x += 1;
        break;
      case B::Down:
        cell.y -= 1;
        break;
    }
    if (i >= from) points.push_back({cell.x * kTicketCell, cell.y * kTicketCell, 0});
  }
  // Painted with its part of the route, named by it, so the half carries its clue.
  std::string painted = "ticket_route";
  for (int i = from; i < to && i < static_cast<int>(route.size()); ++i) {
    static constexpr const char* kWords[] = {"", "left", "up", "right", "down"};
    painted += std::string("_") + kWords[static_cast<int>(route[static_cast<std::size_t>(i)])];
  }
  // The torn paper and its enlarged view show the same route.
  ticket.Add<SpriteRenderer>([&](SpriteRenderer& s) { s.sprite = ClueSprite(painted, 0.5f); });
  half.Add<SpriteRenderer>([&](SpriteRenderer& s) { s.sprite = ClueSprite(painted, 0.5f); });
  half.Child("Route").At({-0.18f, -0.12f, -0.01f}).Add<LineRenderer>([&](LineRenderer& l) {
    l.useWorldSpace = false;
    l.startWidth = l.endWidth = 0.02f;
    l.SetPositions(points);
  });
  out.tickets[slot] = ticket.Add<ClickTicket>([&](ClickTicket& t) { t.ticketHalf = half.get(); });
}

}  // namespace

std::vector<B> TicketRoute(bool isLevel2) {
  if (isLevel2) {
    return {B::Up, B::Up, B::Right, B::Right, B::Down, B::Right, B::Right, B::Up,
            B::Up, B::Up, B::Left,  B::Left,  B::Up,   B::Right, B::Right};
  }
  return {B::Right, B::Right, B::Up,   B::Up,    B::Left,  B::Up, B::Up, B::Right,
          B::Right, B::Right, B::Down, B::Right, B::Right, B::Up, B::Up};
}

TicketBoothPiece BuildTicketBoothPiece(SceneBuilder& b, GameObject* station,
                                       const TicketBoothSettings& s) {
  TicketBoothPiece out;
  SceneNode root = b.Object("TicketBooth", station).At(s.localPosition).Layer("CastOrder0");
  out.root = root;
  auto* boothBox = root.Add<BoxCollider>([](BoxCollider& c) { c.size = kBoothSize; });
  out.booth = root.Add<TicketBooth>([&](TicketBooth& t) {
    t.name = s.zoomName;
    t.collider = boothBox;
    t.zoomCam = s.zoom;
  });

  SceneNode manager = root.Child("GridManager");
  out.grid = manager.Add<GridManager>();
  SceneNode gridNode = root.Child("Grid").At(kGridCorner);
  SceneNode marker = gridNode.Child("GridTrain");
  out.draw = gridNode.Add<DrawGridLine>([&](DrawGridLine& d) {
    d.gridManager = out.grid;
    d.train = marker.get();
    d.lR = kCell;
    d.uD = kCell;
    d.sortOrder = 5;
    d.material = std::make_shared<Material>(Shader::Find("Engine/Sprite"));
    d.material->name = "GridLine";
  });

  for (const ArrowSpot& spot : kArrows) {
    SceneNode node = root.Child(spot.name).At(spot.at);
    node.Add<BoxCollider>([](BoxCollider& c) { c.size = kButtonSize; });
    TicketBoothButton* button = node.Add<TicketBoothButton>([&](TicketBoothButton& t) {
      t.gridMan = out.grid;
      t.draw = out.draw;
      t.ticBut = spot.dir;
      AddLooks(node, t.notPressed, t.pressed);
    });
    out.arrows.push_back(button);
  }
  SceneNode resetNode = root.Child("GridReset").At(kResetAt);
  resetNode.Add<BoxCollider>([](BoxCollider& c) { c.size = kButtonSize; });
  out.reset = resetNode.Add<ResetTicketGrid>([&](ResetTicketGrid& r) {
    r.gridMan = out.grid;
    r.drawMan = out.draw;
    AddLooks(resetNode, r.notPressed, r.pressed);
  });
  out.sparks = root.Child("Sparks").At({-1.2f, 1.2f, kPanelZ - 0.1f}).Inactive();

  const std::vector<B> route = TicketRoute(s.isLevel2);
  GridManager& grid = *out.grid;
  grid.draw = out.draw;
  grid.train = s.train;
  grid.sparks = out.sparks;
  grid.leftButton = out.arrows[0]->gameObject();
  grid.upButton = out.arrows[1]->gameObject();
  grid.rightButton = out.arrows[2]->gameObject();
  grid.downButton = out.arrows[3]->gameObject();
  grid.resetButton = resetNode.get();
  grid.rightPath = route;
  grid.isLevel2 = s.isLevel2;
  if (s.isLevel2) return out;

  // Level 1 lacks its up arrow until the button from the well is put in.
  out.mountedButton = out.arrows[1]->gameObject();
  out.mountedButton->SetActive(false);
  out.hole = root.Child("Hole").At(kArrows[1].at).Inactive();

  // The fence swings about its left post, before the train.
  SceneNode fence = b.Object("Fence", station).At(s.trainPosition + Vector3{-2.4f, 0, -1.6f});
  SceneNode boards = fence.Child("Boards").At({2.4f, 0, 0}).Layer("CastOrder0");
  auto* fenceBox = boards.Add<BoxCollider>([](BoxCollider& c) { c.size = {4.8f, 2.4f, 0.2f}; });
  out.fence = fence.Add<OpenFence>([&](OpenFence& f) { f.coll = fenceBox; });
  grid.openFence = out.fence;

  // The torn ticket lies by the booth: each sister finds her half on her own device.
  const Vector3 ticketAt = s.ticketPosition;
  const int size = static_cast<int>(route.size());
  if (s.brennaSide) {
    BuildTicketHalf(b, s.brennaSide, "TicketBrenna", ticketAt, route, 0, kTicketSplit, out, 0);
  }
  if (s.isoldeSide) {
    BuildTicketHalf(b, s.isoldeSide, "TicketIsolde", ticketAt, route, kTicketSplit, size, out, 1);
  }
  return out;
}

}  // namespace game
