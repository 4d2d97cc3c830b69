/*
 * Builds the two ends of the basement's text puzzle: a counter with three hidden glows, and the
 * wall where the solved lines gather. The counter takes no puzzle pieces, so it can be made early
 * and its pointer given to their triggers. The solved texts need the finished rope, puddle and
 * lizard hunt, so they come last.
 */
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "engine/ui/rect_transform.h"
#include "interface/text/xml_text.h"
#include "levels/level2/basement_text_manager.h"
#include "levels/level2/house_rope.h"
#include "levels/level2/hunt_the_lizzard.h"
#include "levels/level2/puddle_text.h"
#include "levels/level2/solved_texts.h"
#include "scenes/level2/found_texts_piece.h"
#include "scenes/level2/named_sprite.h"

namespace game {

using namespace engine;

namespace {

// For example, "Wine" with brenna true gives "Level2_Basement_Wine_Brenna", the same id the
// barrel's text uses.
std::string TextId(const char* what, bool brenna) {
  return std::string("Level2_Basement_") + what + (brenna ? "_Brenna" : "_Isolde");
}

// On the wall below the bells, one line each: the wine's, the rope's, the footprints'.
constexpr float kGoalX = -0.4f;
constexpr float kGoalTop = 1.1f;

}  // namespace

BasementTextManager* BuildTextCounter(SceneBuilder& b, GameObject* parent,
                                      const FoundTextsSettings& s) {
  SceneNode node = b.Object("TextCounter", parent).At({kGoalX, kGoalTop, s.wallZ});
  // Each glow starts inactive, and its name also picks its sprite, as in "basement_RopeGlow".
  auto glow = [&](const char* name, Vector3 at) {
    SceneNode g = b.Object(name, parent).At(at).Inactive();
    g.Add<SpriteRenderer>(
        [&](SpriteRenderer& r) { r.sprite = NamedSprite(std::string("basement_") + name); });
    return g.get();
  };
  GameObject* rope = glow("RopeGlow", {2.6f, s.floorY + 0.3f, s.wallZ - 0.2f});
  // The wine glow shares the puddle's x, -2.1, and the track glow below shares the cage's x and y,
  // so they must be moved along with those pieces.
  GameObject* wine = glow("WineGlow", {-2.1f, s.floorY + 0.1f, s.wallZ - 0.2f});
  GameObject* track = glow("TrackGlow", {-1.7f, -2.0f, s.wallZ - 0.4f});
  return node.Add<BasementTextManager>([&](BasementTextManager& m) {
    // The counter's order is rope, wine, track, which differs from the wine, rope, track order of
    // the goal lines.
    m.text1Glow = rope;
    m.text2Glow = wine;
    m.text3Glow = track;
  });
}

void BuildSolvedTextsPiece(SceneBuilder& b, GameObject* parent, const FoundTextsSettings& s,
                           HouseRope* rope, PuddleText* wine, HuntTheLizzard* hunt) {
  SceneNode node = b.Object("SolvedTexts", parent).At({kGoalX, kGoalTop, s.wallZ});
  // Centred on the middle line and 0.05 farther back than the texts, so it lies behind them.
  SceneNode blob = node.Child("SolvedBlob").At({0, -0.4f, 0.05f});
  blob.Add<SpriteRenderer>(
      [](SpriteRenderer& r) { r.sprite = NamedSprite("basement_solved_blob"); });
  // This order sets both the line on the wall and the index in textMeshes: the goals lie at 0,
  // -0.4 and -0.8 below the node, which is y 1.1, 0.7 and 0.3 under the parent.
  const char* kinds[] = {"Wine", "Rope", "Track"};
  auto* flight = node.Add<SolvedTexts>([&](SolvedTexts& f) {
    f.blob = blob.get();
    f.tintColor = Color(0.55f, 0.2f, 0.25f, 1);
    f.rope = rope;
    f.puddle = wine;
    f.lizzard = hunt;
  });
  for (int i = 0; i < 3; ++i) {
    // Each goal reads its source's own text: the same letters in every language.
    SceneNode goal =
        node.Child(std::string(kinds[i]) + "Goal").At({0, -0.4f * static_cast<float>(i), 0});
    auto* t = goal.Add<Typeset>([](Typeset& ts) {
      ts.SetFontSize(1.8f);
      ts.SetAlignment(TextAlignment::Center);
      ts.rectTransform()->SetSizeDelta({3.2f, 0.35f});
    });
    goal.Add<XmlText>([&](XmlText& x) { x.ID = TextId(kinds[i], s.brenna); });
    flight->textMeshes[static_cast<std::size_t>(i)] = t;
  }
}

}  // namespace game
