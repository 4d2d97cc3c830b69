#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class TypesetBase;
}

namespace game {

// One display slot of the phone: shows one dialled symbol.
class PhoneSlot : public engine::Component {
 public:
  engine::Ref<engine::TypesetBase> text;
  engine::Vector3 defaultPos;  // the slot's local position, taken at its first use

  void SetSymbol(char symbol);
  void Clear();
};

}  // namespace game
