/*
 * Runs routines as records in states_, each tying a coroutine to its owner and to what it waits
 * for. When a routine awaits something, the awaiter fills in its record; ResumeFrame or
 * ResumeEndOfFrame later tests the record, and Resume runs the coroutine to its next suspension.
 * Ending or stopping a routine only sets a flag, and Collect destroys the frame afterwards, since
 * routine code may be on the stack when the flag is set. Ids grow with each start and states_
 * keeps that order, which the search in Find needs.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

namespace {
RoutineState* StateOf(Routine::Handle h) { return h.promise().state; }
Scheduler& Sched() { return Engine::Get().scheduler(); }
// Ready refuses a record whose yieldFrame isn't below the current frame, so a NextFrame wait begun
// in frame 10 passes in frame 11 at the earliest.
void Yield(Routine::Handle h, RoutineState::Wait wait) {
  RoutineState* s = StateOf(h);
  s->wait = wait;
  s->yieldFrame = Time::frameCount();
}
}  // namespace

// ---- awaiters ---------------------------------------------------------------------

void Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // The frame stays suspended at its final point until Collect destroys it, so the record can
  // still be read here and in Resume.
  if (RoutineState* s = h.promise().state) Scheduler::Finished(s);
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) {
  // Giving up child keeps the awaiter's destructor from destroying a frame that the scheduler now
  // owns.
  return Sched().StartNested(std::exchange(child, {}), StateOf(parent));
}

void WaitForNextFrame::await_suspend(Routine::Handle h) const {
  Yield(h, RoutineState::Wait::NextFrame);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  Yield(h, RoutineState::Wait::Seconds);
  // A deadline on the scaled clock: 2 seconds asked for at time 5 are over once the time reaches
  // 7.
  StateOf(h)->until = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Yield(h, RoutineState::Wait::Realtime);
  StateOf(h)->until = Time::realtimeAsDouble() + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) {
  Yield(h, RoutineState::Wait::Until);
  StateOf(h)->condition = std::move(condition);
}

void WaitWhile::await_suspend(Routine::Handle h) {
  Yield(h, RoutineState::Wait::While);
  StateOf(h)->condition = std::move(condition);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  Yield(h, RoutineState::Wait::EndOfFrame);
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
  // Ids start at 1 and aren't reused, so one that isn't found belongs to no routine or to a
  // collected one, and the await goes straight on.
  RoutineState* s = Engine::Exists() ? Sched().Find(id) : nullptr;
  return !s || s->done || s->stopped;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) const {
  Yield(h, RoutineState::Wait::Routine);
  StateOf(h)->waitingOn = id;
}

void AsyncOperation::Awaiter::await_suspend(Routine::Handle h) const {
  Yield(h, RoutineState::Wait::Async);
  StateOf(h)->async = state;
}

void AsyncOperation::Complete() const {
  if (state_->isDone) return;
  // Set before the callback, so a callback that calls Complete again returns at once and the
  // callback doesn't run twice.
  state_->isDone = true;
  state_->progress = 1;
  if (state_->completed) state_->completed(*this);
}

bool RoutineHandle::IsRunning() const {
  RoutineState* s = Engine::Exists() ? Sched().Find(id_) : nullptr;
  return s && !s->done && !s->stopped;
}

int RoutineHandle::LastResumeFrame() const {
  RoutineState* s = Engine::Exists() ? Sched().Find(id_) : nullptr;
  return s && !s->done && !s->stopped ? s->lastResumeFrame : -1;
}

// ---- scheduler --------------------------------------------------------------------

Scheduler::~Scheduler() { StopAll(); }

void Scheduler::Finished(RoutineState* s) { s->done = true; }

std::unique_ptr<RoutineState> Scheduler::NewState() {
  if (spare_.empty()) return std::make_unique<RoutineState>();
  std::unique_ptr<RoutineState> state = std::move(spare_.back());
  spare_.pop_back();
  return state;
}

// Takes over the frame and runs its first step before returning. The owner and its game object
// must exist, as their ids are read here; an empty routine gives a handle with id 0.
RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
  if (!routine.valid()) return {};
  std::unique_ptr<RoutineState> state = NewState();
  RoutineState* s = state.get();
  s->id = nextId_++;
  s->handle = routine.Release();
  s->handle.promise().state = s;
  s->owner = owner->registryId();
  s->ownerObject = owner->gameObject()->registryId();
  // Listed before the first step runs, so a stop requested by that step reaches this record too.
  states_.push_back(std::move(state));
  // A routine that ends in its first step is collected inside Resume: keep the id first.
  const std::uint64_t id = s->id;
  Resume(s, Time::frameCount());
  return RoutineHandle(id);
}

bool Scheduler::StartNested(Routine::Handle child, RoutineState* parent) {
  std::unique_ptr<RoutineState> state = NewState();
  RoutineState* s = state.get();
  s->id = nextId_++;
  s->handle = child;
  child.promise().state = s;
  s->owner = parent->owner;
  s->ownerObject = parent->ownerObject;
  // A child awaited by a stopped parent inherits the stop, so Resume returns without running any
  // of it.
  s->stopped = parent->stopped;
  states_.push_back(std::move(state));
  Resume(s, Time::frameCount());
  // The record can still be read because the parent's own resume keeps depth_ above zero, so the
  // Resume above collects nothing. False lets the parent run on without suspending.
  if (s->done || s->stopped) return false;
  // Set only after the child's first step: if the child ends in that step, ResumeWaitersOf must
  // not find the parent waiting, as it would resume a coroutine that is still running.
  parent->wait = RoutineState::Wait::Routine;
  parent->waitingOn = s->id;
  parent->yieldFrame = Time::frameCount();
  return true;
}

void Scheduler::Resume(RoutineState* s, int frame) {
  if (s->stopped || s->done) return;
  s->wait = RoutineState::Wait::None;
  s->condition = nullptr;
  s->async.reset();
  s->lastResumeFrame = frame;
  // Protects the frame from Collect while its code is on the stack. depth_ counts the resumes and
  // passes in progress, so that collecting is put off until the outermost one is through.
  s->running = true;
  ++depth_;
  s->handle.resume();
  --depth_;
  s->running = false;
  // A stopped routine wakes nobody here; its waiters pass the test in Ready in a later routine
  // phase.
  if (s->done && !s->stopped) ResumeWaitersOf(s->id, frame);
  if (depth_ == 0) Collect();
}

// Goes by index and reads the size anew each time, as a resumed waiter may start routines and make
// states_ grow. Ends travel along a chain in one frame: if A awaits B and B awaits C, the end of C
// resumes B, and should B end too, A follows.
void Scheduler::ResumeWaitersOf(std::uint64_t id, int frame) {
  // Waiters resume in the frame the awaited routine ends, in start order.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState* w = states_[i].get();
    if (w->wait == RoutineState::Wait::Routine && w->waitingOn == id && !w->stopped && !w->done) {
      Resume(w, frame);
    }
  }
}

bool Scheduler::Ready(const RoutineState& s, int frame, double time, double realtime) const {
  if (s.running || s.done || s.stopped) return false;
  if (s.yieldFrame >= frame) return false;
  switch (s.wait) {
    case RoutineState::Wait::None:
    case RoutineState::Wait::NextFrame:
      return true;
    case RoutineState::Wait::Seconds:
      return time >= s.until;
    case RoutineState::Wait::Realtime:
      return realtime >= s.until;
    case RoutineState::Wait::Until:
      return s.condition && s.condition();
    case RoutineState::Wait::While:
      return !s.condition || !s.condition();
    case RoutineState::Wait::Routine: {
      RoutineState* target = Find(s.waitingOn);
      return !target || target->done || target->stopped;
    }
    case RoutineState::Wait::EndOfFrame:
      // ResumeEndOfFrame picks these out itself, without asking Ready.
      return false;
    case RoutineState::Wait::Async:
      return !s.async || s.async->isDone;
  }
  return false;
}

void Scheduler::ResumeFrame(int frame, double time, double realtime) {
  currentFrame_ = frame;
  // Held above zero for the whole pass, so that resumes and stops inside it only set flags; a
  // Collect in between would shift records under the index.
  ++depth_;
  // Routines started during this phase have yieldFrame == frame and wait for the next.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState* s = states_[i].get();
    if (!Ready(*s, frame, time, realtime)) continue;
    // The owner is looked up only when the routine is due. If the component or object is gone, or
    // the object is inactive, the routine is stopped for good, not paused.
    Object* owner = ObjectRegistry::Resolve(s->owner);
    auto* go = static_cast<GameObject*>(ObjectRegistry::Resolve(s->ownerObject));
    if (!owner || !go || !go->activeInHierarchy()) {
      s->stopped = true;
      continue;
    }
    Resume(s, frame);
  }
  --depth_;
  Collect();
}

void Scheduler::ResumeEndOfFrame(int frame) {
  ++depth_;
  // Taken before the loop, so routines started during this pass aren't reached by it, even if they
  // wait for the end of the frame at once.
  std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState* s = states_[i].get();
    if (s->wait != RoutineState::Wait::EndOfFrame || s->stopped || s->done || s->running) continue;
    // Looser than the test in Ready: a wait begun in frame 10 may end in frame 10.
    if (s->yieldFrame > frame) continue;
    Resume(s, frame);
  }
  --depth_;
  Collect();
}

void Scheduler::StopForObject(ObjectRegistry::Id gameObject) {
  bool any = false;
  for (auto& s : states_) {
    if (s->ownerObject == gameObject && !s->done) s->stopped = any = true;
  }
  // Above depth zero the flags are enough: the caller may be the very routine being stopped, and
  // its frame can't go while it runs.
  if (any && depth_ == 0) Collect();
}

void Scheduler::StopForComponent(ObjectRegistry::Id component) {
  bool any = false;
  for (auto& s : states_) {
    if (s->owner == component && !s->done) s->stopped = any = true;
  }
  if (any && depth_ == 0) Collect();
}

void Scheduler::StopAll() {
  for (auto& s : states_) s->stopped = true;
  if (depth_ == 0) Collect();
}

// Also finds ended or stopped records that aren't collected yet, so callers check the flags
// themselves.
RoutineState* Scheduler::Find(std::uint64_t id) const {
  auto it = std::lower_bound(
      states_.begin(), states_.end(), id,
      [](const std::unique_ptr<RoutineState>& s, std::uint64_t v) { return s->id < v; });
  return it != states_.end() && (*it)->id == id ? it->get() : nullptr;
}

std::size_t Scheduler::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(
      states_.begin(), states_.end(), [](const auto& s) { return !s->done && !s->stopped; }));
}

void Scheduler::Collect() {
  // Waiters of a removed routine read it as ended (Find returns null), so removal is
  // always safe. Routines that a destroyed frame stops are collected next time. One
  // pass keeps the start order; frames are destroyed after it, as their destructors may
  // start or stop routines.
  std::size_t kept = 0;
  // The list is kept between calls so that ending a routine allocates nothing; a call
  // made while frames are destroyed below finds it empty and makes its own.
  std::vector<std::unique_ptr<RoutineState>> dead;
  dead.swap(deadScratch_);
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState* s = states_[i].get();
    if (!(s->done || s->stopped) || s->running) {
      if (kept != i) states_[kept] = std::move(states_[i]);
      ++kept;
    } else {
      dead.push_back(std::move(states_[i]));
    }
  }
  if (!dead.empty()) {
    // Shrunk before any frame is destroyed: the tail holds moved-from null pointers, and a frame's
    // destructor that stops routines walks this list.
    states_.resize(kept);
    // Keeps starts and stops made by those destructors from collecting in the middle of this loop.
    ++depth_;
    for (auto& s : dead) {
      if (Routine::Handle h = std::exchange(s->handle, {})) h.destroy();
    }
    --depth_;
    // Emptied records are kept for the next starts (a handle finds routines by id, so a
    // reused record is never taken for the old routine).
    for (auto& s : dead) {
      *s = RoutineState{};
      spare_.push_back(std::move(s));
    }
    dead.clear();
  }
  // Hands the larger storage back for the next call, as a nested call may have left its own there.
  if (deadScratch_.capacity() < dead.capacity()) deadScratch_.swap(dead);
}

}  // namespace engine
