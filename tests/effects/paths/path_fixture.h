#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "effects/paths/simple_path.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "tests/support/engine_test.h"

namespace game::testing {

// Paths built as a scene would: joints and values in place before the path is enabled.
class PathTest : public test::EngineTest {
 protected:
  template <typename T = SimplePath>
  T* MakePath(std::initializer_list<engine::Vector3> at, float z = 0) {
    std::vector<engine::Vector3> points(at);
    return MakePathOf<T>(points, z);
  }

  template <typename T = SimplePath>
  T* MakePathOf(const std::vector<engine::Vector3>& at, float z = 0) {
    engine::GameObject* go = Make("Path");
    go->transform()->SetPosition({0, 0, z});
    go->SetActive(false);
    T* path = go->AddComponent<T>();
    for (const engine::Vector3& p : at) {
      engine::GameObject* joint = Make("Joint" + std::to_string(path->joints.size()));
      joint->transform()->SetPosition(p);
      path->joints.emplace_back(joint->transform());
    }
    go->SetActive(true);
    return path;
  }

  static engine::Transform* Joint(const Spline* path, std::size_t i) {
    return path->joints[i].get();
  }
  // Degrees about z of a rotation that stays in the screen plane.
  static float ZAngle(const engine::Quaternion& q) { return q.eulerAngles().z; }
};

}  // namespace game::testing
