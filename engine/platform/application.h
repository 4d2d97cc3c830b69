#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Platform codes as the game compares them (Android 11, IPhonePlayer 8).
enum class RuntimePlatform {
  OSXPlayer = 1,
  WindowsPlayer = 2,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  GameConsole = 40,
};
const char* ToString(RuntimePlatform platform);

enum class SystemLanguage {
  Unknown,
  Catalan,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Danish,
  English,
  French,
  German,
  Japanese,
  Korean,
  Portuguese,
  Spanish,
  Swedish,
};
const char* ToString(SystemLanguage language);

// Values of Application::sleepTimeout(): the screen never dims, or the device decides.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// What the game asks of the platform it runs on. Headless, every answer comes from a
// setting that tests and the runner choose, and every request (open a link, quit, go to
// the background) is recorded instead of carried out. Settings live per engine and
// start at a desktop player in English; without an engine they read as those defaults.
class Application {
 public:
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  // Android or IPhonePlayer.
  static bool isMobilePlatform();
  static bool isConsolePlatform();
  static bool isEditor();
  static void SetIsEditor(bool value);
  // False only in edit mode, which tests may choose; true while the game runs.
  static bool isPlaying();
  static void SetIsPlaying(bool value);
  // Reads Engine::hasFocus(); focus changes go through Engine::SetFocus.
  static bool isFocused();

  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage language);

  // Frames per second the game asks for; -1 is the platform default. Recorded only.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // Seconds before the screen dims, or a SleepTimeout value. Recorded only.
  static int sleepTimeout();
  static void SetSleepTimeout(int value);

  // Logged and recorded, never handed to a shell or a browser.
  static void OpenURL(std::string_view url);
  static const std::vector<std::string>& openedURLs();
  static void Quit();
  static int quitRequests();
  // The handheld "back" that parks the game behind other apps; recorded.
  static void MoveTaskToBack();
  static int moveTaskToBackRequests();

  // CLOCKWORLD_DATA_DIR when set, else $XDG_DATA_HOME/clockworld, else
  // ~/.local/share/clockworld. The folder is created when asked for.
  static std::string persistentDataPath();
};

}  // namespace engine
