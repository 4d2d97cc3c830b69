#include "engine/resources/resources.h"

#include "engine/core/engine.h"

namespace engine {
namespace {
struct Counters final : EngineService {
  int unloads = 0;
  int collects = 0;
};
}  // namespace

AsyncOperation Resources::UnloadUnusedAssets() {
  ++Engine::Get().Service<Counters>().unloads;
  AsyncOperation op;
  op.Complete();
  return op;
}
int Resources::unloadUnusedAssetsCount() { return Engine::Get().Service<Counters>().unloads; }

void GC::Collect() { ++Engine::Get().Service<Counters>().collects; }
int GC::collectCount() { return Engine::Get().Service<Counters>().collects; }

}  // namespace engine
