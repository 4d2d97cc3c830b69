/*
 * Exercises the drawing kit with an animated clock face and reports what was recorded. Enabling
 * the component brings the pools to life, which has to happen before Start asks for its one held
 * frame. Each Update first reads the record of an earlier render and then requests the whole face
 * again, since shapes without a hold are recycled after being drawn.
 */
#include "devtools/draw_example.h"

#include <cmath>

#include "devtools/color.h"
#include "devtools/draw.h"
#include "devtools/draw_record.h"
#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace game {

using engine::Vector3;

void DrawExample::OnEnable() {
  DRAW::SetEditorDraw(true);
  DRAW::SetEnabled(true);
  engine::Debug::Log("DrawExample: the drawing kit is on, editor drawing {0}",
                     DRAW::EditorDraw() ? "on" : "off");
}

void DrawExample::OnDisable() { DRAW::SetEnabled(false); }

void DrawExample::Start() {
  // Requested only once, so the hold alone keeps it on screen. The hold runs on the real-time
  // clock, while the hands follow game time.
  DRAW::JaggRectangle({0, 0, 0}, {9, 7}, 9, 0.1f, 0.3f)
      .SetColor(COLOR::yellow::golden)
      .HoldFor(holdFrameFor);
}

void DrawExample::Update() {
  // The frame is -1 until the first render, so this waits for a record to exist.
  if (!reported_ && DrawRecord::frame() >= 0) {
    reported_ = true;
    firstShapes_ = DrawRecord::shapes().size();
    const engine::Camera* cam = DrawRecord::camera();
    engine::Debug::Log("DrawExample: {0} shapes and {1} lines drawn after {2}", firstShapes_,
                       DrawRecord::lineCount(), cam ? cam->gameObject()->name() : "no camera");
  } else if (reported_ && !reportedHoldOver_ && DrawRecord::shapes().size() < firstShapes_) {
    // The same shapes are requested on each Update, so a count below the first one means that the
    // held frame has gone.
    reportedHoldOver_ = true;
    engine::Debug::Log("DrawExample: the held frame is over: {0} shapes and {1} lines",
                       DrawRecord::shapes().size(), DrawRecord::lineCount());
  }
  const float t = engine::Time::time();
  // The face and its twelve hour marks.
  DRAW::Circle({0, 0, 0}, 2.5f).SetColor(COLOR::grey::light);
  DRAW::MultiCircle({0, 0, 0}, 0.3f, 3, 0.1f).SetColor(COLOR::grey::mid);
  for (int hour = 0; hour < 12; ++hour) {
    const float a = static_cast<float>(hour) * 30.0f * engine::Mathf::Deg2Rad;
    // Sine for x and cosine for y start at the top and go clockwise: hour 3 is 90 degrees and
    // points along +x.
    const Vector3 dir{std::sin(a), std::cos(a), 0};
    DRAW::GapVector(dir * 2.0f, dir * 0.4f, 1).SetColor(COLOR::brown::navajo);
  }
  // Hands: a minute a second, and the hour hand a twelfth of it.
  const float minute = t * 6.0f * engine::Mathf::Deg2Rad;
  const float hour = minute / 12.0f;
  DRAW::Arrow({0, 0, 0}, Vector3(std::sin(minute), std::cos(minute), 0) * 2.1f, 0.3f)
      .SetColor(COLOR::red::tomato);
  DRAW::JaggArrow({0, 0, 0}, Vector3(std::sin(hour), std::cos(hour), 0) * 1.4f, 0.3f, 9, 0.05f,
                  0.2f)
      .SetColor(COLOR::blue::royal);
  // Around it: a spring, a star, a dotted pendulum and a swinging line.
  DRAW::Jagg({-4, -3, 0}, {8, 0, 0}, 21, 0.1f, 0.5f).SetColor(COLOR::green::lime);
  // Radius 0.6 gets the minimum of 8 points, raised to 9, which makes a star with four outward
  // tips.
  DRAW::JaggCircle({3.2f, 2.2f, 0}, 0.6f, 0.3f, 0, t * 20.0f).SetColor(COLOR::yellow::fresh);
  const float swing = std::sin(t * 2.0f) * 0.5f;
  DRAW::DotVector({-3.2f, 2.8f, 0}, {swing, -1.5f, 0}, 0.1f, 0.25f).SetColor(COLOR::purple::violet);
  DRAW::Line(40, [t](int i) {
    // Dividing by 39, one less than the point count, puts point 0 at x = -4 and point 39 at x = 4.
    const float x = -4.0f + 8.0f * static_cast<float>(i) / 39.0f;
    return Vector3(x, -2.5f + 0.2f * std::sin(x * 2.0f + t), 0);
  }).SetColor(COLOR::turquois::bright);
  DRAW::Rectangle({3.2f, -1.2f, 0}, {1.2f, 0.6f}, t * 30.0f).SetColor(COLOR::orange::coral);
}

}  // namespace game
