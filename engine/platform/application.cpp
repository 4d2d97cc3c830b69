/*
 * Answers the game's questions about its platform from one settings record per engine, and notes
 * its requests there. Getters of that record go through Read and changes through Write, so with no
 * engine a getter sees defaults while a change is dropped with a warning. isFocused asks the
 * engine directly. persistentDataPath stands apart: it uses no record, consults the environment on
 * each call and may create a folder on disk.
 */
#include "engine/platform/application.h"

#include <cstdlib>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/platform/path.h"

namespace engine {

namespace {

// The initial values serve twice: as the start of a new record and as the answers Read gives
// without an engine.
struct ApplicationState final : EngineService {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  bool editor = false;
  bool playing = true;
  SystemLanguage language = SystemLanguage::English;
  int targetFrameRate = -1;
  int sleepTimeout = SleepTimeout::SystemSetting;
  std::vector<std::string> openedUrls;
  int quits = 0;
  int movesToBack = 0;
};

const ApplicationState& Read() {
  // Static because Read returns a reference: openedURLs passes on a reference into this object,
  // which must still exist after the call.
  static const ApplicationState defaults;
  return Engine::Exists() ? Engine::Get().Service<ApplicationState>() : defaults;
}

// Null (with a warning) when there is no engine to keep the setting.
ApplicationState* Write(const char* what) {
  if (Engine::Exists()) return &Engine::Get().Service<ApplicationState>();
  Debug::LogWarning("Application: {0} ignored, no engine is running", what);
  return nullptr;
}

// Folds an unset variable into an empty string, since building a std::string from getenv's null
// pointer is undefined; callers can't tell unset from empty.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

}  // namespace

// There is no default case, so compilers that check enum switches can point out a missing
// enumerator; a value cast from an unlisted number reaches the final return.
const char* ToString(RuntimePlatform p) {
  switch (p) {
    case RuntimePlatform::OSXPlayer:
      return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer:
      return "WindowsPlayer";
    case RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::LinuxPlayer:
      return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor:
      return "LinuxEditor";
    case RuntimePlatform::GameConsole:
      return "GameConsole";
  }
  return "Unknown";
}

const char* ToString(SystemLanguage l) {
  switch (l) {
    case SystemLanguage::Unknown:
      return "Unknown";
    case SystemLanguage::Catalan:
      return "Catalan";
    case SystemLanguage::Chinese:
      return "Chinese";
    case SystemLanguage::ChineseSimplified:
      return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional:
      return "ChineseTraditional";
    case SystemLanguage::Danish:
      return "Danish";
    case SystemLanguage::English:
      return "English";
    case SystemLanguage::French:
      return "French";
    case SystemLanguage::German:
      return "German";
    case SystemLanguage::Japanese:
      return "Japanese";
    case SystemLanguage::Korean:
      return "Korean";
    case SystemLanguage::Portuguese:
      return "Portuguese";
    case SystemLanguage::Spanish:
      return "Spanish";
    case SystemLanguage::Swedish:
      return "Swedish";
  }
  return "Unknown";
}

RuntimePlatform Application::platform() { return Read().platform; }
void Application::SetPlatform(RuntimePlatform p) {
  if (auto* s = Write("SetPlatform")) s->platform = p;
}
bool Application::isMobilePlatform() {
  RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
bool Application::isConsolePlatform() { return platform() == RuntimePlatform::GameConsole; }
bool Application::isEditor() { return Read().editor; }
void Application::SetIsEditor(bool value) {
  if (auto* s = Write("SetIsEditor")) s->editor = value;
}
bool Application::isPlaying() { return Read().playing; }
void Application::SetIsPlaying(bool value) {
  if (auto* s = Write("SetIsPlaying")) s->playing = value;
}
bool Application::isFocused() { return Engine::Exists() ? Engine::Get().hasFocus() : true; }

SystemLanguage Application::systemLanguage() { return Read().language; }
void Application::SetSystemLanguage(SystemLanguage language) {
  if (auto* s = Write("SetSystemLanguage")) s->language = language;
}

int Application::targetFrameRate() { return Read().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) {
  if (auto* s = Write("SetTargetFrameRate")) s->targetFrameRate = fps;
}
int Application::sleepTimeout() { return Read().sleepTimeout; }
void Application::SetSleepTimeout(int value) {
  if (auto* s = Write("SetSleepTimeout")) s->sleepTimeout = value;
}

void Application::OpenURL(std::string_view url) {
  Debug::Log("Application.OpenURL: {0} (recorded, not opened)", url);
  // emplace_back copies the characters, so url needn't outlive the call.
  if (auto* s = Write("OpenURL")) s->openedUrls.emplace_back(url);
}
// This is the live list, not a snapshot: a later OpenURL adds to it and can invalidate iterators
// into it.
const std::vector<std::string>& Application::openedURLs() { return Read().openedUrls; }

void Application::Quit() {
  Debug::Log("Application.Quit (recorded)");
  // Only the counter changes; control returns to the caller and the program goes on.
  if (auto* s = Write("Quit")) ++s->quits;
}
int Application::quitRequests() { return Read().quits; }

void Application::MoveTaskToBack() {
  if (auto* s = Write("MoveTaskToBack")) ++s->movesToBack;
}
int Application::moveTaskToBackRequests() { return Read().movesToBack; }

std::string Application::persistentDataPath() {
  // The override is used as given: no subfolder is added and a relative path is accepted.
  std::string dir = Env("CLOCKWORLD_DATA_DIR");
  if (dir.empty()) {
    std::string xdg = Env("XDG_DATA_HOME");
    std::string home = Env("HOME");
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (Path::IsAbsolute(xdg)) {
      dir = Path::Combine(xdg, "clockworld");
    } else if (!home.empty()) {
      dir = Path::Combine(home, ".local/share/clockworld");
    } else {
      // With neither variable usable, the relative name falls under the current working directory.
      dir = "clockworld-data";
    }
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // By now trailing slashes are stripped, so "/tmp/x//" has become "/tmp/x", while a lone "/" is
  // kept. A failed Create is only logged and the path is still returned, so a caller has to expect
  // that opening files there can fail.
  if (!Directory::Exists(dir) && !Directory::Create(dir)) {
    Debug::LogError("Application: can't create the data folder '{0}'", dir);
  }
  return dir;
}

}  // namespace engine
