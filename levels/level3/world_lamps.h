#pragma once

#include "engine/core/component.h"

namespace game {

// The 24 level-3 world lamps.
class WorldLamps : public engine::Component {
 public:
  // Keys "On01" to "On24".
  static inline bool On01 = false;
  static inline bool On02 = false;
  static inline bool On03 = false;
  static inline bool On04 = false;
  static inline bool On05 = false;
  static inline bool On06 = false;
  static inline bool On07 = false;
  static inline bool On08 = false;
  static inline bool On09 = false;
  static inline bool On10 = false;
  static inline bool On11 = false;
  static inline bool On12 = false;
  static inline bool On13 = false;
  static inline bool On14 = false;
  static inline bool On15 = false;
  static inline bool On16 = false;
  static inline bool On17 = false;
  static inline bool On18 = false;
  static inline bool On19 = false;
  static inline bool On20 = false;
  static inline bool On21 = false;
  static inline bool On22 = false;
  static inline bool On23 = false;
  static inline bool On24 = false;
};

}  // namespace game
