/*
 * Plays a chapter text as a set of coroutines. ShowText starts TextFadeAnim on the scene's
 * instance; that run fills the text, hands it to the shared meshText, reveals letters by rewriting
 * their vertex alpha, then polls ArrowReleased frame by frame and fades out. ButtonFade and
 * BlobFade are started beside it and not awaited. A run takes its number from call and compares it
 * again after its delay and after each typing wait, which is how a later request takes over the
 * shared text. Update influences a run only through clicked.
 */
#include "interface/text_anim/chapter_text_anim.h"

#include "engine/camera/camera.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "framework/core/game_manager.h"
#include "framework/core/horvik_math.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "interface/text/xml_read.h"
#include "interface/text/xml_text.h"

namespace game {

void ChapterTextAnim::ShowText(std::string xmlID, std::function<void()> callBack, float delay) {
  ChapterTextAnim* self = Inst();
  if (!self) {
    Debug::LogWarning("ChapterTextAnim.ShowText('{0}'): no chapter text in the scene", xmlID);
    return;
  }
  // The routine outlives this call, so the id and the callback are moved into its by-value
  // parameters; references would dangle after the first wait.
  self->StartRoutine(self->TextFadeAnim(std::move(xmlID), std::move(callBack), delay));
}

void ChapterTextAnim::Awake() {
  Animating = false;
  xmlText = GetComponent<XmlText>();
  tmp = GetComponent<engine::Typeset>();
  BoxCollider* arrow = arrowCollider.get();
  if (arrow) {
    sR = arrow->GetComponent<SpriteRenderer>();
    // Kept before the collider grows, because the layout needs the size as set and not the tap
    // area.
    arrowSize = arrow->size;
    // A tap area larger than the sprite.
    arrow->size = arrow->size + Vector3(1, 1, 1);
    arrow->gameObject()->SetActive(false);
  }
  if (SpriteRenderer* b = blob.get()) b->SetEnabled(false);
  if (!tmp || !arrow || !blob) {
    Debug::LogWarning("ChapterTextAnim on '{0}': {1} missing", gameObject()->name(),
                      !tmp     ? "its text"
                      : !arrow ? "the arrow collider"
                               : "the blob");
  }
}

void ChapterTextAnim::OnDisable() {
  // Only the object's deactivation stops the runs; a run of a merely disabled component
  // goes on and clears the flag itself.
  if (!gameObject()->activeInHierarchy()) Animating = false;
}

void ChapterTextAnim::Update() {
  // A latch: only the first press during a text posts the sound and quickens the typing.
  // TextFadeAnim opens it again for the next text.
  if (clicked) return;
  if (Input::GetMouseButtonDown(0)) {
    PostRelease();
    clicked = true;
  }
}

void ChapterTextAnim::Post(const char* eventName) {
  AudioManager::Instance()->TriggerEvent(eventName, gameObject());
}

void ChapterTextAnim::PostRelease() {
  Post(SisterSet::Brenna() ? "intr_release_bre" : "intr_release_iso");
}

// Rewrites the whole line on each call rather than one letter: after Setup the live colours are
// still those of the layout, so the first call has to hide everything behind the first letter.
void ChapterTextAnim::ColorChars(int last, std::uint8_t alpha) {
  const engine::Color32 shown(255, 255, 255, alpha);
  const engine::Color32 hidden(255, 255, 255, 0);
  for (int i = 0; i < meshText.charCount; ++i) {
    if (meshText.validChar[i]) meshText.SetCharColor(i, i <= last ? shown : hidden);
  }
  meshText.UpdateColors();
}

void ChapterTextAnim::LayOutArrowAndBlob(const Vector3& m) {
  engine::Typeset* text = tmp.get();
  if (!text) return;
  const Vector3 s = text->bounds().size();
  // Half the arrow's scaled height; Abs keeps it positive for a mirrored scale. With text bounds
  // of 100 x 20, an arrow of 10 x 4 and scale 1, h is 2 and the arrow goes to (45, -13): its right
  // edge meets the text's at 50 and its top lies 1 below the text.
  const float h = arrowSize.y * 0.5f * Mathf::Abs(m.y);
  if (BoxCollider* arrow = arrowCollider.get()) {
    arrow->transform()->SetLocalPosition(
        Vector3(s.x * 0.5f - arrowSize.x * 0.5f * Mathf::Abs(m.x), -s.y * 0.5f - h - 1.0f, 0.0f));
  }
  if (SpriteRenderer* b = blob.get()) {
    b->transform()->SetLocalPosition(Vector3(0.0f, -(h + 0.5f) * 0.5f, 0.0f));
    b->SetSize(engine::Vector2(s.x / 1.65f + 22.0f, s.y / 1.65f + h + 23.0f));
  }
}

Camera* ChapterTextAnim::RayCamera() {
  if (Camera* c = cam.get()) return c;
  noCameraLogged_.Warn("ChapterTextAnim on '{0}': no camera set; the main camera casts",
                       gameObject()->name());
  return Camera::main();
}

bool ChapterTextAnim::ArrowReleased(const Vector3& m) {
  BoxCollider* arrow = arrowCollider.get();
  Camera* c = RayCamera();
  if (!arrow || !c) return false;
  RaycastHit hit;
  const bool over =
      Physics::Raycast(c->ScreenPointToRay(Input::mousePosition()), hit) && hit.collider == arrow;
  // Starts from the resting scale m, not from the current one, so the factors do not pile up over
  // the frames. Handheld platforms get no hover scale, only the pressed one.
  Vector3 scale = m;
  if (over) {
    if (Input::GetMouseButton(0)) {
      scale = m * 0.85f;
    } else if (!GameManager::IsHandheldPlatform()) {
      scale = m * 1.15f;
    }
  }
  arrow->transform()->SetLocalScale(scale);
  return over && Input::GetMouseButtonUp(0);
}

Routine ChapterTextAnim::TextFadeAnim(std::string xmlID, std::function<void()> callBack,
                                      float delay) {
  Animating = true;
  const int run = ++call;
  float t = 0;

  for (float waited = 0; waited < delay;) {
    co_await NextFrame();
    waited += Time::deltaTime();
  }
  // A newer request came during the delay: its text is not ours to touch.
  if (run != call) co_return;

  engine::Typeset* text = tmp.get();
  if (text) {
    // The previous run disabled the text when it finished.
    text->SetEnabled(true);
    if (XmlText* xml = xmlText.get()) {
      xml->ID = xmlID;
      xml->SetText();
    } else {
      text->SetText(XmlRead::GetText(xmlID));
    }
  }
  // Has to follow the text change, since it measures the letters now laid out. With no text it
  // leaves charCount at 0, and the typing loop below is skipped.
  meshText.Setup(text);
  BoxCollider* arrow = arrowCollider.get();
  const Vector3 m = arrow ? arrow->transform()->localScale() : Vector3::one;
  LayOutArrowAndBlob(m);
  StartRoutine(BlobFade(true));
  clicked = false;
  Post("world_text_type_start");

  bool superseded = false;
  for (int s = 0; s < meshText.charCount && !superseded; ++s) {
    if (run != call) {
      superseded = true;
      break;
    }
    if (!meshText.validChar[s]) continue;  // blanks cost no time
    ColorChars(s, 255);
    // The remainder carries over, so the pace does not depend on the frame rate.
    const float wait = clicked ? kFastCharWait : kCharWait;
    // The wait is picked once per letter, so a press counts from the next letter on. A frame of
    // 0.05 s pays for a 0.045 wait and leaves 0.005 in t; at the fast 0.01 the same frame covers
    // about five letters.
    while (t < wait) {
      co_await NextFrame();
      if (run != call) {
        superseded = true;
        break;
      }
      t += Time::deltaTime();
    }
    if (!superseded) t -= wait;
  }
  // Posted before the superseded exit, so a run that ends in mid-text still stops the sound it
  // started.
  Post("world_text_type_stop");
  // The newer run owns the flag (and the text) now.
  if (superseded || run != call) co_return;

  StartRoutine(ButtonFade(true));
  while (!ArrowReleased(m)) co_await NextFrame();

  PostRelease();
  // The release frame can leave the arrow at its hover scale. The next run reads its resting scale
  // from this transform, so it must be put back.
  if (BoxCollider* a = arrowCollider.get()) a->transform()->SetLocalScale(m);
  StartRoutine(ButtonFade(false));
  StartRoutine(BlobFade(false));
  t = 0;
  for (;;) {
    t += 2.0f * Time::deltaTime();
    // Passing charCount as the last index covers every letter. The fade takes half a second: at t
    // 0.5 the alpha is 127. Testing t after the write makes sure the final step is drawn.
    ColorChars(meshText.charCount, static_cast<std::uint8_t>(Mathf::SmoothStep(255, 0, t)));
    if (t >= 1.0f) break;
    co_await NextFrame();
  }

  if (engine::Typeset* done = tmp.get()) {
    done->SetText("");
    done->SetEnabled(false);
  }
  if (run == call) Animating = false;
  // Called last, so a callback that asks for another text finds this one cleared and, if no newer
  // run exists, the flag down.
  if (callBack) callBack();
}

Routine ChapterTextAnim::ButtonFade(bool fadeIn) {
  BoxCollider* arrow = arrowCollider.get();
  if (!arrow) co_return;
  // Held as a Ref because the object may be destroyed between frames; the sprite is fetched anew
  // on each step for the same reason.
  Ref<GameObject> arrowObject = arrow->gameObject();
  arrowObject->SetActive(true);
  for (float t = 0;;) {
    t += 2.0f * Time::deltaTime();
    if (SpriteRenderer* sprite = sR.get()) {
      sprite->color = HorvikMath::A(
          Color::white, fadeIn ? Mathf::SmoothStep(0, 1, t) : Mathf::SmoothStep(1, 0, t));
    }
    if (t >= 1.0f) break;
    co_await NextFrame();
  }
  if (!fadeIn) {
    if (GameObject* go = arrowObject.get()) go->SetActive(false);
  }
}

// Works like ButtonFade, but switches only the renderer on and off and leaves the object's active
// state alone.
Routine ChapterTextAnim::BlobFade(bool fadeIn) {
  Ref<SpriteRenderer> backdrop = blob;
  if (!backdrop) co_return;
  backdrop->SetEnabled(true);
  for (float t = 0;;) {
    t += 2.0f * Time::deltaTime();
    if (SpriteRenderer* b = backdrop.get()) {
      b->color = HorvikMath::A(Color::white,
                               fadeIn ? Mathf::SmoothStep(0, 1, t) : Mathf::SmoothStep(1, 0, t));
    }
    if (t >= 1.0f) break;
    co_await NextFrame();
  }
  if (SpriteRenderer* b = backdrop.get(); b && !fadeIn) b->SetEnabled(false);
}

}  // namespace game
