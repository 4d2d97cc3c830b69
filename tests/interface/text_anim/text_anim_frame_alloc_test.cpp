#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/aurix.h"
#include "engine/core/transform.h"
#include "framework/sound/audio_manager.h"
#include "interface/text/xml_read.h"
#include "tests/interface/text/text_test_support.h"
#include "tests/interface/text_anim/text_anim_rig.h"
#include "tests/support/counting_allocator.h"

namespace game {
namespace {

class TextAnimFrameAllocTest : public test::TextTest {};

// A chapter text typing its letters while a text on a 20-joint rope follows the rope's
// swinging end (rebuilt, re-laid and re-faded every frame): neither touches the heap.
TEST_F(TextAnimFrameAllocTest, TypingAChapterBesideATextOnARopeAllocatesNothing) {
  std::string line;
  for (int i = 0; i < 40; ++i) line += "tick tock ";  // 400 characters
  XmlRead::LoadFromText("<allTexts><text id=\"Long\"><en>" + line + "</en></text></allTexts>");
  AudioManager::Instance();
  textanimrig::ChapterRig chapter = textanimrig::MakeChapterText();
  SimplePath* rope = textanimrig::MakeWavePath(20);
  SplineText* ropeText = textanimrig::MakeSplineText(rope, "the rope remembers every knot");
  StepFrames(1);
  ChapterTextAnim::ShowText("Long", nullptr, 0);
  engine::Transform* end = rope->joints[19].get();
  auto frame = [&](int i) {
    end->SetPosition(engine::Vector3(19, std::sin(0.1f * static_cast<float>(i)), 0));
    StepFrames(1);
  };
  for (int i = 0; i < 40; ++i) frame(i);  // warm up: the fades end, queues reach size
  engine::Aurix::ClearCalls();

  test::AllocationScope scope;
  for (int i = 40; i < 140; ++i) frame(i);
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_TRUE(engine::Aurix::calls().empty());
  EXPECT_TRUE(rope->hasToUpdate);
  EXPECT_TRUE(ChapterTextAnim::Animating);
  EXPECT_FALSE(chapter.arrow->gameObject()->activeSelf()) << "still typing";
  EXPECT_GT(ropeText->meshText.LiveColors(0)[0].a, 0);
}

}  // namespace
}  // namespace game
