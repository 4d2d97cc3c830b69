/*
 * Floats the dialled names out and bends them into a column. Setup must come first: it builds a
 * FloatyText for each usable key and maps the symbol to it, and Show ignores symbols without one.
 * Show appends to the sequence and starts routines that only change numbers such as phoneAnim,
 * myVis and jumbleness. Update then walks the sequence from top to bottom, and SetYPos turns those
 * numbers into letter quads and backdrop placement. Clear hides the names and resets the shared
 * numbers for the next entry.
 */
#include "levels/level3/phone_texts.h"

#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset_base.h"
#include "interface/text/language_set.h"
#include "interface/text/xml_read.h"

namespace game {

using namespace engine;

namespace {

const std::map<char, std::string_view>& XmlChar() {
  static const std::map<char, std::string_view> table{
      {'0', "Level3_Clockshop_Phone_0"},    {'1', "Level3_Clockshop_Phone_1"},
      {'2', "Level3_Clockshop_Phone_2"},    {'3', "Level3_Clockshop_Phone_3"},
      {'4', "Level3_Clockshop_Phone_4"},    {'5', "Level3_Clockshop_Phone_5"},
      {'6', "Level3_Clockshop_Phone_6"},    {'7', "Level3_Clockshop_Phone_7"},
      {'8', "Level3_Clockshop_Phone_8"},    {'9', "Level3_Clockshop_Phone_9"},
      {'*', "Level3_Clockshop_Phone_Star"}, {'#', "Level3_Clockshop_Phone_Hash"},
      {'+', "Level3_Clockshop_Phone_Plus"}, {'~', "Level3_Clockshop_Phone_Wiggly"}};
  return table;
}

float Now() { return Time::realtimeSinceStartup(); }

// Taking off a half centres noise between 0 and 1 on zero, so names waver around their place
// instead of drifting. The added constants put x and y on separate tracks.
Vector3 Noise(float x, float a1, float a2, float b1, float b2) {
  return Vector3(Mathf::PerlinNoise(x + a1, x + a2), Mathf::PerlinNoise(x + b1, x + b2), 0) -
         Vector3(0.5f, 0.5f, 0);
}

}  // namespace

std::string_view PhoneTexts::TextIdOf(char symbol) {
  const auto& table = XmlChar();
  const auto it = table.find(symbol);
  return it == table.end() ? std::string_view() : it->second;
}

// ---- one name ---------------------------------------------------------------------------

PhoneTexts::FloatyText::FloatyText(TypesetBase* text, SpriteRenderer* blob_, const Vector3& pivot_,
                                   const Vector3& pointer_, const Vector3& source,
                                   const Vector3& rotator_, float diameter_, PhoneTexts* run_)
    : run(run_), blob(blob_), pivot(pivot_), pointer(pointer_), diameter(diameter_) {
  meshText.Setup(text);
  Transform* t = text->transform();
  textTrans = t;
  if (blob_) blobTrans = blob_->transform();
  const Bounds b = text->bounds();
  // SetYPos steps down by this height, so the extra 1.6 becomes the gap between neighbouring
  // names.
  height = b.size().y + 1.6f;
  center = b.center;
  // Source and rotator are kept in the text's local space, because the letter quads are written
  // there.
  sourceDir = t->InverseTransformDirection(source - rotator_);
  if (blob_) blob_->SetSize({b.size().x + 16, b.size().y + 12});
  rotator = t->InverseTransformPoint(rotator_);
  pointerRot = Quaternion::FromToRotation(Vector3::right, pointer);
  SetActive(false, true);
}

// A name without a backdrop counts as shown when its text is active. The routines below use this
// to stop once the name is hidden.
bool PhoneTexts::FloatyText::Shown() const {
  const Transform* t = textTrans.get();
  const Transform* b = blobTrans.get();
  return t && t->gameObject()->activeSelf() && (!b || b->gameObject()->activeSelf());
}

// The objects are switched on before the routines start, since each routine ends when Shown is
// false. They run on the owning PhoneTexts. When hiding, animate makes no difference.
void PhoneTexts::FloatyText::SetActive(bool active, bool animate) {
  if (Transform* b = blobTrans.get()) b->gameObject()->SetActive(active);
  if (Transform* t = textTrans.get()) t->gameObject()->SetActive(active);
  if (active && animate) {
    if (PhoneTexts* r = run.get()) {
      r->StartRoutine(BlobFade());
      r->StartRoutine(ComingOut());
      r->StartRoutine(JumbleYourself());
    }
  } else if (active) {
    phoneAnim = 1;
    myVis = 1;
    if (SpriteRenderer* s = blob.get()) s->color = Color(1, 1, 1, kBlobAlpha);
    extraJumble = 0;
  }
  startTime = Now();
}

float PhoneTexts::FloatyText::SetYPos(float yPos, float totalHeight, float animAngle,
                                      float jumblyness, float vis) {
  const float h = height;
  const float H = totalHeight;
  // The name's middle as a share of the column, 0 at the top and 1 at the bottom. With H 10, h 4
  // and yPos 5 the middle is at 3, which gives 0.2.
  const float l = Mathf::InverseLerp(H * 0.5f, -H * 0.5f, yPos - h * 0.5f);
  // The column spans H / diameter of a full turn, diameter being the circumference. With H 10 and
  // 40 around, that is 90 degrees; at the rest angle of 45 a share of 0.2 gives 45 - 18 = 27
  // degrees.
  const Quaternion q =
      Quaternion::AngleAxis(animAngle + l * (-360 * H / diameter), Vector3::forward);
  const Quaternion Q = pointerRot * q;
  const Vector3 P = pivot + q * pointer;
  Transform* local = textTrans.get();
  // The step down is returned even without a text, so the names below keep their places.
  if (!local) return yPos - h;
  const Vector3 L = local->InverseTransformPoint(P);
  const float now = Now();
  const float s = 0.35f * (now - startTime);
  const Vector3 D = Noise(s, 235.21f, 387, 835.21f, 158.2f) * (phoneAnim * 0.25f);

  if (SpriteRenderer* sr = blob.get()) {
    sr->transform()->SetPosition(P + q * center + D);
    sr->transform()->SetRotation(Q);
    sr->color = Color(1, 1, 1, myVis * vis * kBlobAlpha);
  }
  const auto alpha = static_cast<std::uint8_t>(Mathf::Clamp01(vis) * 255);
  const Color32 letter(255, 255, 255, alpha);
  const int n = meshText.charCount;
  for (int i = 0; i < n; ++i) {
    if (!meshText.validChar[static_cast<std::size_t>(i)]) continue;
    const Vector3* rest = meshText.RestQuad(i);
    Vector3* live = meshText.LiveQuad(i);
    if (!rest || !live) continue;
    const Vector3 m = (rest[0] + rest[2]) * 0.5f;
    // Later letters leave first. With four letters the first one travels while phoneAnim goes from
    // 0.15 to 0.9 and the last from 0 to 0.75, so all have arrived before it reaches 1.
    const float k = static_cast<float>(n - i - 1) / static_cast<float>(n + 1) * 0.25f;
    const float u = Mathf::InverseLerp(k, k + 0.75f, phoneAnim);
    // The starting point itself swings up to 150 degrees around the rotator while the letter moves
    // away from it, which bends the path into an arc.
    const Vector3 S = rotator + Quaternion::AngleAxis(u * 150, Vector3::forward) * sourceDir;
    const Vector3 E = Vector3::Lerp(S, L + q * m, u);
    // The index term sets the letters far apart in the noise, so neighbours do not shake in step.
    const float r = 0.85f * (now - startTime) + 69.513f * static_cast<float>(i);
    const Vector3 J =
        Noise(r, 35.21f, 587, 635.21f, 958) * ((extraJumble * 18 + jumblyness + 0.2f) * 0.15f);
    // Each corner is turned around the letter's own middle, so the letter keeps its shape wherever
    // E puts it.
    for (int v = 0; v < 4; ++v) live[v] = E + q * (rest[v] - m) + J + D;
    meshText.SetCharColor(i, letter);
  }
  meshText.UpdateGeometry();
  meshText.UpdateColors();
  return yPos - h;
}

Routine PhoneTexts::FloatyText::ComingOut() {
  phoneAnim = 0;
  for (float t = 0; t < 1;) {
    if (!Shown()) co_return;
    t += 0.75f * Time::deltaTime();
    phoneAnim = Mathf::SmoothStep(0, 1, t);
    co_await NextFrame();
  }
}

Routine PhoneTexts::FloatyText::BlobFade() {
  myVis = 0;
  for (float t = 0; t < 3;) {
    if (!Shown()) co_return;
    t += 2.5f * Time::deltaTime();
    // The backdrop stays hidden until t passes 2, about 0.8 seconds in, then fades in over 0.4
    // seconds, when the letters are already on their way.
    myVis = Mathf::SmoothStep(0, 1, t - 2);
    co_await NextFrame();
  }
}

Routine PhoneTexts::FloatyText::JumbleYourself() {
  extraJumble = 0;
  for (float t = 0; t < 2;) {
    if (!Shown()) co_return;
    t += 1.45f * Time::deltaTime();
    // PingPong takes t from 0 up to 1 and back to 0, so the extra shaking swells and dies away
    // within one loop.
    extraJumble = Mathf::SmoothStep(0, 1, Mathf::PingPong(t, 1));
    co_await NextFrame();
  }
}

// ---- the column -------------------------------------------------------------------------

void PhoneTexts::Setup(std::string_view buttonSymbols) {
  floatyTexts.clear();
  symbolMap.clear();
  sequence.reserve(buttonSymbols.size() * 2 + 8);
  const bool special = LanguageSet::IsSpecialFontLanguage(LanguageSet::GetLanguage());
  if (special) {
    for (const auto& r : texts) {
      if (TypesetBase* t = r.get()) t->SetFont(LanguageSet::GetSpecialFont(t->font(), false));
    }
  }
  const Transform* g = group.get();
  const Transform* pv = pivot.get();
  const Vector3 centre = pv ? pv->position() : transform()->position();
  const Vector3 p = (g ? g->position() : centre) - centre;
  diameter = 2 * p.magnitude() * Mathf::PI;
  // Without a group the radius is zero; 1 keeps the later divisions by the circumference valid.
  if (diameter <= 0) diameter = 1;
  const Vector3 from = source ? source->position() : centre;
  const Vector3 around = rotator ? rotator->position() : centre;
  for (std::size_t i = 0; i < buttonSymbols.size(); ++i) {
    const char symbol = buttonSymbols[i];
    const std::string_view id = TextIdOf(symbol);
    if (id.empty() || symbolMap.count(symbol)) {
      Debug::LogWarning("PhoneTexts '{0}': key {1} '{2}' {3}; it floats no name",
                        gameObject()->name(), i + 1, std::string_view(&symbol, 1),
                        id.empty() ? "is none of the phone's symbols" : "repeats an earlier key");
      continue;
    }
    // Texts and blobs go by key position, even after a skipped key, while symbolMap holds the
    // place in floatyTexts. If the second of three keys is skipped, the third uses texts[2] but is
    // stored as 1.
    TypesetBase* text = i < texts.size() ? texts[i].get() : nullptr;
    if (!text) {
      Debug::LogWarning("PhoneTexts '{0}': no text for key {1}", gameObject()->name(), i + 1);
      continue;
    }
    SpriteRenderer* blob = i < blobs.size() ? blobs[i].get() : nullptr;
    // The text must be set before the name is built, because the constructor measures its bounds.
    text->SetText(XmlRead::GetText(id));
    symbolMap[symbol] = static_cast<int>(floatyTexts.size());
    floatyTexts.push_back(
        std::make_shared<FloatyText>(text, blob, centre, p, from, around, diameter, this));
  }
  Clear();
}

PhoneTexts::FloatyText* PhoneTexts::Of(char symbol) const {
  const auto it = symbolMap.find(symbol);
  return it == symbolMap.end() ? nullptr : floatyTexts[static_cast<std::size_t>(it->second)].get();
}

void PhoneTexts::Show(char symbol, bool animate) {
  FloatyText* f = Of(symbol);
  if (!f) return;
  sequence += symbol;
  f->SetActive(true, animate);
  if (animate) StartRoutine(JumbleAnim());
}

void PhoneTexts::Clear() {
  sequence.clear();
  for (const auto& f : floatyTexts) f->SetActive(false, true);
  animAngle = 0;
  jumbleness = 0;
  vanish = 0;
  vis = 1;
}

void PhoneTexts::AlreadySolved(std::string_view code) {
  for (char c : code) Show(c, false);
  // Set after the last Show, when the column has its full height; otherwise Update would visibly
  // turn it into place.
  animAngle = RestAngle();
}

float PhoneTexts::ColumnHeight() const {
  float h = 0;
  for (char c : sequence) {
    if (const FloatyText* f = Of(c)) h += f->height;
  }
  return h;
}

void PhoneTexts::Update() {
  const float H = ColumnHeight();
  // Eases towards the same value as RestAngle, so the column turns to centre itself again whenever
  // a name is added.
  animAngle = Mathf::Lerp(animAngle, H / diameter * 360 * 0.5f, 3 * Time::deltaTime());
  float y = H * 0.5f;
  for (char c : sequence) {
    if (FloatyText* f = Of(c))
      y = f->SetYPos(y, H, animAngle + extraAngle, jumbleness + vanish, vis);
  }
}

Routine PhoneTexts::JumbleAnim() {
  // The newest call wins: an older run sees the changed number and ends. The new one starts from
  // the current jumbleness, so quick presses cause no jump.
  jumbleCall += 1;
  const int call = jumbleCall;
  const float start = jumbleness;
  for (float t = 0; t < 1;) {
    if (jumbleCall != call) co_return;
    t += 0.8f * Time::deltaTime();
    jumbleness = Mathf::SmoothStep(start, 1, t);
    co_await NextFrame();
  }
  for (float t = 0; t < 1;) {
    if (jumbleCall != call) co_return;
    t += 0.6f * Time::deltaTime();
    jumbleness = Mathf::SmoothStep(1, 0, t);
    co_await NextFrame();
  }
}

// Fades the names and shakes them apart in a third of a second. vis stays at 0 and vanish at 14
// afterwards, until Clear restores them.
Routine PhoneTexts::VanishAnim() {
  for (float t = 0; t < 1;) {
    t += 3 * Time::deltaTime();
    const float a = Mathf::SmoothStep(0, 1, t);
    vis = 1 - a;
    vanish = 14 * a;
    co_await NextFrame();
  }
}

}  // namespace game
