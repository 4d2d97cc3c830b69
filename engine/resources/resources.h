#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/routine.h"
#include "engine/resources/text_asset.h"

namespace engine {

class GameObject;

// Assets by name. Code registers shared assets of any type (data assets, fonts,
// materials, shaders) under a name for the whole run; text assets are also read from
// the assets folder on first use and cached per engine. A missing asset is empty (with
// one warning per name), never a crash.
class Resources {
 public:
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view name) {
    if constexpr (std::is_same_v<T, TextAsset>) {
      return LoadText(name);
    } else {
      return std::static_pointer_cast<T>(Find(name, typeid(T), true));
    }
  }
  // Replaces an asset of the same name and type.
  template <typename T>
  static void Register(std::string name, std::shared_ptr<T> asset) {
    Add(std::move(name), typeid(T), std::move(asset));
  }
  // Drops every type registered under the name.
  static void Unregister(std::string_view name);
  static void ClearRegistry();

  // An object template (Engine::RegisterTemplate) to hand to Instantiate; null if missing.
  static GameObject* LoadTemplate(std::string_view name);

  // The assets folder: CLOCKWORLD_ASSETS_DIR when set; else an installed one
  // (BIN/../share/clockworld/assets beside the executable's BIN folder); else the
  // nearest "assets" folder beside the executable or above it (a build inside the
  // checkout); else the fallback the host gave; else "assets" in the working folder.
  static std::string assetsPath();
  // Where to look when nothing near the executable is an assets folder: the runner
  // gives the checkout's folder it was built from, for build folders outside it.
  static void SetFallbackAssetsPath(std::string path);

  // Frees the cached text assets that nobody else holds; registered assets stay.
  static AsyncOperation UnloadUnusedAssets();
  static int unloadUnusedAssetsCount();
  static int cachedTextAssetCount();

 private:
  static std::shared_ptr<void> Find(std::string_view name, std::type_index type, bool warn);
  static void Add(std::string name, std::type_index type, std::shared_ptr<void> asset);
  static std::shared_ptr<TextAsset> LoadText(std::string_view name);
};

// Garbage collection has nothing to do here; counted like the asset unload.
class GC {
 public:
  static void Collect();
  static int collectCount();
};

}  // namespace engine
