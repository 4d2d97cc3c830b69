#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"
#include "interface/text_anim/mesh_text.h"

namespace engine {
class BoxCollider;
class Camera;
class SpriteRenderer;
class Typeset;
}  // namespace engine

namespace game {

class XmlText;

// The chapter texts between the scenes of the story: types a localized line out letter
// by letter on a backdrop (the blob), shows a continue arrow, waits for a release on it,
// fades everything out and reports back through a callback.
//
// Requests are numbered by `call`: a newer one makes an older run end at its next typing
// step (it never calls back), and an older run still in its delay ends when the delay is
// over without touching the newer text. Only the newest run clears Animating, so the
// settings gear stays blocked while any text types. A run that waits for its arrow or
// fades out is not stopped.
class ChapterTextAnim : public HorvikSingleton<ChapterTextAnim> {
 public:
  static constexpr float kCharWait = 0.045f;     // seconds per drawn character
  static constexpr float kFastCharWait = 0.01f;  // once the player pressed

  engine::Ref<engine::BoxCollider> arrowCollider;  // the continue arrow, with its sprite
  engine::Ref<engine::Camera> cam;                 // taps on the arrow are cast through it
  engine::Ref<engine::SpriteRenderer> blob;        // the backdrop, sliced or tiled
  engine::Ref<XmlText> xmlText;                    // on this object
  engine::Ref<engine::Typeset> tmp;                // on this object
  engine::Ref<engine::SpriteRenderer> sR;          // the arrow's sprite
  engine::Vector3 arrowSize;                       // the arrow collider's size as set
  int call = 0;                                    // number of the latest request
  // The player pressed during the current text. Set while no text types, so presses
  // then post nothing.
  bool clicked = true;

  static inline MeshText meshText;
  static inline bool Animating = false;  // a chapter text runs

  // Starts the text sequence for `xmlID` on the scene's instance after `delay` seconds
  // (0: in this frame) and returns at once. `callBack` (may be empty) runs once the text
  // has faded out after the arrow; never for a run that a newer request stops. Nothing
  // happens (but a warning) without an active instance.
  static void ShowText(std::string xmlID, std::function<void()> callBack, float delay);

  engine::Routine ButtonFade(bool fadeIn);
  engine::Routine BlobFade(bool fadeIn);
  engine::Routine TextFadeAnim(std::string xmlID, std::function<void()> callBack, float delay);

  // Replaces the base's: the instance is found again through Inst().
  void Awake() override;
  void Update() override;
  // A run cut off by its object going inactive (or away with the scene) no longer
  // blocks the settings gear.
  void OnDisable() override;

 private:
  // Posts the press sound of the device's sister on this object.
  void PostRelease();
  void Post(const char* eventName);
  // Writes white with this alpha into the four colours of every drawn character up to
  // `last` (all when last is the text's end), and 0 alpha into the rest; then pushes.
  void ColorChars(int last, std::uint8_t alpha);
  void LayOutArrowAndBlob(const engine::Vector3& arrowScale);
  // One frame of the arrow wait: scales the arrow for a pointer over it, pressed or
  // hovering, and tells whether the button went up over it.
  bool ArrowReleased(const engine::Vector3& arrowScale);
  engine::Camera* RayCamera();

  WarnOnce noCameraLogged_;
};

}  // namespace game
