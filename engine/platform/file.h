#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file operations. Failures are results (false / empty), never exceptions. Every
// write is atomic: the bytes go to a temporary file in the same folder, are flushed to
// the disk and then renamed over the target, so a crash leaves the old file or the new
// one, never part of either. A good write also removes the target's temporary files that
// crashed writers left: those of processes no longer running, or over an hour old. A path
// that holds something other than a regular file (a folder, a device, a link) is never
// written through or replaced.
class File {
 public:
  static bool Exists(std::string_view path);
  // Something is at the path that is not a regular file (not following links).
  static bool IsOtherThanFile(std::string_view path);
  // Files above kMaxReadBytes are refused.
  static std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view path);
  static std::optional<std::string> ReadAllText(std::string_view path);
  static bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes);
  // The same write; returns why it failed ("No space left on device", "not a regular
  // file"), empty when it succeeded.
  static std::string Write(std::string_view path, std::span<const std::uint8_t> bytes);
  static bool WriteAllText(std::string_view path, std::string_view text);
  // Atomic at the destination like every write; overwrites it.
  static bool Copy(std::string_view from, std::string_view to);
  // True when no file is left at the path (also when there was none).
  static bool Delete(std::string_view path);
  // Keeps the file's bytes beside it as PATH + suffix + "-N", N counting up from 1, never
  // replacing an earlier copy; a copy that already holds the same bytes is the one kept.
  // With move, or when the file can't be read, the file itself goes there (its bytes stay
  // as they were) and the path is free. Returns where the bytes are kept, empty (with
  // why) when they could not be.
  enum class Aside { Copy, Move };
  static std::string KeepAside(std::string_view path, std::string_view suffix, Aside how,
                               std::string* why = nullptr);
  // Removes the temporary files of the path that writers no longer running left.
  static void RemoveLeftoverTemps(std::string_view path);

  static constexpr std::size_t kMaxReadBytes = 256u << 20;

  // Fault injection for tests: the next write stops after this many bytes of its
  // temporary file, either failing (as on a full disk) or ending the process at once
  // (as on a power cut). Cleared by the write it hits. FailWritesWith makes every write
  // fail with that error until Clear (a read-only folder, a full disk); FailReadsWith
  // does the same for opening files to read (a file the game may not read, which file
  // modes alone can't show to a test running as root).
  struct Testing {
    static void FailNextWriteAfter(std::size_t bytes);
    static void CrashNextWriteAfter(std::size_t bytes);
    static void FailWritesWith(int error);
    static void FailReadsWith(int error);
    static void Clear();
  };
};

// A file opened for reading in pieces: its length and reads into a caller's buffer.
class FileReader {
 public:
  // Empty when the path can't be opened for reading or is not a regular file; why says
  // which ("Permission denied", "not a regular file").
  static std::optional<FileReader> Open(std::string_view path, std::string* why = nullptr);
  FileReader(FileReader&& other) noexcept;
  FileReader& operator=(FileReader&& other) noexcept;
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  ~FileReader();

  std::uint64_t length() const { return length_; }
  std::uint64_t position() const { return position_; }
  // Reads up to buffer.size() bytes; returns how many were read (0 at the end or on
  // an error).
  std::size_t Read(std::span<std::uint8_t> buffer);
  void Close();
  bool isOpen() const { return file_ != nullptr; }

 private:
  FileReader(std::FILE* file, std::uint64_t length) : file_(file), length_(length) {}
  std::FILE* file_ = nullptr;
  std::uint64_t length_ = 0;
  std::uint64_t position_ = 0;
};

}  // namespace engine
