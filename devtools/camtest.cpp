#include "devtools/camtest.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game {

using namespace engine;

void camtest::Update() {
  t += speed;  // per frame, as it always was: the swing's pace follows the frame rate
  transform()->SetPosition({0, 0, Mathf::SmoothStep(range.x, range.y, Mathf::PingPong(t, 1))});
}

}  // namespace game
