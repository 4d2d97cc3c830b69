/*
 * Turns the palette's constants into one ordered table of names and colours that a display can
 * walk by index. The table is a compile-time constant with static storage, so callers get a
 * reference to the same array each time and can keep it.
 */
#include "devtools/display_color.h"

#include "devtools/color.h"

namespace game::DisplayCOLOR {

const std::array<ColorAndName, COLORDisplay::kCount>& COLORDisplay::GetAllColors() {
  // The length is checked both ways at compile time: an entry beyond kCount does not fit, and a
  // missing one fails because ColorAndName has no default constructor. Two entries may have equal
  // colours, as purple.deep and purple.orchid do, so look entries up by name and not by colour.
  static constexpr std::array<ColorAndName, kCount> all{{
      {"white", COLOR::white},
      {"grey.light", COLOR::grey::light},
      {"grey.mid", COLOR::grey::mid},
      {"grey.dark", COLOR::grey::dark},
      {"black", COLOR::black},
      {"red.blood", COLOR::red::blood},
      {"red.firebrick", COLOR::red::firebrick},
      {"red.hot", COLOR::red::hot},
      {"red.tomato", COLOR::red::tomato},
      {"purple.deep", COLOR::purple::deep},
      {"purple.magenta", COLOR::purple::magenta},
      {"purple.maroon", COLOR::purple::maroon},
      {"purple.orchid", COLOR::purple::orchid},
      {"purple.violet", COLOR::purple::violet},
      {"blue.cadet", COLOR::blue::cadet},
      {"blue.cornflower", COLOR::blue::cornflower},
      {"blue.deepsky", COLOR::blue::deepsky},
      {"blue.navy", COLOR::blue::navy},
      {"blue.royal", COLOR::blue::royal},
      {"turquois.bright", COLOR::turquois::bright},
      {"turquois.seagreen", COLOR::turquois::seagreen},
      {"turquois.aquamarine", COLOR::turquois::aquamarine},
      {"turquois.dark", COLOR::turquois::dark},
      {"green.forest", COLOR::green::forest},
      {"green.lime", COLOR::green::lime},
      {"green.spring", COLOR::green::spring},
      {"yellow.fresh", COLOR::yellow::fresh},
      {"yellow.golden", COLOR::yellow::golden},
      {"yellow.greenish", COLOR::yellow::greenish},
      {"yellow.desert", COLOR::yellow::desert},
      {"yellow.pale", COLOR::yellow::pale},
      {"orange.sienna", COLOR::orange::sienna},
      {"orange.dark", COLOR::orange::dark},
      {"orange.redish", COLOR::orange::redish},
      {"orange.coral", COLOR::orange::coral},
      {"brown.navajo", COLOR::brown::navajo},
      {"brown.saddle", COLOR::brown::saddle},
      {"brown.chocolate", COLOR::brown::chocolate},
  }};
  return all;
}

}  // namespace game::DisplayCOLOR
