#include "levels/level3/phone_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/quaternion.h"
#include "engine/render/sprite_renderer.h"
#include "interface/text/xml_read.h"
#include "tests/levels/level3/phone_fixture.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

PhoneTexts::FloatyText* Name(PhoneTexts* t, char symbol) {
  return t->floatyTexts[static_cast<std::size_t>(t->symbolMap.at(symbol))].get();
}

TEST_F(PhoneTest, EachKeyFloatsItsSymbolsNameFromTheTextTable) {
  OpenPhone();
  PhoneTexts* t = piece.texts;
  ASSERT_EQ(t->floatyTexts.size(), 14u);
  for (std::size_t i = 0; i < 14; ++i) {
    const char s = Symbols()[i];
    EXPECT_EQ(t->symbolMap.at(s), static_cast<int>(i));
    EXPECT_EQ(t->texts[i]->text(), XmlRead::GetText(PhoneTexts::TextIdOf(s)));
  }
  EXPECT_EQ(t->texts[Symbols().find('~')]->text(), "wave");
  EXPECT_EQ(PhoneTexts::TextIdOf('5'), "Level3_Clockshop_Phone_5");
  EXPECT_EQ(PhoneTexts::TextIdOf('x'), "");
  // Nothing shows before a key is dialled.
  for (const auto& f : t->floatyTexts) EXPECT_FALSE(f->textTrans->gameObject()->activeSelf());
}

TEST_F(PhoneTest, OneNameSettlesAtHalfItsArcFacingTheGroup) {
  OpenPhone();
  PhoneTexts* t = piece.texts;
  Dial('7');
  PhoneTexts::FloatyText* f = Name(t, '7');
  EXPECT_LT(f->phoneAnim, 0.2f) << "the letters are still on their way out";
  StepSeconds(6);
  EXPECT_NEAR(f->phoneAnim, 1, 1e-5f);
  const float half = f->height / t->diameter * 360 * 0.5f;
  EXPECT_NEAR(t->animAngle, half, 0.01f);
  EXPECT_NEAR(t->RestAngle(), half, 1e-5f);
  // Its middle turns to no angle: its backdrop stands by the group point, give or take the
  // quarter-unit drift.
  const Vector3 at = f->blob->transform()->position() - f->center;
  EXPECT_LT((at - t->group->position()).magnitude(), 0.2f);
  EXPECT_NEAR(f->blob->color.a, PhoneTexts::kBlobAlpha, 1e-4f);
}

TEST_F(PhoneTest, TheLettersLeaveFromTheSourceAndRestTurnedAsTheirPlaceOnTheCircle) {
  OpenPhone();
  PhoneTexts* t = piece.texts;
  t->Show('2', false);
  PhoneTexts::FloatyText* f = Name(t, '2');
  const MeshText& m = f->meshText;
  ASSERT_GT(m.charCount, 2);
  // Not yet out: every letter sits at the source point (no drift, a hair of jiggle).
  f->phoneAnim = 0;
  f->SetYPos(f->height * 0.5f, f->height, 0, 0, 1);
  Vector3 source = f->textTrans->InverseTransformPoint(t->source->position());
  source.z = 0;  // a letter's centre is read flat
  for (int i = 0; i < m.charCount; ++i) {
    if (!m.validChar[static_cast<std::size_t>(i)]) continue;
    EXPECT_LT((m.CurrentCharCenter(i) - source).magnitude(), 0.02f) << "letter " << i;
  }
  // At rest at a chosen angle each letter keeps its shape, turned by its place on the
  // circle: the column's angle less half the name's own arc for a name alone.
  f->phoneAnim = 1;
  const float angle = 40;
  f->SetYPos(f->height * 0.5f, f->height, angle, 0, 0.5f);
  const Quaternion q =
      Quaternion::AngleAxis(angle - 180 * f->height / t->diameter, Vector3::forward);
  for (int i = 0; i < m.charCount; ++i) {
    if (!m.validChar[static_cast<std::size_t>(i)]) continue;
    const Vector3* rest = m.RestQuad(i);
    const Vector3* live = m.LiveQuad(i);
    for (int v = 1; v < 4; ++v) {
      EXPECT_LT(((live[v] - live[0]) - q * (rest[v] - rest[0])).magnitude(), 1e-4f);
    }
    EXPECT_EQ(m.LiveColors(i)[0].a, 127) << "half visible";
  }
  // Two names follow each other down the circle: the next one's top is this one's bottom.
  EXPECT_FLOAT_EQ(f->SetYPos(3, 10, 0, 0, 1), 3 - f->height);
}

