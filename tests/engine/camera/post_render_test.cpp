// The after-render call on a camera's own object, as the drawing kit relies on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Camera;

struct Probe : engine::Component, engine::IPostRender {
  std::vector<std::string>* calls = nullptr;
  std::string tag;
  // Stays at -1 until the first call, which lets a test tell that a probe was never called.
  int frame = -1;
  void OnPostRender(Camera& cam) override {
    calls->push_back(tag + " after " + cam.gameObject()->name());
    frame = engine::Time::frameCount();
  }
};

class PostRenderTest : public test::EngineTest {
 protected:
  // Wires the probe right after adding it, before a frame is stepped, since the hook dereferences
  // the list pointer. Probes share the fixture's list, so its order is the order of calls across
  // objects.
  Probe* AddProbe(engine::GameObject* go, std::string tag) {
    auto* p = go->AddComponent<Probe>();
    p->calls = &calls;
    p->tag = std::move(tag);
    return p;
  }
  std::vector<std::string> calls;
};

TEST_F(PostRenderTest, OnlyEnabledComponentsOfARenderingCameraAreCalledEachFrame) {
  engine::GameObject* a = Make("A");
  a->AddComponent<Camera>();
  engine::GameObject* b = Make("B");
  Camera* cb = b->AddComponent<Camera>();
  // Has a probe but no camera, so nothing renders through this object and its probe must stay
  // silent.
  engine::GameObject* plain = Make("NoCamera");
  AddProbe(a, "first");
  Probe* off = AddProbe(a, "off");
  AddProbe(a, "second");
  AddProbe(b, "b");
  AddProbe(plain, "plain");
  off->SetEnabled(false);
  cb->SetEnabled(false);

  StepFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first after A", "second after A"}));

  // Called in the frame's render phase, once per frame.
  calls.clear();
  // Enabling the camera again is enough to bring its probe back: three calls in each of the two
  // frames, six in all.
  cb->SetEnabled(true);
  StepFrames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first after A", "second after A", "b after B",
                                             "first after A", "second after A", "b after B"}));
  EXPECT_EQ(off->frame, -1);
}

// Added during another's call: it comes in from the next frame, nothing is skipped.
struct Adder : engine::Component, engine::IPostRender {
  std::vector<std::string>* calls = nullptr;
  // Keeps the hook from adding another probe on each later frame.
  bool added = false;
  void OnPostRender(Camera&) override {
    calls->push_back("adder");
    // The exchange returns the old value and sets the flag in one step, so the body runs on the
    // first call only.
    if (!std::exchange(added, true)) {
      auto* p = gameObject()->AddComponent<Probe>();
      p->calls = calls;
      p->tag = "late";
    }
  }
};

TEST_F(PostRenderTest, AComponentAddedDuringTheCallJoinsFromTheNextFrame) {
  engine::GameObject* cam = Make("Cam");
  cam->AddComponent<Camera>();
  cam->AddComponent<Adder>()->calls = &calls;
  StepFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
  StepFrames(1);
  // The first frame logged the adder alone. The second adds the adder again and then the late
  // probe, which follows it in attach order.
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder", "late after Cam"}));
}

}  // namespace
