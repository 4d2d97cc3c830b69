#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/scenes/scene_loading.h"
#include "framework/sound/audio_manager.h"
#include "interface/text/xml_read.h"
#include "interface/text_anim/chapter_text_anim.h"
#include "scenes/scene_list.h"
#include "scenes/support/scene_builder.h"
#include "scenes/title/loading_scene.h"
#include "tests/interface/text/text_test_support.h"
#include "tests/interface/text_anim/text_anim_rig.h"

namespace game::testing {

// A build of the story's scenes cut down to names: the title first (build index 0), the
// loading scene, empty stand-ins for the levels and the ending, and "Rig", which runs
// `build` inside its builder. Short lines for the story's texts, so chapter texts type
// out in a few frames.
class StoryTest : public test::TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    ApplyProjectSettings();
    engine::Screen::SetResolution(1920, 1080);
    XmlRead::LoadFromText(R"(<allTexts>
  <text id="Before_World_2_B"><en>b2</en></text>
  <text id="Before_World_2_I"><en>i2</en></text>
  <text id="Before_World_3_B"><en>b3</en></text>
  <text id="Before_World_3_I"><en>i3</en></text>
  <text id="End_Text1"><en>e1</en></text>
  <text id="End_Text_Brenna1"><en>eb</en></text>
  <text id="End_Text_Isolde1"><en>ei</en></text>
  <text id="End_Screen_Time"><en>t 🕑</en></text>
  <text id="End_Screen_Credits"><en>credits</en></text>
  <text id="End_Credits_Thanks"><en>thanks</en></text>
</allTexts>)");
    SisterSet::SetBrenna(true);
    SceneLoading::sceneToLoad.clear();
    using engine::SceneManager;
    SceneManager::ClearRegistry();
    for (const char* name : {"TitleScreen_New", "Level2", "Level3", "TheEnd"}) {
      SceneManager::Register(name, [](engine::Scene&) {});
    }
    SceneManager::Register("LoadingScene", BuildLoadingScene);
    SceneManager::Register("Rig", [this](engine::Scene& scene) {
      SceneBuilder b(scene);
      if (build) build(b);
    });
  }

  void LoadRig() {
    LoadSceneNow("Rig");
    AudioManager::Instance();
    engine::Aurix::ClearCalls();
  }
  // The chapter text with its own camera, for the texts the story shows.
  void BuildChapter() { chapter = textanimrig::MakeChapterText(); }

  static std::string ActiveScene() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }
  // "event@emitter" of every posted event, in order; only those of one emitter when named.
  static std::vector<std::string> Events(const std::string& emitter = "") {
    std::vector<std::string> out;
    for (const engine::AurixCall& c : engine::Aurix::calls()) {
      if (c.op != engine::AurixOp::PostEvent) continue;
      if (emitter.empty() || c.emitterName == emitter) out.push_back(c.name + "@" + c.emitterName);
    }
    return out;
  }
  // The ID of the chapter text shown now, or "" when none runs.
  std::string ChapterID() const {
    return ChapterTextAnim::Animating ? chapter.root->GetComponent<XmlText>()->ID : "";
  }
  // Waits for the chapter text's arrow, releases on it and waits for the fade out (or
  // for the next text that its callback asks for).
  void CloseChapter() {
    const std::string id = ChapterID();
    for (int i = 0; i < 200 && !chapter.arrow->gameObject()->activeSelf(); ++i) StepFrames(1);
    ASSERT_TRUE(chapter.arrow->gameObject()->activeSelf()) << "the arrow never came";
    engine::InputDriver::Tap(chapter.ArrowOnScreen());
    for (int i = 0; i < 60 && ChapterID() == id; ++i) StepFrames(1);
    ASSERT_NE(ChapterID(), id) << "the text never closed";
  }
  // Steps until `scene` is active (a few frames through the loading scene).
  bool ReachesScene(const std::string& scene, int frames = 6) {
    for (int i = 0; i < frames; ++i) {
      StepFrames(1);
      if (ActiveScene() == scene) return true;
    }
    return false;
  }

  std::function<void(SceneBuilder&)> build;
  textanimrig::ChapterRig chapter;
};

}  // namespace game::testing