TEST_F(PhoneTest, AWrongEntryScattersAndFadesTheNamesWithinAThirdOfASecond) {
  OpenPhone();
  PhoneTexts* t = piece.texts;
  t->Show('7', false);
  t->Show('#', false);
  t->StartRoutine(t->VanishAnim());
  StepSeconds(0.17f);
  EXPECT_GT(t->vis, 0.05f);
  EXPECT_LT(t->vis, 0.95f);
  StepSeconds(0.2f);
  EXPECT_NEAR(t->vis, 0, 1e-5f);
  EXPECT_NEAR(t->vanish, 14, 1e-4f);
  t->Clear();
  EXPECT_EQ(t->vis, 1);
  EXPECT_EQ(t->vanish, 0);
  EXPECT_EQ(t->sequence, "");
}

TEST_F(PhoneTest, ANewJiggleEndsTheOlderOne) {
  OpenPhone();
  PhoneTexts* t = piece.texts;
  Dial('7');
  StepSeconds(0.6f);
  const float mid = t->jumbleness;
  EXPECT_GT(mid, 0.2f);
  Dial('#');
  EXPECT_EQ(t->jumbleCall, 2);
  StepSeconds(0.9f);
  EXPECT_NEAR(t->jumbleness, 1, 0.05f) << "the newer one rises from where the older left";
  StepSeconds(2.5f);
  EXPECT_NEAR(t->jumbleness, 0, 1e-4f);
}

TEST_F(PhoneTest, ARepeatedOrStrangeKeySymbolKeepsTheFirstAndWarns) {
  OpenPhone();
  PhoneTexts* t = piece.texts;
  t->Setup("7x77#");
  EXPECT_EQ(LogCount("is none of the phone's symbols"), 1u);
  EXPECT_EQ(LogCount("repeats an earlier key"), 2u);
  ASSERT_EQ(t->floatyTexts.size(), 2u);
  EXPECT_EQ(t->symbolMap.at('7'), 0);
  EXPECT_EQ(t->symbolMap.at('#'), 1);
  EXPECT_EQ(t->symbolMap.count('x'), 0u);
  // A symbol without a name shows nothing and leaves the column as it was.
  t->Show('x', true);
  t->Show('0', true);
  EXPECT_EQ(t->sequence, "");
  t->Show('#', false);
  EXPECT_EQ(t->sequence, "#");
  // More keys than texts: the keys past the texts float no name.
  t->texts.resize(1);
  t->Setup("7#");
  EXPECT_EQ(t->floatyTexts.size(), 1u);
  EXPECT_EQ(LogCount("no text for key 2"), 1u);
}

TEST_F(PhoneTest, ASolvedPhoneShowsItsNamesAtOnceAtTheirFinalAngle) {
  Phone::IsSolved = true;
  OpenPhone();
  PhoneTexts* t = piece.texts;
  ASSERT_EQ(t->sequence, "7#2~");
  float h = 0;
  for (char c : t->sequence) h += Name(t, c)->height;
  EXPECT_NEAR(t->animAngle, h / t->diameter * 180, 0.01f);
  for (char c : t->sequence) {
    PhoneTexts::FloatyText* f = Name(t, c);
    EXPECT_TRUE(f->textTrans->gameObject()->activeSelf());
    EXPECT_EQ(f->phoneAnim, 1);
    EXPECT_NEAR(f->blob->color.a, PhoneTexts::kBlobAlpha, 1e-6f);
  }
}

}  // namespace
}  // namespace game::testing
