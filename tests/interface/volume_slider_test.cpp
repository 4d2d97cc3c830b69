#include "interface/volume_slider.h"

#include <gtest/gtest.h>

#include "engine/platform/player_prefs.h"
#include "tests/interface/menu_fixture.h"

namespace game::testing {
namespace {

class VolumeSliderTest : public MenuTest {
 protected:
  // The level's menu open on its volume panel.
  void OpenVolumePanel() {
    LoadLevel();
    BackKey();
    StepSeconds(0.5f);
    Tap(settings->volume);
    slider = settings->GetComponent<VolumeSlider>();
    ASSERT_TRUE(Shown(settings->volumePanel));
  }
  float MasterParameter() const {
    const AurixCall* call = Aurix::LastCall(AurixOp::SetRTPC, VolumeSlider::kRtpc);
    return call ? call->number : -1.0f;
  }
  float KnobX() const { return slider->handle.get()->transform()->localPosition().x; }
  // Screen x of a point on the track, in the track's units from its middle.
  Vector2 OnTrack(float x) const {
    Transform* track = slider->slider.get();
    Vector3 p = settings->settingsCam.get()->WorldToScreenPoint(track->TransformPoint({x, 0, 0}));
    return {p.x, p.y};
  }

  VolumeSlider* slider = nullptr;
};

TEST_F(VolumeSliderTest, AFirstRunPlaysAtThreeQuartersWithTheKnobAQuarterRightOfTheMiddle) {
  OpenVolumePanel();
  EXPECT_FALSE(PlayerPrefs::HasKey(VolumeSlider::kPrefKey));
  EXPECT_FLOAT_EQ(VolumeSlider::GetVolume(), 0.75f);
  EXPECT_FLOAT_EQ(MasterParameter(), 0.75f) << "applied when the scene starts";
  EXPECT_FLOAT_EQ(KnobX(), slider->width / 4);
  // The panel's layout for a pitch of 1.
  EXPECT_FLOAT_EQ(slider->slider.get()->localPosition().y, 0.25f);
  EXPECT_FLOAT_EQ(slider->text.get()->localPosition().y, -0.75f);
}

// What a damaged or hand-edited preferences file holds never reaches the mixer out of
// range, as with the sound service's own stored volumes.
TEST_F(VolumeSliderTest, AStoredVolumeOfTheWrongTypeOrOutOfRangeIsMadeSafe) {
  struct Case {
    const char* what;
    std::function<void()> store;
    float volume;
  };
  const Case cases[] = {
      {"a string", [] { PlayerPrefs::SetString(VolumeSlider::kPrefKey, "loud"); }, 0.75f},
      {"an int", [] { PlayerPrefs::SetInt(VolumeSlider::kPrefKey, 1); }, 0.75f},
      {"far above", [] { PlayerPrefs::SetFloat(VolumeSlider::kPrefKey, 3); }, 1.0f},
      {"far below", [] { PlayerPrefs::SetFloat(VolumeSlider::kPrefKey, -5); }, 0.0f},
      {"silence", [] { PlayerPrefs::SetFloat(VolumeSlider::kPrefKey, -0.75f); }, 0.0f},
      {"in range", [] { PlayerPrefs::SetFloat(VolumeSlider::kPrefKey, 0.1f); }, 0.85f},
  };
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    c.store();
    EXPECT_FLOAT_EQ(VolumeSlider::GetVolume(), c.volume) << c.what;
    LoadLevel();
    EXPECT_FLOAT_EQ(MasterParameter(), c.volume) << c.what;
  }
  VolumeSlider::UpdateVolume(7);
  EXPECT_FLOAT_EQ(MasterParameter(), 1.0f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(VolumeSlider::kPrefKey), 0.25f);
}

TEST_F(VolumeSliderTest, DraggingTheKnobClampsAtTheTrackEndsAndStoresEveryFrame) {
  OpenVolumePanel();
  const float w = slider->width;
  // Past the right end.
  const Vector2 right[] = {PointOf(slider->handle), OnTrack(w)};
  InputDriver::Drag(right, 4);
  StepFrames(3);
  EXPECT_TRUE(slider->dragging());
  StepFrames(3);
  EXPECT_FALSE(slider->dragging()) << "the release ends it, wherever it is";
  EXPECT_FLOAT_EQ(KnobX(), w / 2);
  EXPECT_FLOAT_EQ(slider->volume(), 1.0f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(VolumeSlider::kPrefKey), 0.25f);
  EXPECT_FLOAT_EQ(MasterParameter(), 1.0f);

  // Far past the left end.
  const Vector2 left[] = {PointOf(slider->handle), OnTrack(-3 * w)};
  InputDriver::Drag(left, 4);
  StepFrames(6);
  EXPECT_FLOAT_EQ(KnobX(), -w / 2);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(VolumeSlider::kPrefKey), -0.75f);
  EXPECT_FLOAT_EQ(MasterParameter(), 0.0f);

  // Moving after the release changes nothing; the menu's input is free again.
  InputDriver::Move(OnTrack(0));
  StepFrames(2);
  EXPECT_FLOAT_EQ(KnobX(), -w / 2);
  Tap(settings->volumeReturn);
  EXPECT_TRUE(Shown(settings->mainPanel));
}

}  // namespace
}  // namespace game::testing
