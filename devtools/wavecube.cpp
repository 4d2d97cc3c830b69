#include "devtools/wavecube.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

using namespace engine;

void wavecube::Update() {
  animTime += Time::deltaTime() * speed;
  const float n = static_cast<float>(cubes.size());
  for (std::size_t i = 0; i < cubes.size(); ++i) {
    Transform* cube = cubes[i].get();
    if (!cube) continue;
    const float fi = static_cast<float>(i);
    // i / N as reals: a whole-number division would hold every cube but the last at 0.
    const float y = amount * (fi / n) * std::sin(animTime + timeShift * fi);
    cube->SetLocalPosition({cube->localPosition().x, y, 0});
  }
}

}  // namespace game
