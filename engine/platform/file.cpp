#include "engine/platform/file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/platform/path.h"

namespace engine {

namespace {

enum class Fault { None, Fail, Crash };
struct FaultPlan {
  Fault kind = Fault::None;
  std::size_t afterBytes = 0;
};
FaultPlan& faultPlan() {
  static FaultPlan plan;
  return plan;
}

unsigned long& tempCounter() {
  static unsigned long counter = 0;
  return counter;
}

std::string TempPrefix(const std::string& fileName) { return "." + fileName + ".tmp-"; }

bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The writer's process id from a temporary name "PREFIX<pid>-<counter>"; 0 when the
// name is not of that form.
pid_t WriterOf(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return 0;
  std::string_view rest = name.substr(prefix.size());
  long pid = 0;
  unsigned long counter = 0;
  const char* end = rest.data() + rest.size();
  auto [p, ec] = std::from_chars(rest.data(), end, pid);
  if (ec != std::errc() || p == end || *p != '-' || pid <= 0 ||
      pid > std::numeric_limits<pid_t>::max()) {
    return 0;
  }
  auto [q, ec2] = std::from_chars(p + 1, end, counter);
  if (ec2 != std::errc() || q != end) return 0;
  return static_cast<pid_t>(pid);
}

bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Temporary files that an interrupted earlier write of this target left behind: of this
// target's pattern only, and only where no running write can own them. A write in flight
// is one of a live process (this one included: another thread), unless the file is older
// than any write takes, which covers a process id used again and another machine on a
// shared folder. The age is by the file system's clock: housekeeping, not game time.
void RemoveStaleTemps(const std::string& dir, const std::string& fileName) {
  namespace fs = std::filesystem;
  constexpr auto kSafeAge = std::chrono::hours(1);
  std::error_code ec;
  const std::string prefix = TempPrefix(fileName);
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const pid_t writer = WriterOf(name, prefix);
    if (writer == 0) continue;
    std::error_code timeError;
    const fs::file_time_type written = fs::last_write_time(it->path(), timeError);
    const bool old = !timeError && fs::file_time_type::clock::now() - written > kSafeAge;
    if (old || !IsRunning(writer)) stale.push_back(it->path());
  }
  for (const auto& p : stale) fs::remove(p, ec);
}

}  // namespace

bool File::Exists(std::string_view path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(std::string_view path) {
  std::optional<FileReader> reader = FileReader::Open(path);
  if (!reader || reader->length() > kMaxReadBytes) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(reader->length()));
  std::size_t got = bytes.empty() ? 0 : reader->Read(bytes);
  if (got != bytes.size()) return std::nullopt;
  return bytes;
}

std::optional<std::string> File::ReadAllText(std::string_view path) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool File::WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes) {
  const std::string target(path);
  const std::string fileName = Path::GetFileName(target);
  if (fileName.empty()) return false;
  std::string dir = Path::GetDirectoryName(target);
  if (dir.empty()) dir = ".";
  const std::string temp = Path::Combine(dir, TempPrefix(fileName) + std::to_string(::getpid()) +
                                                  "-" + std::to_string(++tempCounter()));

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;

  FaultPlan plan = std::exchange(faultPlan(), FaultPlan{});
  bool ok;
  if (plan.kind != Fault::None && plan.afterBytes < bytes.size()) {
    WriteFully(fd, bytes.data(), plan.afterBytes);
    if (plan.kind == Fault::Crash) {
      ::fsync(fd);
      std::_Exit(3);  // no clean-up of any kind, like a power cut
    }
    ok = false;
  } else {
    ok = WriteFully(fd, bytes.data(), bytes.size());
  }
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(dir);
  RemoveStaleTemps(dir, fileName);
  return true;
}

bool File::WriteAllText(std::string_view path, std::string_view text) {
  return WriteAllBytes(path, std::span<const std::uint8_t>(
                                 reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool File::Copy(std::string_view from, std::string_view to) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadAllBytes(from);
  return bytes && WriteAllBytes(to, *bytes);
}

bool File::Delete(std::string_view path) {
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::path p{std::string(path)};
  if (std::filesystem::is_directory(p, ec)) return false;
  std::filesystem::remove(p, ec);
  return !std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

void File::Testing::FailNextWriteAfter(std::size_t bytes) { faultPlan() = {Fault::Fail, bytes}; }
void File::Testing::CrashNextWriteAfter(std::size_t bytes) { faultPlan() = {Fault::Crash, bytes}; }
void File::Testing::Clear() { faultPlan() = {}; }

// ---- FileReader -------------------------------------------------------------------------

std::optional<FileReader> FileReader::Open(std::string_view path) {
  if (path.empty()) return std::nullopt;
  std::FILE* f = std::fopen(std::string(path).c_str(), "rbe");
  if (!f) return std::nullopt;
  struct stat st {};
  if (::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fclose(f);
    return std::nullopt;
  }
  return FileReader(f, static_cast<std::uint64_t>(st.st_size));
}

FileReader::FileReader(FileReader&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      length_(other.length_),
      position_(other.position_) {}

FileReader& FileReader::operator=(FileReader&& other) noexcept {
  if (this != &other) {
    Close();
    file_ = std::exchange(other.file_, nullptr);
    length_ = other.length_;
    position_ = other.position_;
  }
  return *this;
}

FileReader::~FileReader() { Close(); }

std::size_t FileReader::Read(std::span<std::uint8_t> buffer) {
  if (!file_ || buffer.empty()) return 0;
  std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file_);
  position_ += got;
  return got;
}

void FileReader::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace engine
