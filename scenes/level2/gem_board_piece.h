#pragma once

#include "engine/math/vector3.h"
#include "scenes/support/scene_builder.h"

namespace game {

class GemMaster;

// The clock machine's gem board ("GemBoard"): six slots in two rows of three joined by
// grooves, the four corners of the kinds ruby, onyx (top), quartz, tiger's eye
// (bottom), the middles of none; the four gems ("GemRuby", "GemOnyx", "GemQuartz",
// "GemTiger") start out of place, six moves from solved.
struct GemBoard {
  GemMaster* master = nullptr;
  engine::GameObject* root = nullptr;
};

GemBoard BuildGemBoardPiece(SceneBuilder& b, engine::GameObject* parent,
                            const engine::Vector3& localPosition);

// Slot names, rows then columns: "SlotTL" ... "SlotBR".
inline constexpr const char* kGemSlots[6] = {"SlotTL", "SlotTM", "SlotTR",
                                             "SlotBL", "SlotBM", "SlotBR"};
inline constexpr float kGemSlotStep = 0.7f;  // units between neighbouring slots

}  // namespace game
