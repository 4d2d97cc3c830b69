/*
 * Finds assets by name, first in a registry that lives for the process, then, for fonts, in the
 * font list, and for text, in files under the assets folder. Loaded text, the names already warned
 * about and the counters sit in a ResourceCache held by the engine. Without an engine, loading
 * text still works, but nothing is cached and the counts read 0. A registered text asset comes
 * before a cached or stored file of the same name.
 */
#include "engine/resources/resources.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/platform/file.h"
#include "engine/platform/path.h"
#include "engine/text/font_asset.h"

namespace engine {
namespace {

// One entry per pair of name and type. The type is the T given to Register, and Load relies on it
// when it casts the untyped pointer back.
struct Registered {
  std::string name;
  std::type_index type;
  std::shared_ptr<void> asset;
};
std::vector<Registered>& Registry() {
  static std::vector<Registered> registry;
  return registry;
}

struct ResourceCache final : EngineService {
  int unloads = 0;
  int collects = 0;
  struct CachedText {
    std::string name;
    std::string file;
    std::shared_ptr<TextAsset> asset;
  };
  std::vector<CachedText> texts;
  std::vector<std::string> warned;
};

// Null while no engine exists; callers must check before use.
ResourceCache* Cache() {
  return Engine::Exists() ? &Engine::Get().Service<ResourceCache>() : nullptr;
}

void WarnMissing(std::string_view name, const char* what) {
  ResourceCache* cache = Cache();
  if (cache) {
    // Names are compared without the kind of asset, so a name that was missed once stays quiet for
    // other types too. With no cache, every miss logs.
    if (std::find(cache->warned.begin(), cache->warned.end(), name) != cache->warned.end()) return;
    cache->warned.emplace_back(name);
  }
  Debug::LogWarning("Resources: no {0} named '{1}'", what, name);
}

// The order is a preference: with both intro.txt and intro.json in place, "intro" gives intro.txt.
constexpr std::array<const char*, 6> kTextExtensions = {".txt",   ".xml", ".json",
                                                        ".bytes", ".csv", ".md"};

bool IsTextExtension(const std::string& ext) {
  return std::find(kTextExtensions.begin(), kTextExtensions.end(), ext) != kTextExtensions.end();
}

// The file for a text asset name: an exact relative path, the name with a text
// extension, or else the one file anywhere below whose path without extension (or, for
// a bare name, whose stem) is the name. Ties go to the first path in sorted order.
std::string FindTextFile(const std::string& root, std::string_view name) {
  std::string direct = Path::Combine(root, name);
  // A name with an extension is tried as written first. If that file is missing, the name still
  // goes through the steps below, so "data.v2" can find data.v2.txt.
  if (!Path::GetExtension(name).empty() && File::Exists(direct)) return direct;
  for (const char* ext : kTextExtensions) {
    if (File::Exists(direct + ext)) return direct + ext;
  }
  const bool bare = name.find('/') == std::string_view::npos;
  std::vector<std::string> matches;
  std::error_code ec;
  namespace fs = std::filesystem;
  // The error_code forms make a missing or unreadable folder end the walk without an exception.
  fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // Depth 0 is the assets folder's own content. Entries deeper than 8 are skipped and their
    // folders not entered, which bounds the walk.
    if (it.depth() > 8) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec)) continue;
    const fs::path& p = it->path();
    if (!IsTextExtension(p.extension().string())) continue;
    // For text/intro.txt below the root this is "text/intro". That full name matches here, and the
    // bare "intro" matches through the stem.
    std::string rel = p.lexically_relative(root).replace_extension().generic_string();
    if (rel == name || (bare && p.stem().string() == name)) matches.push_back(p.string());
  }
  if (matches.empty()) return {};
  // Directory order is unspecified, so sorting makes the choice among several matches repeatable.
  std::sort(matches.begin(), matches.end());
  if (matches.size() > 1) {
    Debug::LogWarning("Resources: '{0}' matches {1} files; using '{2}'", name, matches.size(),
                      matches.front());
  }
  return matches.front();
}

std::string ExecutableFolder() {
  std::array<char, 4096> buf{};
  // readlink does not end the string with a zero, so the path is built from the returned length.
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  return Path::GetDirectoryName(std::string_view(buf.data(), static_cast<std::size_t>(n)));
}

}  // namespace

// Replacing swaps the pointer inside the entry; whoever loaded the old asset keeps it alive
// through their own pointer.
void Resources::Add(std::string name, std::type_index type, std::shared_ptr<void> asset) {
  for (Registered& r : Registry()) {
    if (r.name == name && r.type == type) {
      r.asset = std::move(asset);
      return;
    }
  }
  Registry().push_back(Registered{std::move(name), type, std::move(asset)});
}

