#pragma once

#include "engine/core/component.h"

namespace game {

// The second sister's bird cage: it starts squeaking the first time it runs in a scene;
// leaving the house stops it, and later entries do not start it again.
class CageCreak : public engine::Component {
 public:
  void Stop();

  void Start() override;
};

}  // namespace game
