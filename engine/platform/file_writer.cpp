#include "engine/platform/file_writer.h"

#include <pthread.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/file.h"

namespace engine {

namespace {

struct Job {
  std::string path;
  std::vector<std::uint8_t> bytes;
  FileWriter::Done done;
};

struct Ended {
  FileWriter::Done done;
  std::string reason;
};

constexpr std::size_t kSpares = 4;

struct WriterState {
  std::mutex mutex;
  std::condition_variable work;
  std::condition_variable idle;
  std::vector<Job> queue;  // a vector, not a deque: its storage stays between writes
  std::vector<Ended> ended;
  // Written jobs' buffers, reused by the next writes (more than one: a save may come
  // while the last is still being written).
  std::vector<std::vector<std::uint8_t>> spares;
  std::vector<std::string> sparePaths;
  bool busy = false;
  bool held = false;
  bool stopping = false;
  bool started = false;
  std::thread thread;
  pid_t owner = 0;
};

// Never destroyed: the exit handler ends the thread; a forked child starts afresh.
WriterState* state = nullptr;

void Loop(WriterState* s) {
  std::unique_lock lock(s->mutex);
  for (;;) {
    s->work.wait(lock, [s] { return s->stopping || (!s->queue.empty() && !s->held); });
    if (s->queue.empty()) return;  // stopping, and nothing left to write
    Job job = std::move(s->queue.front());
    s->queue.erase(s->queue.begin());
    s->busy = true;
    lock.unlock();
    std::string reason = File::Write(job.path, job.bytes);
    lock.lock();
    s->busy = false;
    if (s->spares.size() < kSpares) s->spares.push_back(std::move(job.bytes));
    if (s->sparePaths.size() < kSpares) s->sparePaths.push_back(std::move(job.path));
    s->ended.push_back(Ended{std::move(job.done), std::move(reason)});
    s->idle.notify_all();
  }
}

void StopAtExit() {
  WriterState* s = state;
  if (!s || !s->started || s->owner != ::getpid()) return;
  {
    std::lock_guard lock(s->mutex);
    s->stopping = true;
    s->held = false;
  }
  s->work.notify_all();
  s->thread.join();
}

WriterState& State() {
  static const bool once = [] {
    state = new WriterState();
    std::atexit(StopAtExit);
    // The child of a fork has no writer thread, and the parent's lock may have been held
    // by it: the child gets a writer of its own.
    ::pthread_atfork(nullptr, nullptr, [] { state = new WriterState(); });
    return true;
  }();
  (void)once;
  return *state;
}

// The engine's share: each frame's end reports finished writes, a scene load and the
// engine's end wait for them.
struct WriterHooks final : EngineService {
  int endOfFrame = 0;
  int afterLoad = 0;
  WriterHooks() {
    endOfFrame = Engine::Get().AddHook(Engine::Phase::EndOfFrame, [] { FileWriter::Poll(); });
    afterLoad = Engine::Get().AddHook(Engine::Phase::AfterSceneLoad, [] { FileWriter::Flush(); });
  }
  ~WriterHooks() override { FileWriter::Flush(); }
};

void RunDone(std::vector<Ended>& ended) {
  for (Ended& e : ended) {
    if (e.done) e.done(e.reason);
  }
}

}  // namespace

void FileWriter::AttachToEngine() {
  if (Engine::Exists()) Engine::Get().Service<WriterHooks>();
}

void FileWriter::Write(std::string_view path, std::span<const std::uint8_t> bytes, Done done) {
  AttachToEngine();
  WriterState& s = State();
  {
    std::lock_guard lock(s.mutex);
    if (!s.started) {
      s.started = true;
      s.owner = ::getpid();
      s.thread = std::thread(Loop, &s);
    }
    for (Job& waiting : s.queue) {
      if (waiting.path != path) continue;
      waiting.bytes.assign(bytes.begin(), bytes.end());
      waiting.done = std::move(done);
      return;
    }
    std::vector<std::uint8_t> buffer;
    if (!s.spares.empty()) {
      buffer = std::move(s.spares.back());
      s.spares.pop_back();
    }
    buffer.assign(bytes.begin(), bytes.end());
    std::string name;
    if (!s.sparePaths.empty()) {
      name = std::move(s.sparePaths.back());
      s.sparePaths.pop_back();
    }
    name.assign(path);
    s.queue.push_back(Job{std::move(name), std::move(buffer), std::move(done)});
  }
  s.work.notify_one();
}

void FileWriter::Flush() {
  WriterState& s = State();
  std::vector<Ended> ended;
  {
    std::unique_lock lock(s.mutex);
    if (s.held) {
      s.held = false;
      s.work.notify_all();
    }
    s.idle.wait(lock, [&s] { return s.queue.empty() && !s.busy; });
    ended.swap(s.ended);
  }
  RunDone(ended);
}

void FileWriter::Poll() {
  WriterState& s = State();
  std::vector<Ended> ended;
  {
    std::lock_guard lock(s.mutex);
    if (s.ended.empty()) return;
    ended.swap(s.ended);
  }
  RunDone(ended);
}

std::size_t FileWriter::pending() {
  WriterState& s = State();
  std::lock_guard lock(s.mutex);
  return s.queue.size() + (s.busy ? 1 : 0);
}

void FileWriter::Testing::Hold() {
  WriterState& s = State();
  std::unique_lock lock(s.mutex);
  // Whatever is being written now ends first, so the hold is before a whole write.
  s.idle.wait(lock, [&s] { return !s.busy; });
  s.held = true;
}

}  // namespace engine
