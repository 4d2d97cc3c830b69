/*
 * Supplies the script commands that load a scene, switch an object on and check an object's text
 * or visibility. RegisterSceneCommands pairs each command word with a function that checks the
 * words of a script line and either builds a step or sets an error and returns null. The steps
 * keep only names and values; the run ticks them later, and they look their object up through
 * FindObjectIncludingHidden at that moment, so no object pointer is kept across a scene load.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "app/script.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/text/typeset_base.h"

namespace app {

namespace {

using Words = std::vector<std::string>;
using engine::GameObject;

// Searches depth first, an object before its children. A head that matches without the rest below
// it does not end the search: for Menu/Ok, a first Menu with no Ok is passed over and a later or
// deeper Menu can still match.
GameObject* FindBelow(GameObject* go, std::string_view head, std::string_view rest) {
  if (go->name() == head) {
    if (rest.empty()) return go;
    if (engine::Transform* t = go->transform()->Find(rest)) return t->gameObject();
  }
  engine::Transform* t = go->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    if (GameObject* found = FindBelow(t->GetChild(i)->gameObject(), head, rest)) return found;
  }
  return nullptr;
}

// Loads a scene of the build; the load is carried out at the end of the next frame.
class SceneStep final : public ScriptStep {
 public:
  explicit SceneStep(std::string name) : name_(std::move(name)) {}
  Result Tick(ScriptRun&) override {
    // Done comes back at once while the load is still pending, so the next step, ticked in the
    // same frame, still finds the old scene's objects.
    engine::SceneManager::LoadScene(name_);
    return Result::Done;
  }

 private:
  std::string name_;
};

// Switches an object on, hidden or not; fails the run when there is none by that name.
class ActivateStep final : public ScriptStep {
 public:
  explicit ActivateStep(std::string path) : path_(std::move(path)) {}
  Result Tick(ScriptRun&) override {
    // The step does not wait: the object has to exist when its turn comes, or the run fails there.
    GameObject* go = FindObjectIncludingHidden(path_);
    if (!go) {
      engine::Debug::LogError("activate: no object '{0}' in the loaded scenes", path_);
      return Result::Fail;
    }
    go->SetActive(true);
    return Result::Done;
  }

 private:
  std::string path_;
};

// Holds when the rich text on the object reads exactly the value.
class ExpectText final : public ExpectStep {
 public:
  ExpectText(std::string path, std::string value, Duration within)
      : ExpectStep(within), path_(std::move(path)), value_(std::move(value)) {}
  bool Holds(ScriptRun&) override {
    GameObject* go = FindObjectIncludingHidden(path_);
    // A missing object just does not hold, where ActivateStep would fail; each check looks the
    // object up again.
    if (!go) return false;
    const engine::TypesetBase* text = go->GetComponent<engine::TypesetBase>();
    return text && text->text() == value_;
  }

 private:
  std::string path_;
  std::string value_;
};

// Active in the hierarchy: shown, with every parent shown.
class ExpectActive final : public ExpectStep {
 public:
  ExpectActive(std::string path, Duration within) : ExpectStep(within), path_(std::move(path)) {}
  bool Holds(ScriptRun&) override {
    GameObject* go = FindObjectIncludingHidden(path_);
    return go && go->activeInHierarchy();
  }

 private:
  std::string path_;
};

}  // namespace

GameObject* FindObjectIncludingHidden(std::string_view nameOrPath) {
  std::string_view path = nameOrPath;
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  // Menu/Panel/Ok gives the head Menu and the rest Panel/Ok; a plain Menu gives an empty rest,
  // which FindBelow takes as a match on the name alone.
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (int s = 0; s < engine::SceneManager::sceneCount(); ++s) {
    engine::Scene* scene = engine::SceneManager::GetSceneAt(s);
    if (!scene) continue;
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (GameObject* found = FindBelow(root, head, rest)) return found;
    }
  }
  return nullptr;
}

void RegisterSceneCommands() {
  ScriptCommands::Register("scene",
                           [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
                             if (w.size() != 2) {
                               error = "'scene' takes the name of a scene of the build";
                               return nullptr;
                             }
                             // The name is checked while the line is parsed, so the scenes must be
                             // registered before a script is read.
                             if (engine::SceneManager::BuildIndexOf(w[1]) < 0) {
                               error = "no scene named " + Quote(w[1]) + " in the build";
                               return nullptr;
                             }
                             return std::make_unique<SceneStep>(w[1]);
                           });
  ScriptCommands::Register("activate",
                           [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
                             if (w.size() != 2 || w[1].empty()) {
                               error = "'activate' takes an object's name or path";
                               return nullptr;
                             }
                             return std::make_unique<ActivateStep>(w[1]);
                           });
  ScriptCommands::RegisterExpect(
      "text", [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        // Word 2 is the path and word 3 the text; an empty text is let through, to expect that
        // nothing is written. ParseWithin reads on from word 4.
        if (w.size() < 4 || w[2].empty()) {
          error = "'expect text' takes an object's name or path and the text it shows";
          return nullptr;
        }
        Duration d;
        if (!ParseWithin(w, 4, d, error)) return nullptr;
        return std::make_unique<ExpectText>(w[2], w[3], d);
      });
  ScriptCommands::RegisterExpect(
      "active", [](const Words& w, std::string& error) -> std::unique_ptr<ScriptStep> {
        if (w.size() < 3 || w[2].empty()) {
          error = "'expect active' takes an object's name or path";
          return nullptr;
        }
        Duration d;
        // There is no value word here, so the optional rest starts at word 3.
        if (!ParseWithin(w, 3, d, error)) return nullptr;
        return std::make_unique<ExpectActive>(w[2], d);
      });
}

}  // namespace app
