/*
 * Checks how a world point is traced back through a renderer and a sprite's rectangle to one
 * texture pixel, and what happens at the limits: rectangles that leave the texture, reads and
 * writes outside it, and pixel storage made on demand. The fixture's atlas stores each pixel's
 * position in its colour, so a colour comparison tells exactly which pixel was reached. Refused or
 * corrected input is also checked through the log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class SpriteTest : public test::EngineTest {
 protected:
  // 16x8 atlas: every pixel's red and green encode its x and y.
  std::shared_ptr<Texture2D> Atlas() {
    auto tex = std::make_shared<Texture2D>(16, 8, "Atlas");
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 16; ++x) {
        // Sixteenths and eighths are exact in binary floats, so colours can be compared for
        // equality.
        tex->SetPixel(x, y,
                      Color(static_cast<float>(x) / 16.0f, static_cast<float>(y) / 8.0f, 0, 1));
      }
    }
    return tex;
  }
};

TEST_F(SpriteTest, PixelUnderAWorldPointIsFoundThroughRectPivotAndRenderer) {
  auto tex = Atlas();
  // The cell at (8, 2), 6x4 pixels, pivot one pixel right of its lower left corner.
  auto sprite = Sprite::Create(tex, Rect(8, 2, 6, 4), Vector2(1.0f / 6.0f, 0.0f), 2.0f);
  // The pivot goes in as a fraction of the cell and comes back in pixels: 1/6 of 6 is 1. At 2
  // pixels per unit the cell is 3x2 units, and the pivot puts its left edge at -0.5.
  EXPECT_EQ(sprite->pivot(), Vector2(1, 0));
  EXPECT_EQ(sprite->textureRect(), Rect(8, 2, 6, 4));
  EXPECT_EQ(sprite->bounds().min(), Vector3(-0.5f, 0.0f, 0.0f));
  EXPECT_EQ(sprite->bounds().max(), Vector3(2.5f, 2.0f, 0.0f));

  GameObject* go = Make("Raven");
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  go->transform()->SetPosition(Vector3(3, 4, 5));
  go->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));

  // World point -> local units -> pixels of the cell -> pixels of the atlas.
  auto pixelAt = [&](const Vector3& world) {
    const Vector3 local = sr->worldToLocalMatrix().MultiplyPoint3x4(world);
    const Rect r = sprite->textureRect();
    // The pivot is the local origin, so it is added to the cell's corner: local x 0.25 gives 8 + 1
    // + 0.5 = 9.5, which the cast cuts to pixel 9.
    const int x = static_cast<int>(r.x + sprite->pivot().x + local.x * sprite->pixelsPerUnit());
    const int y = static_cast<int>(r.y + sprite->pivot().y + local.y * sprite->pixelsPerUnit());
    return tex->GetPixel(x, y);
  };
  // Sampled at pixel centres (a pixel is half a unit): rounding in the turned matrix must
  // not move a sample across a pixel edge.
  const Vector3 atPivot = go->transform()->TransformPoint(Vector3(0.25f, 0.25f, 0));
  EXPECT_EQ(pixelAt(atPivot), Color(9.0f / 16.0f, 2.0f / 8.0f, 0, 1)) << "the pixel at the pivot";
  const Vector3 right = go->transform()->TransformPoint(Vector3(0.75f, 0.25f, 0));
  // The quarter turn takes local (0.75, 0.25) to (-0.25, 0.75) before the position is added, so
  // world x is 2.75.
  EXPECT_LT(right.x, 3.0f) << "the turn moves local x off the world x axis";
  EXPECT_EQ(pixelAt(right), Color(10.0f / 16.0f, 2.0f / 8.0f, 0, 1));
  EXPECT_EQ(sr->bounds().center, go->transform()->TransformPoint(Vector3(1, 1, 0)));
}

TEST_F(SpriteTest, BadSpriteRectsAreClampedIntoTheTexture) {
  auto tex = Atlas();
  // Each row pairs a request with what the sprite keeps. The part outside the 16x8 atlas is cut
  // off: (12, 4, 8, 8) would end at (20, 12), so 4x4 remains. A start of -4 moves to 0 and costs 4
  // of the size, and a start of 20 stops at 16 with no width left.
  struct Case {
    Rect asked;
    float ppu;
    Rect kept;
    float keptPpu;
  } cases[] = {
      {Rect(0, 0, 16, 8), 100.0f, Rect(0, 0, 16, 8), 100.0f},
      {Rect(12, 4, 8, 8), 100.0f, Rect(12, 4, 4, 4), 100.0f},
      {Rect(-4, -4, 8, 8), 100.0f, Rect(0, 0, 4, 4), 100.0f},
      {Rect(20, 0, 4, 4), 100.0f, Rect(16, 0, 0, 4), 100.0f},
      {Rect(0, 0, 4, 4), 0.0f, Rect(0, 0, 4, 4), 100.0f},
  };
  for (const Case& c : cases) {
    // The error count below looks at the whole log, so entries of the row before must go first.
    Debug::ClearEntries();
    auto sprite = Sprite::Create(tex, c.asked, Vector2(0.5f, 0.5f), c.ppu);
    EXPECT_EQ(sprite->rect(), c.kept) << c.asked.x << "," << c.asked.y;
    EXPECT_EQ(sprite->pixelsPerUnit(), c.keptPpu);
    const bool bad = c.kept != c.asked || c.keptPpu != c.ppu;
    EXPECT_EQ(LogLines(LogType::Error).size(), bad ? 1u : 0u);
  }
  // The row with the zero scale runs last, so its entry is still in the log here.
  EXPECT_TRUE(LogContains("pixelsPerUnit 0 is invalid"));
}

TEST_F(SpriteTest, TextureReadsClampToTheEdgeAndRefusesOutsideWrites) {
  auto tex = Atlas();
  EXPECT_EQ(tex->GetPixel(-3, 100), tex->GetPixel(0, 7));
  EXPECT_EQ(tex->GetPixel(99, 0), tex->GetPixel(15, 0));

  tex->SetPixel(16, 0, Color::white);
  tex->SetPixel(-1, 0, Color::white);
  EXPECT_EQ(LogCount("lies outside 16x8"), 1u) << "logged once per texture";
  tex->SetPixels(std::vector<Color>(3, Color::white));
  EXPECT_TRUE(LogContains("SetPixels got 3 pixels for 16x8; refused"));
  // Neither the two outside writes nor the span of the wrong size changed the corner pixel.
  EXPECT_EQ(tex->GetPixel(0, 0), Color(0, 0, 0, 1));

  Texture2D bad(0, -5, "Bad");
  EXPECT_EQ(bad.width(), 1);
  EXPECT_EQ(bad.height(), 1);
}

// A texture holds no pixels until they are written or all read; until then it reads
// clear everywhere.
TEST_F(SpriteTest, TexturePixelsAreMadeOnFirstUse) {
  struct Case {
    const char* how;
    void (*use)(Texture2D&);
    bool made;
  };
  const Case cases[] = {
      {"nothing", [](Texture2D&) {}, false},
      {"one pixel read", [](Texture2D& t) { EXPECT_EQ(t.GetPixel(3, 2), Color::clear); }, false},
      {"a pixel outside written", [](Texture2D& t) { t.SetPixel(40, 0, Color::white); }, false},
      {"a wrong-sized span refused",
       [](Texture2D& t) { t.SetPixels(std::vector<Color>(3, Color::white)); }, false},
      {"all read",
       [](Texture2D& t) {
         // A failed ASSERT returns from this lambda only, so hasPixels() is still compared
         // afterwards.
         ASSERT_EQ(t.GetPixels().size(), 32u * 16u);
         EXPECT_EQ(t.GetPixels()[17], Color::clear);
       },
       true},
      {"one pixel written",
       [](Texture2D& t) {
         t.SetPixel(3, 2, Color::white);
         EXPECT_EQ(t.GetPixel(3, 2), Color::white);
         // Writing one pixel makes the whole store, with the other pixels clear.
         EXPECT_EQ(t.GetPixel(4, 2), Color::clear);
         EXPECT_EQ(t.GetPixels().size(), 32u * 16u);
       },
       true},
      {"all written",
       [](Texture2D& t) {
         t.SetPixels(std::vector<Color>(32 * 16, Color::white));
         EXPECT_EQ(t.GetPixel(31, 15), Color::white);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Each case needs its own texture, since pixels made by one case would still be there for the
    // next.
    Texture2D tex(32, 16, "Note");
    c.use(tex);
    EXPECT_EQ(tex.hasPixels(), c.made);
  }
}

}  // namespace
