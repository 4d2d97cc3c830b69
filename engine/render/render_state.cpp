/*
 * Keeps engine-wide render values in small vectors searched linearly. Draw and pass records last
 * one frame, while globals, settings and sorting layers persist. SortingLayer and RenderSettings
 * are static fronts that go through Get().
 */
#include "engine/render/render_state.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine {

RenderState::RenderState() {
  frameHook_ =
      Engine::Get().AddHook(Engine::Phase::Input, Engine::HookOrder::RenderStateReset, [this] {
        meshDraws.clear();
        passes.clear();
      });
}

RenderState::~RenderState() = default;

RenderState& RenderState::Get() { return Engine::Get().Service<RenderState>(); }

// Counts every write, even of an equal value: the first gives writes = 1, the next 2.
void RenderState::SetGlobal(int id, const Vector4& value) {
  for (Global& g : globals_) {
    if (g.id == id) {
      g.value = value;
      ++g.writes;
      return;
    }
  }
  globals_.push_back(Global{id, value, 1});
}

// The pointer is into a vector, so setting a new id may invalidate it.
const RenderState::Global* RenderState::FindGlobal(int id) const {
  for (const Global& g : globals_) {
    if (g.id == id) return &g;
  }
  return nullptr;
}

int RenderState::SortingLayerID(std::string_view name) const {
  for (std::size_t i = 0; i < sortingLayers_.size(); ++i) {
    if (sortingLayers_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

int RenderState::DefineSortingLayer(std::string_view name) {
  const int existing = SortingLayerID(name);
  if (existing >= 0) return existing;
  sortingLayers_.emplace_back(name);
  // The id is the index: the first layer defined after "Default" gets 1.
  return static_cast<int>(sortingLayers_.size()) - 1;
}

const std::shared_ptr<Material>& RenderState::Builtin(BuiltinMaterial which) {
  // Both tables are indexed by BuiltinMaterial and must follow its order.
  static constexpr const char* kShaders[] = {"Engine/Sprite", "Engine/Mesh", "Engine/UI",
                                             "Engine/Line"};
  static constexpr const char* kNames[] = {"Default-Sprite", "Default-Material", "Default-UI",
                                           "Default-Line"};
  const auto index = static_cast<std::size_t>(which);
  std::shared_ptr<Material>& slot = builtins_[index];
  // Made on first request, then shared.
  if (!slot) {
    slot = std::make_shared<Material>(Shader::Find(kShaders[index]));
    slot->name = kNames[index];
  }
  return slot;
}

std::string SortingLayer::IDToName(int id) {
  const auto& layers = RenderState::Get().sortingLayers();
  if (id < 0 || id >= static_cast<int>(layers.size())) return {};
  return layers[static_cast<std::size_t>(id)];
}

}  // namespace engine
