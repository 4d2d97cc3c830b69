/*
 * Holds colour constants as compile-time values in nested structs, so a shade is named through its
 * group, as in COLOR::red::hot, and a name such as dark can recur in several groups. Nothing here
 * changes at run time. COLORDisplay repeats the entries in its own list by hand, so a colour
 * added, renamed or removed here needs the same change there, along with kCount.
 */
#pragma once

#include "engine/math/color.h"

namespace game {

// The developers' named palette: opaque colours in nine groups, for picking by eye (see
// ShowCOLORs). No game code colours anything with it.
struct COLOR {
  // Channels run from 0 to 1; three arguments leave alpha at its default.
  static constexpr engine::Color white{1, 1, 1};
  static constexpr engine::Color black{0, 0, 0};
  // The colour with its alpha replaced.
  static constexpr engine::Color A(const engine::Color& color, float alpha) {
    // WithAlpha gives back a new value and the constant stays as it was; A(COLOR::red::hot, 0.5f)
    // is the same red at half opacity.
    return color.WithAlpha(alpha);
  }

  struct grey {
    // Equal channels keep the greys free of any tint.
    static constexpr engine::Color light{0.779f, 0.779f, 0.779f};
    static constexpr engine::Color mid{0.485f, 0.485f, 0.485f};
    static constexpr engine::Color dark{0.213f, 0.213f, 0.213f};
  };
  struct red {
    // Scaled to 255 this is about 255, 99, 71.
    static constexpr engine::Color tomato{1, 0.388f, 0.278f};
    static constexpr engine::Color firebrick{0.698f, 0.133f, 0.133f};
    static constexpr engine::Color hot{0.933f, 0, 0};
    static constexpr engine::Color blood{0.545f, 0, 0};
  };
  struct purple {
    static constexpr engine::Color maroon{0.933f, 0.188f, 0.655f};
    static constexpr engine::Color magenta{0.933f, 0, 0.933f};
    static constexpr engine::Color orchid{0.737f, 0.255f, 0.98f};
    static constexpr engine::Color deep{0.737f, 0.255f, 0.98f};  // as orchid
    static constexpr engine::Color violet{0.627f, 0.125f, 0.941f};
  };
  struct blue {
    static constexpr engine::Color deepsky{0, 0.698f, 0.933f};
    static constexpr engine::Color royal{0.227f, 0.373f, 0.804f};
    static constexpr engine::Color cadet{0.596f, 0.961f, 1};
    static constexpr engine::Color cornflower{0.596f, 0.961f, 1};  // as cadet
    static constexpr engine::Color navy{0, 0, 0.502f};
  };
  struct turquois {
    static constexpr engine::Color bright{0, 0.961f, 1};
    static constexpr engine::Color seagreen{0.306f, 0.933f, 0.58f};
    static constexpr engine::Color aquamarine{0.463f, 0.933f, 0.776f};
    static constexpr engine::Color dark{0, 0.773f, 0.804f};
  };
  struct green {
    static constexpr engine::Color lime{0.196f, 0.804f, 0.196f};
    static constexpr engine::Color spring{0, 1, 0.498f};
    static constexpr engine::Color forest{0.133f, 0.545f, 0.133f};
  };
  struct yellow {
    static constexpr engine::Color fresh{0.933f, 0.933f, 0};
    static constexpr engine::Color golden{1, 0.757f, 0.145f};
    static constexpr engine::Color greenish{0.804f, 0.804f, 0};
    static constexpr engine::Color desert{1, 0.757f, 0.145f};  // as golden
    static constexpr engine::Color pale{0.933f, 0.867f, 0.51f};
  };
  struct orange {
    static constexpr engine::Color sienna{1, 0.51f, 0.278f};
    // Red stays full; green drops from sienna's 0.51 to 0.449 and blue to 0, which deepens it.
    static constexpr engine::Color dark{1, 0.449f, 0};
    static constexpr engine::Color redish{0.933f, 0.251f, 0};
    static constexpr engine::Color coral{1, 0.498f, 0.314f};
  };
  struct brown {
    static constexpr engine::Color navajo{0.545f, 0.475f, 0.369f};
    static constexpr engine::Color saddle{0.545f, 0.275f, 0.082f};
    // The darkest brown: its strongest channel is 0.309, against 0.545 in the other two.
    static constexpr engine::Color chocolate{0.309f, 0.181f, 0.12f};
  };
};

}  // namespace game
