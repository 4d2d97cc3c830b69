#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/camera/camera.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "interface/main_menu.h"
#include "levels/level1/house01.h"
#include "levels/level1/jack_box.h"
#include "scenes/level1/dial_crank_piece.h"
#include "scenes/level1/jack_box_piece.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/room_furnishing.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {

using namespace engine;

// The house as the level builds it (the room under "RoomManager", a furnishing per sister,
// the jack-in-the-box and the dial crank) seen through a main camera where the hub's door
// leaves it: ten units behind the rig's close-up, at z -5 looking along +z. 1920 x 1080 at
// 96 dpi, the runner's screen. A game is running, so saves are written.
class HouseTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ApplyProjectSettings();
    Screen::SetResolution(1920, 1080);
    Screen::SetDpi(96);
    MainMenu::Load = true;
    SceneManager::ClearRegistry();
    SceneManager::Register("House", [this](Scene& scene) {
      SceneBuilder b(scene);
      BuildInputService(b);
      BuildMainCamera(b, {0, 0, -5});
      rooms = BuildRoomShell(b);
      house = AddFurnishedRoom<House01>(b, rooms, "House01");
      BuildJackBoxPiece(b, house);
      BuildDialCrankPiece(b, house);
    });
  }

  // Loads the house for a sister, enters it and lets it settle; the sounds so far are
  // forgotten.
  void Open(bool brenna, bool solved = false) {
    SisterSet::SetBrenna(brenna);
    JackBox::Solved = solved;
    LoadSceneNow("House");
    AudioManager::Instance();
    house.room->gameObject()->SetActive(true);
    StepFrames(4);
    Aurix::ClearCalls();
  }

  // An object of the jack-in-the-box ("" for the box) or the house, by its path there.
  static GameObject* InBox(const std::string& sub = "") {
    return GameObject::Find("RoomManager/House01/JackBox" + (sub.empty() ? "" : "/" + sub));
  }
  static GameObject* InHouse(const std::string& sub) {
    return GameObject::Find("RoomManager/House01/" + sub);
  }

  static Vector2 At(const Vector3& world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  static Vector3 WorldOf(const std::string& path) {
    return GameObject::Find(path)->transform()->position();
  }
  // A point `pixels` from a world point's place on screen, `degrees` counterclockwise
  // from right.
  static Vector2 Around(const Vector3& world, float degrees, float pixels) {
    const float r = degrees * Mathf::Deg2Rad;
    return At(world) + Vector2(std::cos(r) * pixels, std::sin(r) * pixels);
  }

  void Press(Vector2 p) {
    InputDriver::Press(p);
    StepFrames(1);
  }
  void MoveTo(Vector2 p, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      InputDriver::Move(p);
      StepFrames(1);
    }
  }
  void Release() {
    InputDriver::Release();
    StepFrames(1);
  }
  // While held, the pointer goes round a world point's place on screen from one angle to
  // another (degrees, counterclockwise positive) in steps of at most `step`, then rests
  // there `settle` frames.
  void Circle(const Vector3& centre, float from, float to, float pixels, float step = 3,
              int settle = 20) {
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / step)));
    for (int i = 1; i <= steps; ++i) {
      const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
      MoveTo(Around(centre, a, pixels));
    }
    MoveTo(Around(centre, to, pixels), settle);
  }

  // "event@emitter" of every posted event, in order.
  static std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const AurixCall& c : Aurix::calls()) {
      if (c.op == AurixOp::PostEvent) out.push_back(c.name + "@" + c.emitterName);
    }
    return out;
  }
  static std::vector<std::string> EventsOf(const std::string& emitter) {
    std::vector<std::string> out;
    for (const AurixCall& c : Aurix::calls()) {
      if (c.op == AurixOp::PostEvent && c.emitterName == emitter) out.push_back(c.name);
    }
    return out;
  }
  static int Count(const std::string& event) {
    int n = 0;
    for (const AurixCall& c : Aurix::calls()) n += c.op == AurixOp::PostEvent && c.name == event;
    return n;
  }

  RoomShell rooms;
  RoomFurnishing house;
};

}  // namespace game::testing
