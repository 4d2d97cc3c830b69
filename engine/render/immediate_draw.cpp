/*
 * Collects lines and labels in a per-engine sink that is emptied at the start of each frame's
 * input phase, so they can be read until then. Vertices are paired into lines between Begin and
 * End, while Line adds one directly. Both stamp the line with the camera marked at that moment.
 * With no engine, drawing calls do nothing and the queries return empty lists or white.
 */
#include "engine/render/immediate_draw.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine {

namespace {

struct ImmediateDrawSink final : EngineService {
  ImmediateDrawSink() {
    lines.reserve(256);
    // Clearing keeps the vectors' capacity, so later frames reuse the memory. The line colour is
    // not reset here and carries over between frames.
    hook =
        Engine::Get().AddHook(Engine::Phase::Input, Engine::HookOrder::ImmediateDrawReset, [this] {
          lines.clear();
          labels.clear();
          guiColor = Color::white;
          drawing = false;
        });
  }
  ~ImmediateDrawSink() override {
    if (Engine::Exists()) Engine::Get().RemoveHook(hook);
  }
  int hook = 0;
  std::vector<DrawnLine> lines;
  std::vector<GuiLabel> labels;
  Color lineColor = Color::white;
  Color guiColor = Color::white;
  bool drawing = false;
  bool haveVertex = false;
  Vector3 pending;
};

ImmediateDrawSink* Sink() {
  return Engine::Exists() ? &Engine::Get().Service<ImmediateDrawSink>() : nullptr;
}

// Set only while the render phase runs one camera's calls, so it never outlives an engine;
// kept outside the sink so that marking a camera makes no sink.
Ref<Camera> renderedCamera;

// The list queries return references, so they need something that outlives the call when there is
// no sink.
const std::vector<DrawnLine> kNoLines;
const std::vector<GuiLabel> kNoLabels;

}  // namespace

void ImmediateLines::SetRenderedCamera(Camera* camera) { renderedCamera = camera; }

void ImmediateLines::Begin() {
  if (ImmediateDrawSink* s = Sink()) {
    s->drawing = true;
    // Drops a vertex left over from an earlier block, so it can't pair with the first one of this
    // block.
    s->haveVertex = false;
  }
}

void ImmediateLines::SetColor(const Color& color) {
  if (ImmediateDrawSink* s = Sink()) s->lineColor = color;
}

void ImmediateLines::Vertex(const Vector3& p) {
  ImmediateDrawSink* s = Sink();
  if (!s || !s->drawing) return;
  if (s->haveVertex) {
    // Vertices pair up and do not chain: A, B, C, D give the lines AB and CD, not BC. The colour
    // is the one in force at the second vertex.
    s->lines.push_back({s->pending, p, s->lineColor, renderedCamera});
    s->haveVertex = false;
  } else {
    s->pending = p;
    s->haveVertex = true;
  }
}

void ImmediateLines::End() {
  if (ImmediateDrawSink* s = Sink()) {
    // A lone last vertex makes no line.
    s->drawing = false;
    s->haveVertex = false;
  }
}

void ImmediateLines::Line(const Vector3& from, const Vector3& to, const Color& color) {
  if (ImmediateDrawSink* s = Sink()) s->lines.push_back({from, to, color, renderedCamera});
}

const std::vector<DrawnLine>& ImmediateLines::lines() {
  ImmediateDrawSink* s = Sink();
  return s ? s->lines : kNoLines;
}

void GuiLabels::SetColor(const Color& color) {
  if (ImmediateDrawSink* s = Sink()) s->guiColor = color;
}

Color GuiLabels::color() {
  ImmediateDrawSink* s = Sink();
  return s ? s->guiColor : Color::white;
}

void GuiLabels::Label(const Rect& rect, std::string_view text, int fontSize) {
  if (ImmediateDrawSink* s = Sink())
    s->labels.push_back({rect, std::string(text), s->guiColor, fontSize});
}

const std::vector<GuiLabel>& GuiLabels::labels() {
  ImmediateDrawSink* s = Sink();
  return s ? s->labels : kNoLabels;
}

}  // namespace engine