void Resources::Unregister(std::string_view name) {
  std::erase_if(Registry(), [&](const Registered& r) { return r.name == name; });
}

void Resources::ClearRegistry() { Registry().clear(); }

std::shared_ptr<void> Resources::Find(std::string_view name, std::type_index type, bool warn) {
  for (const Registered& r : Registry()) {
    // An entry registered with a null asset counts as missing, so the search goes on.
    if (r.name == name && r.type == type && r.asset) return r.asset;
  }
  // Fonts are defined by the text layer, not registered here.
  if (type == typeid(FontAsset)) {
    // Asked not to warn, so that a missing font is reported once, by WarnMissing below.
    if (std::shared_ptr<FontAsset> font = FontAsset::Find(name, false)) return font;
  }
  if (warn) WarnMissing(name, "asset of that type");
  return nullptr;
}

// Goes from cheap to costly: the registry, the cache by name, the search for a file, the cache by
// file, and last the read. A miss at any stage leaves nothing in the cache, so a file added later
// can still be found.
std::shared_ptr<TextAsset> Resources::LoadText(std::string_view name) {
  if (auto registered = Find(name, typeid(TextAsset), false))
    return std::static_pointer_cast<TextAsset>(registered);
  ResourceCache* cache = Cache();
  if (cache) {
    for (const auto& t : cache->texts) {
      if (t.name == name) return t.asset;
    }
  }
  // Must come before the name is joined to the assets folder and used on disk.
  if (!Path::IsSafeRelative(name)) {
    Debug::LogWarning("Resources: '{0}' is not a plain asset name", name);
    return nullptr;
  }
  std::string file = FindTextFile(assetsPath(), name);
  if (cache && !file.empty()) {
    // Another name for a file read before ("text/horvik_texts" and "horvik_texts").
    for (const auto& t : cache->texts) {
      // Both names share one object, which keeps the name it was first loaded under.
      if (t.file == file) return t.asset;
    }
  }
  std::optional<std::vector<std::uint8_t>> bytes;
  if (!file.empty()) bytes = File::ReadAllBytes(file);
  // Covers both no matching file and a file that could not be read.
  if (!bytes) {
    WarnMissing(name, "text asset");
    return nullptr;
  }
  auto asset = std::make_shared<TextAsset>(std::string(name), std::move(*bytes));
  if (cache) cache->texts.push_back({std::string(name), file, asset});
  return asset;
}

GameObject* Resources::LoadTemplate(std::string_view name) {
  return Engine::Exists() ? Engine::Get().GetTemplate(name) : nullptr;
}

// A non-empty environment variable is used without checking that the folder exists. Otherwise the
// search starts beside the executable and climbs: for /srv/game/bin/run it tries
// /srv/game/bin/assets, then /srv/game/assets. It stops after six folders or at the root, and then
// falls back to the relative "assets".
std::string Resources::assetsPath() {
  if (const char* env = std::getenv("CLOCKWORLD_ASSETS_DIR"); env && *env) return env;
  std::string dir = ExecutableFolder();
  for (int up = 0; up < 6 && !dir.empty(); ++up) {
    std::string candidate = Path::Combine(dir, "assets");
    if (Directory::Exists(candidate)) return candidate;
    if (dir == "/") break;
    dir = Path::GetDirectoryName(dir);
  }
  return "assets";
}

AsyncOperation Resources::UnloadUnusedAssets() {
  if (ResourceCache* cache = Cache()) {
    ++cache->unloads;
    // A count of 1 means that the cache holds the last pointer. Text still in use stays, so a
    // later load shares the same object.
    std::erase_if(cache->texts, [](const auto& t) { return t.asset.use_count() == 1; });
  }
  // The work is already done, so the operation is returned complete.
  AsyncOperation op;
  op.Complete();
  return op;
}

int Resources::unloadUnusedAssetsCount() {
  ResourceCache* cache = Cache();
  return cache ? cache->unloads : 0;
}

int Resources::cachedTextAssetCount() {
  ResourceCache* cache = Cache();
  return cache ? static_cast<int>(cache->texts.size()) : 0;
}

void GC::Collect() {
  if (ResourceCache* cache = Cache()) ++cache->collects;
}
int GC::collectCount() {
  ResourceCache* cache = Cache();
  return cache ? cache->collects : 0;
}

}  // namespace engine
