#pragma once

#include "engine/core/routine.h"

namespace engine {

// Assets loaded by name from assets/.
class Resources {
 public:
  // Nothing is held that could be freed; the call is counted so tests can see it.
  static AsyncOperation UnloadUnusedAssets();
  static int unloadUnusedAssetsCount();
};

// Garbage collection has nothing to do here; counted like the asset unload.
class GC {
 public:
  static void Collect();
  static int collectCount();
};

}  // namespace engine
