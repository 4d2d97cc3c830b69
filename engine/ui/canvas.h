#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI hierarchy, or a nested canvas that may sort on its own.
//
// A root canvas in ScreenSpaceOverlay covers the screen in pixels: its RectTransform is
// kept at the screen's size / scaleFactor with its centre on the screen's centre and
// scale scaleFactor, so world units are screen pixels. In ScreenSpaceCamera with a
// camera it is kept planeDistance in front of that camera, filling its view (without a
// camera it behaves as an overlay). WorldSpace canvases stay where the scene puts them.
// The root rect is refreshed when the canvas is enabled, in the render phase and before
// each UI ray cast.
class Canvas : public Component {
 public:
  Canvas() = default;
  Canvas(const Canvas& other) = default;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;  // world units in front of worldCamera
  // A nested canvas sorts with its own sortingOrder only when this is set.
  bool overrideSorting = false;
  float referencePixelsPerUnit = 100.0f;

  // Full int16 range; other values are clamped.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  // Kept above 0; a non-positive or non-finite factor logs and is refused.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);

  bool isRootCanvas() const;
  // The topmost enabled canvas above (or this one).
  Canvas* rootCanvas() const;
  // The order this canvas draws with: its own when root or overriding, else its parent's.
  int renderOrder() const;
  // The camera UI events are cast through: none for overlays, worldCamera in camera mode,
  // worldCamera or else the main camera in world space.
  Camera* eventCamera() const;
  bool isOverlay() const;

  // Puts a root canvas's rect onto the screen (or in front of its camera) now.
  void UpdateRootRect();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::int16_t sortingOrder_ = 0;
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
