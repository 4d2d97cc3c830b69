#pragma once

#include <string>
#include <string_view>

namespace engine {

// File-path helpers on plain UTF-8 strings with '/' separators.
class Path {
 public:
  // b alone when it is absolute; otherwise a and b joined by exactly one separator.
  static std::string Combine(std::string_view a, std::string_view b);
  static std::string GetFileName(std::string_view path);
  static std::string GetFileNameWithoutExtension(std::string_view path);
  // With the dot (".hvk"); empty when there is none.
  static std::string GetExtension(std::string_view path);
  // Empty for a bare file name.
  static std::string GetDirectoryName(std::string_view path);
  static bool IsAbsolute(std::string_view path) { return !path.empty() && path.front() == '/'; }
  // A relative path of plain names only: no "..", ".", empty parts, backslashes or
  // control characters. Names that come from content must pass this before they
  // become part of a path, so they can't reach outside their folder.
  static bool IsSafeRelative(std::string_view path);
};

// Folder queries; failures are results, never exceptions.
class Directory {
 public:
  static bool Exists(std::string_view path);
  // Creates the folder and its parents; true when it exists afterwards.
  static bool Create(std::string_view path);
};

}  // namespace engine
