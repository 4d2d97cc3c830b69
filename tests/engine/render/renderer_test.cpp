/*
 * Checks the state of the sprite, line and skinned renderers and of the blend mode effect. Values
 * are set through the public calls and read back, with bounds compared to sizes worked out by
 * hand. Bad input takes one of two paths: a sorting order is clamped into range, while an unknown
 * layer, point index or render mode is logged and changes nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/image_effects.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/render_state.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class RendererTest : public test::EngineTest {};

TEST_F(RendererTest, SortingOrderCoversTheInt16RangeAndClampsBeyond) {
  auto* sr = Make("Sprite")->AddComponent<SpriteRenderer>();
  // Values past either end stop at the limit. Cut down to 16 bits instead, 40000 would become
  // -25536 and move the sprite from the front to the back.
  const struct {
    int set;
    int kept;
  } cases[] = {{0, 0},         {-32768, -32768}, {32767, 32767},
               {40000, 32767}, {-40000, -32768}, {100, 100}};
  for (const auto& c : cases) {
    sr->SetSortingOrder(c.set);
    EXPECT_EQ(sr->sortingOrder(), c.kept) << c.set;
  }
}

TEST_F(RendererTest, SortingLayersByNameAndId) {
  auto* sr = Make("Sprite")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(sr->sortingLayerName(), "Default");
  const int front = SortingLayer::Define("Front");
  sr->SetSortingLayerName("Front");
  EXPECT_EQ(sr->sortingLayerID(), front);
  // An unknown name doesn't fall back to Default; the renderer stays on the layer it had.
  sr->SetSortingLayerName("Nowhere");
  EXPECT_EQ(sr->sortingLayerName(), "Front");
  EXPECT_TRUE(LogContains("Renderer on 'Sprite': sorting layer 'Nowhere' is unknown"));
}

TEST_F(RendererTest, SpriteColourAndDrawnSize) {
  auto tex = std::make_shared<Texture2D>(200, 100, "Blob");
  auto* sr = Make("Blob")->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::Create(tex, Rect(0, 0, 200, 100));
  sr->color = Color(1, 1, 1, -0.25f);
  EXPECT_FLOAT_EQ(sr->color.a, -0.25f) << "kept as written";

  // The sprite covers 200 by 100 pixels and measures 2 by 1 units, so 100 pixels make one unit.
  EXPECT_EQ(sr->size(), Vector2(2, 1)) << "simple: the sprite's own size";
  sr->SetDrawMode(SpriteDrawMode::Sliced);
  EXPECT_EQ(sr->size(), Vector2(2, 1)) << "sliced starts from the sprite's size";
  sr->SetSize(Vector2(6, 3));
  EXPECT_EQ(sr->size(), Vector2(6, 3));
  EXPECT_EQ(sr->bounds().size(), Vector3(6, 3, 0));

  auto other = Sprite::Create(tex, Rect(0, 0, 200, 100));
  EXPECT_NE(sr->sprite, other) << "sprites compare by identity";
}

TEST_F(RendererTest, LinePointsAndBounds) {
  GameObject* go = Make("Track");
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositionCount(3);
  line->SetPosition(0, Vector3(0, 0, 0));
  line->SetPosition(1, Vector3(4, 0, 0));
  line->SetPosition(2, Vector3(4, 2, 0));
  // With three points the valid indices are 0 to 2. This write is logged and dropped, and the line
  // does not grow to hold it.
  line->SetPosition(3, Vector3(9, 9, 9));
  EXPECT_TRUE(LogContains("LineRenderer on 'Track': position 3 is outside its 3 points"));
  EXPECT_EQ(line->GetPosition(2), Vector3(4, 2, 0));
  // A read outside the points gives the zero vector.
  EXPECT_EQ(line->GetPosition(-1), Vector3());

  line->startWidth = line->endWidth = 0.5f;
  go->transform()->SetPosition(Vector3(100, 0, 0));  // world-space points stay put
  // Half the width, 0.25, is added on every side, even along z, where the points are flat. The
  // object's move to x 100 has no effect yet.
  EXPECT_EQ(line->bounds().min(), Vector3(-0.25f, -0.25f, -0.25f));
  EXPECT_EQ(line->bounds().max(), Vector3(4.25f, 2.25f, 0.25f));
  line->useWorldSpace = false;
  // The same points now count from the object: 100 + 0 - 0.25 = 99.75.
  EXPECT_EQ(line->bounds().min(), Vector3(99.75f, -0.25f, -0.25f));
}

TEST_F(RendererTest, SkinnedBonesFollowCopiesAndReadNullOnceDestroyed) {
  GameObject* root = Make("Vignette");
  GameObject* bone0 = Make("Radius0", root);
  GameObject* bone1 = Make("Radius1", root);
  auto* skin = root->AddComponent<SkinnedMeshRenderer>();
  skin->sharedMesh = std::make_shared<Mesh>("VignetteMesh");
  skin->bones = {bone0->transform(), bone1->transform()};

  GameObject* copy = Instantiate(root);
  auto* copySkin = copy->GetComponent<SkinnedMeshRenderer>();
  // Bones inside the copied hierarchy are redirected to their counterparts in the copy. If they
  // still pointed at the original's children, the copy would move with the wrong skeleton.
  EXPECT_EQ(copySkin->bones[0].get(), copy->transform()->GetChild(0));
  EXPECT_EQ(copySkin->bones[1].get(), copy->transform()->GetChild(1));
  EXPECT_EQ(copySkin->sharedMesh, skin->sharedMesh) << "the mesh asset is shared";

  DestroyImmediate(bone1);
  // The slot stays in the list and reads as null, so the other bones keep their indices. The
  // copy's bone is a separate object and lives on.
  EXPECT_FALSE(skin->bones[1]);
  EXPECT_TRUE(copySkin->bones[1]);
}

TEST_F(RendererTest, BlendModeEffectRefusesUnknownRenderModes) {
  auto* effect = Make("Light")->AddComponent<BlendModeEffect>();
  effect->SetBlendMode(BlendMode::Screen, BlendModeEffect::kUnifiedGrab);
  // The mode starts at 1 and goes through 2 and 3 to 0, so the wrap is reached by valid steps
  // only.
  for (int step = 0; step < 3; ++step) effect->SetRenderMode((effect->renderMode() + 1) % 4);
  EXPECT_EQ(effect->renderMode(), 0);
  EXPECT_EQ(effect->blendMode(), BlendMode::Screen);
  // The first value past the range is refused and not wrapped. The wrap above comes from the
  // caller's % 4, not from the setter.
  effect->SetRenderMode(4);
  EXPECT_EQ(effect->renderMode(), 0);
  EXPECT_TRUE(LogContains("render mode 4 is not 0..3"));
}

}  // namespace
