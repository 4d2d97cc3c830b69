/*
 * Builds rich-text strings for the log by putting tags around a message. The named colours all go
 * through Color, which adds bold as well, and Color and B both end in Wrap, where the text is
 * joined. The message is copied unchanged, so a placeholder such as {0} survives and the result
 * can still serve as a format string.
 */
#pragma once

#include <string>
#include <string_view>

namespace game {

// Wraps developer log messages in bold and colour rich-text tags.
class StringPimp {
 public:
  static std::string B(std::string_view s) { return Wrap("<b>", s, "</b>"); }
  static std::string B_Purple(std::string_view s) { return Color("purple", s); }
  static std::string B_Red(std::string_view s) { return Color("red", s); }
  static std::string B_Orange(std::string_view s) { return Color("orange", s); }
  static std::string B_Yellow(std::string_view s) { return Color("yellow", s); }
  static std::string B_Lime(std::string_view s) { return Color("lime", s); }
  static std::string B_Green(std::string_view s) { return Color("green", s); }
  static std::string B_Teal(std::string_view s) { return Color("teal", s); }
  static std::string B_LightBlue(std::string_view s) { return Color("aqua", s); }
  static std::string B_Blue(std::string_view s) { return Color("blue", s); }
  static std::string B_Pink(std::string_view s) { return Color("magenta", s); }
  static std::string B_Salmon(std::string_view s) { return Color("#ff726b", s); }
  // hex comes without the leading #, as in ff726b; it is not checked.
  static std::string B_Hex(std::string_view s, std::string_view hex) {
    return Color("#" + std::string(hex), s);
  }
  // One of the colours, drawn from the engine's generator (never yellow or salmon).
  static std::string B_Random(std::string_view s);

 private:
  // Reserving the summed length first lets the parts be appended without regrowing. The result
  // owns its characters, so the views need to live only for the call.
  static std::string Wrap(std::string_view open, std::string_view s, std::string_view close) {
    std::string out;
    out.reserve(open.size() + s.size() + close.size());
    out.append(open).append(s).append(close);
    return out;
  }
  static std::string Color(std::string_view color, std::string_view s) {
    return Wrap("<b><color=" + std::string(color) + ">", s, "</color></b>");
  }
};

}  // namespace game
