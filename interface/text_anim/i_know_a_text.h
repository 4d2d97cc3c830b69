#pragma once

namespace game {

class MeshText;

// A text whose letters another animation may take away, one after the other from the
// start (the flight of found letters takes them to their places).
class IKnowAText {
 public:
  virtual ~IKnowAText() = default;

  // The text's geometry, already set up.
  virtual MeshText* meshText() = 0;
  // Characters from the start that another animation has taken over; the text's own
  // animation leaves them alone from then on.
  virtual void SetBlockedChars(int count) = 0;
};

}  // namespace game
