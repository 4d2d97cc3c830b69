#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/routine_frame_pool.h"

namespace engine {

class Scheduler;
struct RoutineState;
class AsyncOperation;

// A resumable routine: a coroutine that the owning component's scheduler resumes once
// per frame at most, after Update and before the animators and LateUpdate. Lazy: it
// does nothing until started (or awaited by another routine). Pass arguments by value;
// never make a capturing lambda a routine.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      detail::FreeRoutineFrame(frame, size);
    }
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it nested: its first step runs at the await, and the
  // awaiting routine resumes in the frame it ends.
  struct NestedAwaiter {
    Handle child;
    NestedAwaiter(Handle h) : child(h) {}
    NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
    ~NestedAwaiter() {
      if (child) child.destroy();  // never started: the awaiting routine was torn down
    }
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

// Weak handle to a started routine; reads as finished once it ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  bool IsRunning() const;
  explicit operator bool() const { return id_ != 0; }
  // Frame of the routine's last resume, -1 when not running.
  int LastResumeFrame() const;

  struct Awaiter {
    std::uint64_t id;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{id_}; }

 private:
  std::uint64_t id_ = 0;
};

// Until the next frame's routine phase.
struct WaitForNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline WaitForNextFrame NextFrame() { return {}; }

// Scaled game time; 0 or less still lasts until the next frame.
struct WaitForSeconds {
  float seconds = 0;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Unscaled real time.
struct WaitForSecondsRealtime {
  float seconds = 0;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Tested at once: a true condition does not wait.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return !condition(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Until late in this frame, after rendering and before deferred destruction.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Progress of an asynchronous engine operation (a scene load, an asset unload).
class AsyncOperation {
 public:
  struct State {
    bool isDone = false;
    float progress = 0;
    std::function<void(AsyncOperation)> completed;
  };
  AsyncOperation() : state_(std::make_shared<State>()) {}
  explicit AsyncOperation(std::shared_ptr<State> s) : state_(std::move(s)) {}
  bool isDone() const { return state_->isDone; }
  float progress() const { return state_->progress; }
  void OnCompleted(std::function<void(AsyncOperation)> f) { state_->completed = std::move(f); }
  // Engine side: finishes the operation and calls the completion callback.
  void Complete() const;
  std::shared_ptr<State> state() const { return state_; }

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->isDone; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
