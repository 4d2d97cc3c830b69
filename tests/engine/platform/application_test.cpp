/*
 * Checks the application settings, the choice of the data folder and the device clock with its
 * date type. The settings belong to the running engine, so some tests drop engine_ and make a new
 * one to see what starts over or is read again at that moment. ScopedEnv changes environment
 * variables for those tests and puts them back, so that one test can't affect the next.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/device_clock.h"
#include "engine/platform/path.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class ApplicationTest : public test::EngineTest {};

TEST_F(ApplicationTest, PlatformQueriesAnswerFromTheirSettings) {
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(Application::isEditor());
  EXPECT_TRUE(Application::isPlaying());
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
  // The numbers themselves are pinned here, so reordering the enum or inserting a value before
  // these would fail the test.
  EXPECT_EQ(static_cast<int>(RuntimePlatform::Android), 11);
  EXPECT_EQ(static_cast<int>(RuntimePlatform::IPhonePlayer), 8);
  struct Case {
    RuntimePlatform platform;
    bool mobile, console;
  };
  for (Case c : {Case{RuntimePlatform::Android, true, false},
                 Case{RuntimePlatform::IPhonePlayer, true, false},
                 Case{RuntimePlatform::WindowsPlayer, false, false},
                 Case{RuntimePlatform::GameConsole, false, true}}) {
    Application::SetPlatform(c.platform);
    EXPECT_EQ(Application::isMobilePlatform(), c.mobile) << ToString(c.platform);
    EXPECT_EQ(Application::isConsolePlatform(), c.console) << ToString(c.platform);
  }
  Application::SetIsEditor(true);
  Application::SetSystemLanguage(SystemLanguage::ChineseTraditional);
  EXPECT_TRUE(Application::isEditor());
  EXPECT_STREQ(ToString(Application::systemLanguage()), "ChineseTraditional");
}

TEST_F(ApplicationTest, RequestsAreRecordedNotCarriedOut) {
  Application::SetTargetFrameRate(60);
  Application::SetSleepTimeout(SleepTimeout::NeverSleep);
  // The text after the semicolon must come back unchanged in the record: the request is stored and
  // logged as it was given.
  Application::OpenURL("https://example.org/?a=1;rm -rf /");
  Application::Quit();
  Application::MoveTaskToBack();
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_EQ(Application::sleepTimeout(), SleepTimeout::NeverSleep);
  EXPECT_EQ(Application::openedURLs(),
            (std::vector<std::string>{"https://example.org/?a=1;rm -rf /"}));
  EXPECT_TRUE(LogContains("OpenURL: https://example.org"));
  EXPECT_EQ(Application::quitRequests(), 1);
  EXPECT_EQ(Application::moveTaskToBackRequests(), 1);
}

TEST_F(ApplicationTest, FocusFollowsTheEngine) {
  EXPECT_TRUE(Application::isFocused());
  engine_->SetFocus(false);
  EXPECT_FALSE(Application::isFocused());
}

TEST_F(ApplicationTest, SettingsStartOverWithEachEngine) {
  Application::SetPlatform(RuntimePlatform::Android);
  // With no engine the setting reads as the default, and the engine made next starts from the
  // default as well, not from Android.
  engine_.reset();
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer) << "no engine: defaults";
  engine_ = std::make_unique<Engine>();
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  // A null value removes the variable for the scope. The old value is copied into a string,
  // because the pointer from getenv may no longer hold once the environment changes. The name is
  // kept only as a pointer and must outlive this object; the value is needed only during this
  // call.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  // Tells a variable that was unset from one that was set but empty, so the destructor restores
  // the right one of the two.
  bool had_ = false;
  std::string old_;
};

TEST_F(ApplicationTest, TheDataFolderComesFromTheEnvironmentAndIsCreated) {
  const std::string base = (dataDir_ / "env").string();
  {
    ScopedEnv data("CLOCKWORLD_DATA_DIR", (base + "/override").c_str());
    // This variable names the folder itself; the two fallbacks below add a subfolder of their own.
    EXPECT_EQ(Application::persistentDataPath(), base + "/override");
    EXPECT_TRUE(Directory::Exists(base + "/override"));
  }
  // Removed for the rest of the test, so that a value from the surroundings can't win over the
  // variables tried next.
  ScopedEnv data("CLOCKWORLD_DATA_DIR", nullptr);
  {
    ScopedEnv xdg("XDG_DATA_HOME", (base + "/xdg").c_str());
    EXPECT_EQ(Application::persistentDataPath(), base + "/xdg/clockworld");
  }
  // A relative path is passed over and the folder is built from HOME instead.
  ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
  ScopedEnv home("HOME", (base + "/home").c_str());
  EXPECT_EQ(Application::persistentDataPath(), base + "/home/.local/share/clockworld");
}

TEST_F(ApplicationTest, TheDeviceClockReadsItsSettingMovedOnByRealTime) {
  DeviceDateTime t = *DeviceDateTime::Make(2023, 12, 31, 23, 59, 30);
  DeviceClock::Set(t);
  EXPECT_EQ(DeviceClock::Now(), t);
  EXPECT_EQ(DeviceClock::Now().dayOfWeek, DayOfWeek::Sunday);
  StepSeconds(45);
  DeviceDateTime later = DeviceClock::Now();
  // 45 seconds after 23:59:30 is 00:00:15, which carries through day, month and year at once.
  EXPECT_EQ(later, *DeviceDateTime::Make(2024, 1, 1, 0, 0, 15));
  EXPECT_STREQ(ToString(later.dayOfWeek), "Monday");
}

TEST_F(ApplicationTest, TheDeviceClockCanBeSetFromTheEnvironment) {
  ScopedEnv clock("CLOCKWORLD_DEVICE_TIME", "2024-02-29 08:05:00");
  // The variable is set first and the engine made anew, so that the new engine starts with it in
  // place.
  engine_.reset();
  engine_ = std::make_unique<Engine>();
  EXPECT_TRUE(DeviceClock::isSet());
  DeviceDateTime now = DeviceClock::Now();
  EXPECT_EQ(now, *DeviceDateTime::Make(2024, 2, 29, 8, 5, 0));
  EXPECT_EQ(now.dayOfWeek, DayOfWeek::Thursday);
}

TEST(DeviceDateTimeTest, ChecksAndParsesDates) {
  struct Case {
    const char* text;
    bool valid;
  };
  // A date may stand alone, but a time needs its seconds, and nothing may follow them. 29 February
  // passes in 2024 and fails in 2023, which is no leap year.
  for (Case c :
       {Case{"2000-01-01", true}, Case{"2024-02-29 23:59:59", true},
        Case{"2024-02-29T12:00:00", true}, Case{"2023-02-29", false}, Case{"2024-13-01", false},
        Case{"2024-01-01 24:00:00", false}, Case{"2024-01-01 10:00", false},
        Case{"2024-01-01 10:00:00x", false}, Case{"", false}, Case{"noon", false}}) {
    EXPECT_EQ(DeviceDateTime::Parse(c.text).has_value(), c.valid) << c.text;
  }
  EXPECT_EQ(DeviceDateTime::Make(2000, 1, 1)->dayOfWeek, DayOfWeek::Saturday);
  // With no time given Make uses midnight, so one second less borrows from every field, back to
  // the last second of 1999.
  EXPECT_EQ(DeviceDateTime::Make(2000, 1, 1)->Plus(-1),
            *DeviceDateTime::Make(1999, 12, 31, 23, 59, 59));
}

}  // namespace
