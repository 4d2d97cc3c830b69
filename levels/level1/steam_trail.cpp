/*
 * Builds a flat ribbon mesh in code and reshapes it each frame into a drifting plume of steam.
 * Awake builds the mesh; Update then advances the clock, recomputes the vertices from it and
 * scrolls the texture by the same clock, so shape and texture move together. The active flag
 * decides what OnEnable shows at once, while SetActive also starts the gradual fade. A changed row
 * count makes Update rebuild the mesh before it writes new vertices.
 */
#include "levels/level1/steam_trail.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "levels/level1/steam_machine.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHidden = -1;
constexpr float kShown = 2;
constexpr float kFadeIn = 0.3f;  // per second: a fade-in lasts about 3.3 seconds

}  // namespace

void SteamTrail::Awake() {
  if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
  if (!meshFilter) meshFilter = GetComponent<MeshFilter>();
  if (!meshRenderer || !meshFilter) {
    Debug::LogWarning("SteamTrail on {0}: no mesh renderer or filter; the plume is not shown",
                      gameObject()->name());
  }
  CreateMesh();
  // Sets the flag without a fade; OnEnable turns it straight into full visibility.
  if (SteamMachine::IsRunning) active = true;
}

void SteamTrail::OnEnable() {
  // A fade-in cut off by leaving the room is whole on the next entry.
  if (engine::Material* m = Material()) m->SetFloat(kVisibility, active ? kShown : kHidden);
}

engine::Material* SteamTrail::Material() {
  if (!material_) {
    if (MeshRenderer* r = meshRenderer.get()) material_ = r->material();
  }
  return material_.get();
}

void SteamTrail::CreateMesh() {
  if (steps < 1) {
    Debug::LogWarning("SteamTrail on {0}: {1} rows; the plume needs 1", gameObject()->name(),
                      steps);
    steps = 1;
  }
  const int n = steps;
  time = 0;
  mesh = std::make_shared<Mesh>("SteamTrail");
  mesh->MarkDynamic();
  // PointUpdate writes by index and loops over currentSteps, so both must be set for the new row
  // count before it runs.
  points.assign(static_cast<std::size_t>(n * kRow), Vector3::zero);
  currentSteps = n;
  PointUpdate();  // the vertices first: the triangles index them

  triangles.clear();
  triangles.reserve(static_cast<std::size_t>(24 * (n - 1)));
  for (int r = 0; r + 1 < n; ++r) {
    const int b = kRow * r;
    for (int c = 0; c < kRow - 1; ++c) {
      // Two triangles for each of the four cells between two rows, so 24 indices a gap: the first
      // cell is {0, 5, 6} and {0, 6, 1}. A single row has no gap and gets no triangles.
      triangles.insert(triangles.end(), {b + c, b + kRow + c, b + kRow + 1 + c});
      triangles.insert(triangles.end(), {b + c, b + kRow + 1 + c, b + c + 1});
    }
  }
  uv.clear();
  uv.reserve(points.size());
  for (int j = 0; j < n; ++j) {
    const float v = static_cast<float>(j) / static_cast<float>(n + 1);
    for (int c = 0; c < kRow; ++c) uv.emplace_back(0.25f * static_cast<float>(c), v);
  }
  mesh->SetTriangles(triangles);
  mesh->SetUVs(uv);
  mesh->RecalculateBounds();
  if (MeshFilter* filter = meshFilter.get()) filter->SetMesh(mesh);
}

void SteamTrail::PointUpdate() {
  const int n = currentSteps;
  const float rows = static_cast<float>(n + 1);
  for (int j = 0; j < n; ++j) {
    const float fj = static_cast<float>(j);
    const float t = fj / rows;
    // The sine is mapped to 0..1, so the width factor stays between 0.8 and 1.15; subtracting the
    // clock moves the wave upward while freq and speed are positive.
    const float pulse = Mathf::SmoothStep(0.8f, 1.15f, Mathf::Sin(t * freq - time) * 0.5f + 0.5f);
    const float grow = Mathf::Lerp(1, growth, t * t * t);
    const float noise = Mathf::PerlinNoise(t * swayFreq - time * swaySpeed, 0.234f);
    // Weighted by t, so the bottom row stays centred and the sway grows with height.
    const float sway = Mathf::Lerp(0, Mathf::SmoothStep(-swayAmount / 2, swayAmount / 2, noise), t);
    // Rows spread a little wider toward the top.
    const float y = (length / rows) * fj * (1 + 0.05f * fj);
    const float half = width * 0.5f * pulse;
    // Half the row's width. With growth 3 and t 0.5, grow is 1.25 and h is 0.55 + 1.25 = 1.8 times
    // half; at the bottom row it is just half.
    const float h = t * half * 1.1f + half * grow;
    Vector3* row = &points[static_cast<std::size_t>(j * kRow)];
    row[0] = {sway - h, y, 0};
    row[1] = {sway - h / 2, y, 0};
    row[2] = {sway, y, 0};
    row[3] = {sway + h / 2, y, 0};
    row[4] = {sway + h, y, 0};
  }
  // The bounds stay as built: the sway and pulse stay near them.
  if (mesh) mesh->SetVertices(points);
}

void SteamTrail::Update() {
  if (steps != currentSteps) CreateMesh();
  time += Time::deltaTime() * speed;
  PointUpdate();
  if (engine::Material* m = Material()) m->SetTextureOffset(kSteamTex, Vector2(0, time * texSpeed));
}

Routine SteamTrail::PumpOut() {
  float t = 0;
  while (t < 1) {
    t += kFadeIn * Time::deltaTime();
    if (engine::Material* m = Material()) m->SetFloat(kVisibility, Mathf::Lerp(kHidden, kShown, t));
    co_await NextFrame();
  }
}

void SteamTrail::SetActive() {
  active = true;
  StartRoutine(PumpOut());
}

}  // namespace game
