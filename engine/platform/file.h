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
// crashed writers left: those of processes no longer running, or over an hour old.
class File {
 public:
  static bool Exists(std::string_view path);
  // Files above kMaxReadBytes are refused.
  static std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view path);
  static std::optional<std::string> ReadAllText(std::string_view path);
  static bool WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes);
  static bool WriteAllText(std::string_view path, std::string_view text);
  // Atomic at the destination like every write; overwrites it.
  static bool Copy(std::string_view from, std::string_view to);
  // True when no file is left at the path (also when there was none).
  static bool Delete(std::string_view path);

  static constexpr std::size_t kMaxReadBytes = 256u << 20;

  // Fault injection for tests: the next write stops after this many bytes of its
  // temporary file, either failing (as on a full disk) or ending the process at once
  // (as on a power cut). Cleared by the write it hits.
  struct Testing {
    static void FailNextWriteAfter(std::size_t bytes);
    static void CrashNextWriteAfter(std::size_t bytes);
    static void Clear();
  };
};

// A file opened for reading in pieces: its length and reads into a caller's buffer.
class FileReader {
 public:
  static std::optional<FileReader> Open(std::string_view path);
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
