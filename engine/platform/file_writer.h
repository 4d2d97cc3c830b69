#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes off the game's frame: Write hands the bytes to one writer thread,
// which writes them as File::Write does (temporary file, sync, rename), in the order
// they came. A write still waiting when a newer one of the same path comes is dropped
// for the newer: the newest bytes win and are never overtaken by older ones.
//
// What a write reports comes back on the game's thread: each write's done callback runs
// in the Flush or Poll that finds it finished. While an engine runs, every frame's end
// polls, a scene load and the engine's end flush.
class FileWriter {
 public:
  // Empty reason: the bytes are on the disk. Otherwise why the file was left as it was.
  using Done = std::function<void(const std::string& reason)>;

  // Once a write of the same length of path and bytes has ended, the next allocates
  // nothing on the caller's thread (a save every second stays off the heap).
  static void Write(std::string_view path, std::span<const std::uint8_t> bytes, Done done = {});
  // Waits until every write handed over so far has ended, then runs the done callbacks.
  static void Flush();
  // Runs the done callbacks of the writes that have ended; never waits.
  static void Poll();
  // Writes handed over and not yet ended.
  static std::size_t pending();
  // Puts the writer's hooks into the running engine now (the first write does it too), so
  // a layer that will write can have them in place before play frames start.
  static void AttachToEngine();

  struct Testing {
    // Holds the writer before its next write, so a test can queue several writes and see
    // which of them reach the disk. Flush releases it.
    static void Hold();
  };
};

}  // namespace engine
