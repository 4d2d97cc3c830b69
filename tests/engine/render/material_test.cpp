/*
 * Checks materials, shader lookup and global shader values. A renderer draws with a shared
 * material until material() is first called; that call makes a private copy which replaces the
 * shared one in that renderer only. The tests change the copy and then look at the original, at
 * other renderers and at cloned objects for leaks. Properties and globals are stored under integer
 * ids, so a name and the id made from it reach the same value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/material.h"
#include "engine/render/render_state.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture2d.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

// Usable in static initialisation: the game takes its property ids in statics.
constexpr int kGradientColor = Shader::PropertyToID("GradientColor");
// Checked while compiling: equal names give equal ids, and two names that start alike don't
// collide.
static_assert(kGradientColor == Shader::PropertyToID("GradientColor"));
static_assert(Shader::PropertyToID("_Alpha") != Shader::PropertyToID("_Area"));

class MaterialTest : public test::EngineTest {
 protected:
  // Gives the material a known name and colour, so that a test can tell from a copy which material
  // it came from.
  std::shared_ptr<Material> MakeShared(const char* name, const Color& c) {
    auto m = std::make_shared<Material>(Shader::Find("Engine/Sprite"));
    m->name = name;
    m->SetColor(kGradientColor, c);
    return m;
  }
};

TEST_F(MaterialTest, FirstAccessCopiesOnceAndLeavesTheSharedMaterialAlone) {
  auto multiply = MakeShared("Multiply", Color::red);
  SpriteRenderer* fade = Make("Fade")->AddComponent<SpriteRenderer>();
  SpriteRenderer* other = Make("Other")->AddComponent<SpriteRenderer>();
  fade->SetSharedMaterial(multiply);
  other->SetSharedMaterial(multiply);

  std::shared_ptr<Material> own = fade->material();
  // Written by name here and read by id below, so the test also relies on both reaching one
  // property.
  own->SetColor("GradientColor", Color::blue);

  EXPECT_NE(own, multiply);
  EXPECT_EQ(fade->material(), own) << "the copy is made once and reused";
  // sharedMaterial() no longer returns what was set: after the first material() call it gives the
  // private copy. Code that needs the original must keep its own pointer.
  EXPECT_EQ(fade->sharedMaterial(), own) << "the copy is what the renderer draws with";
  EXPECT_EQ(own->name, "Multiply (Instance)");
  EXPECT_EQ(multiply->GetColor(kGradientColor), Color::red);
  EXPECT_EQ(other->sharedMaterial(), multiply);
  EXPECT_EQ(own->GetColor(kGradientColor), Color::blue);
}

TEST_F(MaterialTest, SwappingTheSharedMaterialEndsTheCopy) {
  auto multiply = MakeShared("Multiply", Color::red);
  auto add = MakeShared("Add", Color::green);
  SpriteRenderer* fade = Make("Fade")->AddComponent<SpriteRenderer>();
  fade->SetSharedMaterial(multiply);
  std::shared_ptr<Material> first = fade->material();

  // Setting a shared material drops the private copy, even though one was in use. The next
  // material() call must copy Add and not return the old copy of Multiply.
  fade->SetSharedMaterial(add);
  std::shared_ptr<Material> second = fade->material();

  EXPECT_NE(second, first);
  EXPECT_NE(second, add);
  EXPECT_EQ(second->GetColor(kGradientColor), Color::green) << "copied from the new material";
  // Green is still expected in Add afterwards, which shows that the second copy is separate from
  // its source as well.
  second->SetColor(kGradientColor, Color::black);
  EXPECT_EQ(add->GetColor(kGradientColor), Color::green);
}

TEST_F(MaterialTest, ACopiedRendererMakesItsOwnCopy) {
  auto multiply = MakeShared("Multiply", Color::red);
  GameObject* go = Make("Fade");
  SpriteRenderer* original = go->AddComponent<SpriteRenderer>();
  original->SetSharedMaterial(multiply);
  original->material()->SetColor(kGradientColor, Color::blue);

  GameObject* clone = Instantiate(go);
  auto* copy = clone->GetComponent<SpriteRenderer>();
  // The original already had a private copy, coloured blue, when it was cloned. If the clone went
  // on using that copy, this write would turn the original yellow too.
  copy->material()->SetColor(kGradientColor, Color::yellow);

  EXPECT_EQ(original->material()->GetColor(kGradientColor), Color::blue);
  EXPECT_EQ(copy->material()->GetColor(kGradientColor), Color::yellow);
  EXPECT_EQ(multiply->GetColor(kGradientColor), Color::red);
}

TEST_F(MaterialTest, ARendererWithoutMaterialCopiesTheBuiltinDefault) {
  SpriteRenderer* sr = Make("Plain")->AddComponent<SpriteRenderer>();
  const auto builtin = RenderState::Get().Builtin(RenderState::BuiltinMaterial::Sprite);
  EXPECT_EQ(sr->sharedMaterial(), builtin);
  // The built-in material serves every renderer that has none of its own, so this write must land
  // in a copy. Otherwise _Alpha would show up in all of them.
  sr->material()->SetFloat("_Alpha", 0.5f);
  EXPECT_FALSE(builtin->HasProperty("_Alpha"));
}

TEST_F(MaterialTest, PropertiesReadTheSameByNameAndById) {
  Material m(Shader::Find("Engine/Mesh"));
  m.SetFloat("_Alpha", 0.25f);
  // Set by id and read by name below, the reverse of _Alpha, so both directions are covered.
  m.SetInt(Shader::PropertyToID("_Cull"), 2);
  m.SetVector("_Forward", Vector4(0, 0, 1, 0));
  m.SetTextureOffset("_Area", Vector2(0.5f, 0.0f));
  m.SetMainTextureScale(Vector2(1.0f, 3.0f));

  EXPECT_FLOAT_EQ(m.GetFloat(Shader::PropertyToID("_Alpha")), 0.25f);
  EXPECT_EQ(m.GetInt("_Cull"), 2);
  EXPECT_EQ(m.GetVector(Shader::PropertyToID("_Forward")), Vector4(0, 0, 1, 0));
  EXPECT_EQ(m.GetTextureOffset(Shader::PropertyToID("_Area")), Vector2(0.5f, 0.0f));
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1.0f, 3.0f));
  // Only the offset of _Area was set. Its scale must still read as one, since a scale of zero
  // would collapse the texture coordinates.
  EXPECT_EQ(m.GetTextureScale("_Area"), Vector2(1.0f, 1.0f)) << "scale defaults to one";
  EXPECT_TRUE(m.HasProperty("_Alpha"));
  EXPECT_FALSE(m.HasProperty("_HourAngle"));
  // HasProperty is the way to tell an unset property from one that was set to zero, as both read
  // 0.
  EXPECT_FLOAT_EQ(m.GetFloat("_HourAngle"), 0.0f) << "an unset property reads zero";

  EXPECT_EQ(m.renderQueue(), 2000) << "the shader's queue";
  m.SetRenderQueue(32767);
  EXPECT_EQ(m.renderQueue(), 32767);
  // The copy takes over the queue set on the material, 32767, and does not fall back to the
  // shader's 2000.
  Material copy(m);
  EXPECT_FLOAT_EQ(copy.GetFloat("_Alpha"), 0.25f);
  EXPECT_EQ(copy.renderQueue(), 32767);
}

TEST_F(MaterialTest, ShaderLookupAndGlobals) {
  EXPECT_NE(Shader::Find("Hidden/Internal-Colored"), nullptr);
  // An unknown name gives null and a log entry, not a substitute shader. The same name is found
  // once it has been registered below.
  EXPECT_EQ(Shader::Find("DRAW_Polygon"), nullptr);
  EXPECT_TRUE(LogContains("Shader 'DRAW_Polygon' not found"));
  auto registered = Shader::Register("DRAW_Polygon", 3000);
  EXPECT_EQ(Shader::Find("DRAW_Polygon"), registered);

  Shader::SetGlobalFloat("GearSin", 0.5f);
  Shader::SetGlobalVector(Shader::PropertyToID("WorldCenter"), Vector4(1, 2, 3, 0));
  Shader::SetGlobalColor("FogColor", Color::gray);
  Shader::SetGlobalFloat("GearSin", 0.75f);

  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("GearSin")), 0.75f);
  EXPECT_EQ(Shader::GetGlobalVector("WorldCenter"), Vector4(1, 2, 3, 0));
  EXPECT_EQ(Shader::GetGlobalColor("FogColor"), Color::gray);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("CloudTime"), 0.0f);
  // GearSin was set twice, to 0.5 and then 0.75. The entry keeps the last value but counts both
  // writes.
  EXPECT_EQ(RenderState::Get().FindGlobal(Shader::PropertyToID("GearSin"))->writes, 2);

  RenderSettings::SetAmbientLight(Color(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_EQ(RenderSettings::ambientLight(), Color(0.1f, 0.2f, 0.3f, 1.0f));
}

}  // namespace
