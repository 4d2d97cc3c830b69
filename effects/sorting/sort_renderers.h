#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Gives sprites placed in 3D around the viewer their draw order from their horizontal
// distance to a centre: the nearer, the higher, over the whole order range -32768..32767.
//
// The distances come from the first scene that asks for an order and are kept for the
// rest of the run, so every later scene sorts on the same scale.
class SortRenderers : public HorvikSingleton<SortRenderers> {
 public:
  static constexpr int kLowestOrder = -32768;
  static constexpr int kHighestOrder = 32767;

  engine::Ref<engine::Transform> zero;  // the centre (only x and z count); empty: origin
  engine::Ref<engine::Transform> min;   // as near as this gets the highest order
  engine::Ref<engine::Transform> max;   // as far as this gets the lowest order
  float sortExp = 1;                    // > 1 spends more of the range on far sprites
  bool sortOnEnable = false;            // sort the parent's hierarchy when created

  // The kept set-up; written once per run by the first scene that has both markers.
  static inline bool setup = false;
  static inline engine::Vector3 ZeroPos{};
  static inline float SortExp = 1;
  static inline float minDistance = 0;
  static inline float maxDistance = 0;

  // The order for a world position. 0 while no scene has set the distances up (no
  // SortRenderers, or one without its markers).
  static int GetSortOrder(const engine::Vector3& pos);
  // Sets the object's sprite renderer to the order of the object's position.
  static void SortThis(engine::GameObject* go);
  // 50 without a room manager or in the night clock shop (its sprites sit in front of
  // the shop's own); else 0.
  static int RoomOffset();
  // Forgets the kept distances, so the next scene sets them up again. For tests.
  static void ResetDistances();

  // Replaces the base's creation step: the cached instance is filled by the first Inst().
  void Awake() override;

  // Sets every sprite renderer, SpriteSortHelp and MeshSortHelp under the parent
  // object, inactive ones included (rooms shown later keep their order).
  void CalculateSortingOrder();

 private:
  static void DistanceCalc(SortRenderers* source);
  WarnOnce warnedMarkers_;
};

}  // namespace game
