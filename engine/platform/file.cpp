#include "engine/platform/file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/platform/path.h"

namespace engine {

namespace {

enum class Fault { None, Fail, Crash };
struct FaultPlan {
  Fault kind = Fault::None;
  std::size_t afterBytes = 0;
  int writeError = 0;  // every write fails with it
  int readError = 0;   // every open for reading fails with it
};
// Writes run on the file writer's thread too, up to the process's exit: never destroyed.
std::mutex& faultMutex() {
  static std::mutex* m = new std::mutex();
  return *m;
}
FaultPlan& faultPlan() {
  static FaultPlan* plan = new FaultPlan();
  return *plan;
}

std::atomic<unsigned long> tempCounter{0};

std::string Reason(int error) { return std::generic_category().message(error); }
constexpr const char* kNotRegular = "not a regular file";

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

// A process that has ended but was not yet reaped still answers kill(); it writes nothing.
bool IsZombie(pid_t pid) {
  std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "re");
  if (!f) return false;
  char line[256] = {};
  const std::size_t n = std::fread(line, 1, sizeof line - 1, f);
  std::fclose(f);
  // "pid (name) S ...": the state follows the last ')'.
  const std::string_view stat(line, n);
  const std::size_t close = stat.rfind(')');
  return close != std::string_view::npos && close + 2 < stat.size() && stat[close + 2] == 'Z';
}

bool IsRunning(pid_t pid) { return (::kill(pid, 0) == 0 || errno == EPERM) && !IsZombie(pid); }

// Temporary files that an interrupted earlier write of this target left behind: of this
// target's pattern only, and only where no running write can own them. A write in flight
// is one of a live process (this one included: another thread), unless the file is older
// than any write takes, which covers a process id used again and another machine on a
// shared folder. The age is by the file system's clock: housekeeping, not game time.
void RemoveStaleTemps(const std::string& dir, const std::string& fileName) {
  if (fileName.empty()) return;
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

bool File::IsOtherThanFile(std::string_view path) {
  struct stat st {};
  return !path.empty() && ::lstat(std::string(path).c_str(), &st) == 0 && !S_ISREG(st.st_mode);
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
  return Write(path, bytes).empty();
}

std::string File::Write(std::string_view path, std::span<const std::uint8_t> bytes) {
  const std::string target(path);
  const std::string fileName = Path::GetFileName(target);
  if (fileName.empty()) return "no file name";
  // A rename would replace a link or a device node, and writing through one is not ours
  // to do.
  if (IsOtherThanFile(target)) return kNotRegular;
  std::string dir = Path::GetDirectoryName(target);
  if (dir.empty()) dir = ".";
  const std::string temp = Path::Combine(
      dir, TempPrefix(fileName) + std::to_string(::getpid()) + "-" + std::to_string(++tempCounter));

  FaultPlan plan;
  {
    std::lock_guard lock(faultMutex());
    FaultPlan& live = faultPlan();
    plan = live;
    live.kind = Fault::None;
    live.afterBytes = 0;
  }
  if (plan.writeError != 0) return Reason(plan.writeError);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Reason(errno);

  int error = 0;
  if (plan.kind != Fault::None && plan.afterBytes < bytes.size()) {
    WriteFully(fd, bytes.data(), plan.afterBytes);
    if (plan.kind == Fault::Crash) {
      ::fsync(fd);
      std::_Exit(3);  // no clean-up of any kind, like a power cut
    }
    error = ENOSPC;
  } else if (!WriteFully(fd, bytes.data(), bytes.size())) {
    error = errno;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return Reason(error);
  }
  SyncFolder(dir);
  RemoveStaleTemps(dir, fileName);
  return {};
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

namespace {

bool SameBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::optional<std::vector<std::uint8_t>> there = File::ReadAllBytes(path);
  return there && *there == bytes;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Creates the copy only where nothing is yet: a new name, never an earlier copy replaced.
std::string PlaceCopy(const std::string& candidate, const std::vector<std::uint8_t>& bytes) {
  const std::string dir = Path::GetDirectoryName(candidate);
  const std::string temp =
      Path::Combine(dir.empty() ? "." : dir, TempPrefix(Path::GetFileName(candidate)) +
                                                 std::to_string(::getpid()) + "-" +
                                                 std::to_string(++tempCounter));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Reason(errno);
  int error = WriteFully(fd, bytes.data(), bytes.size()) ? 0 : errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  // link() fails where the name is taken, which rename() would not.
  if (error == 0 && ::link(temp.c_str(), candidate.c_str()) != 0) error = errno;
  ::unlink(temp.c_str());
  return error == 0 ? std::string() : Reason(error);
}

}  // namespace

std::string File::KeepAside(std::string_view path, std::string_view suffix, Aside how,
                            std::string* why) {
  constexpr int kMaxCopies = 1000;
  const std::string source(path);
  std::string readError;
  std::optional<std::vector<std::uint8_t>> bytes;
  std::optional<FileReader> reader;
  if (how == Aside::Copy) reader = FileReader::Open(source, &readError);
  if (reader) {
    if (reader->length() <= kMaxReadBytes) {
      bytes.emplace(static_cast<std::size_t>(reader->length()));
      if (!bytes->empty() && reader->Read(*bytes) != bytes->size()) bytes.reset();
    }
  }
  std::string failure = readError.empty() ? "can't read it" : readError;
  if (reader) reader->Close();
  for (int n = 1; n <= kMaxCopies; ++n) {
    const std::string candidate = source + std::string(suffix) + "-" + std::to_string(n);
    struct stat st {};
    if (::lstat(candidate.c_str(), &st) == 0) {
      // Kept already, by an earlier run or an earlier load of this one.
      if (SameFile(candidate, source) ||
          (bytes && S_ISREG(st.st_mode) && SameBytes(candidate, *bytes)))
        return candidate;
      continue;
    }
    if (bytes) {
      failure = PlaceCopy(candidate, *bytes);
    } else {
      // Unreadable: the file itself moves aside, untouched, under a name nothing holds.
      failure = ::link(source.c_str(), candidate.c_str()) == 0 && ::unlink(source.c_str()) == 0
                    ? std::string()
                    : Reason(errno);
    }
    if (failure.empty()) {
      SyncFolder(Path::GetDirectoryName(source).empty() ? "." : Path::GetDirectoryName(source));
      return candidate;
    }
    break;
  }
  if (why) *why = failure;
  return {};
}

void File::RemoveLeftoverTemps(std::string_view path) {
  const std::string target(path);
  std::string dir = Path::GetDirectoryName(target);
  RemoveStaleTemps(dir.empty() ? "." : dir, Path::GetFileName(target));
}

void File::Testing::FailNextWriteAfter(std::size_t bytes) {
  std::lock_guard lock(faultMutex());
  faultPlan().kind = Fault::Fail;
  faultPlan().afterBytes = bytes;
}
void File::Testing::CrashNextWriteAfter(std::size_t bytes) {
  std::lock_guard lock(faultMutex());
  faultPlan().kind = Fault::Crash;
  faultPlan().afterBytes = bytes;
}
void File::Testing::FailWritesWith(int error) {
  std::lock_guard lock(faultMutex());
  faultPlan().writeError = error;
}
void File::Testing::FailReadsWith(int error) {
  std::lock_guard lock(faultMutex());
  faultPlan().readError = error;
}
void File::Testing::Clear() {
  std::lock_guard lock(faultMutex());
  faultPlan() = {};
}

// ---- FileReader -------------------------------------------------------------------------

std::optional<FileReader> FileReader::Open(std::string_view path, std::string* why) {
  auto refuse = [why](std::string reason) -> std::optional<FileReader> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (path.empty()) return refuse("no path");
  {
    std::lock_guard lock(faultMutex());
    if (faultPlan().readError != 0) return refuse(Reason(faultPlan().readError));
  }
  // O_NONBLOCK: opening a fifo must not wait for a writer; only regular files are read.
  int fd = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return refuse(Reason(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse(kNotRegular);
  }
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    const int error = errno;
    ::close(fd);
    return refuse(Reason(error));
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
