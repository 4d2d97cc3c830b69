/*
 * Cuts and joins path strings by searching for '/' alone; only the two Directory calls touch the
 * disk. The extension helpers reduce a path to its last part first, so a dot in a folder name is
 * not taken for an extension. IsSafeRelative only tests a name and never repairs it.
 */
#include "engine/platform/path.h"

#include <filesystem>
#include <system_error>

namespace engine {

std::string Path::Combine(std::string_view a, std::string_view b) {
  if (b.empty()) return std::string(a);
  if (a.empty() || IsAbsolute(b)) return std::string(b);
  std::string out(a);
  if (out.back() != '/') out += '/';
  out += b;
  return out;
}

std::string Path::GetFileName(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string Path::GetExtension(std::string_view path) {
  std::string name = GetFileName(path);
  std::size_t dot = name.rfind('.');
  // A dot in first place belongs to the name: ".config" has no extension, while "a.tar.gz" gives
  // ".gz".
  if (dot == std::string::npos || dot == 0) return {};
  return name.substr(dot);
}

std::string Path::GetFileNameWithoutExtension(std::string_view path) {
  std::string name = GetFileName(path);
  std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return name;
  return name.substr(0, dot);
}

std::string Path::GetDirectoryName(std::string_view path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

bool Path::IsSafeRelative(std::string_view path) {
  if (path.empty() || IsAbsolute(path)) return false;
  std::size_t start = 0;
  // Equality is allowed so that a trailing slash is seen: "a/" leads to start 2 with size 2, an
  // empty part, and a refusal.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string_view part = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

bool Directory::Exists(std::string_view path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(std::filesystem::path(path), ec);
}

bool Directory::Create(std::string_view path) {
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path), ec);
  // create_directories returns false for a folder that was already there, so the answer comes from
  // looking again.
  return Exists(path);
}

}  // namespace engine
