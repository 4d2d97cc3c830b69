#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

struct RoutineState {
  enum class Wait { None, NextFrame, Seconds, Realtime, Until, While, Routine, EndOfFrame, Async };

  std::uint64_t id = 0;
  Routine::Handle handle{};
  ObjectRegistry::Id owner{};        // the component it runs on
  ObjectRegistry::Id ownerObject{};  // that component's game object
  Wait wait = Wait::None;
  int yieldFrame = 0;
  double until = 0;
  std::function<bool()> condition;
  std::uint64_t waitingOn = 0;
  std::shared_ptr<AsyncOperation::State> async;
  int lastResumeFrame = -1;
  bool running = false;
  bool done = false;
  bool stopped = false;
};

// Owns every running routine and resumes them from one place in the frame.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // Runs the first step now. Returns the handle (still valid when it already ended).
  RoutineHandle Start(Routine routine, Component* owner);
  // Nested start from an awaiting routine: same owner; true when the child is still
  // running afterwards, so the parent must suspend.
  bool StartNested(Routine::Handle child, RoutineState* parent);

  // The routine phase of the frame.
  void ResumeFrame(int frame, double time, double realtime);
  // The end-of-frame phase.
  void ResumeEndOfFrame(int frame);

  // Stopping happens when the routine next suspends; a suspended one stops now.
  void StopForObject(ObjectRegistry::Id gameObject);
  void StopForComponent(ObjectRegistry::Id component);
  // One pass for a whole destroyed subtree: stops the routines whose owner id the
  // predicate names.
  template <typename F>
  void StopWhereOwner(F&& isStopped) {
    bool any = false;
    for (auto& s : states_) {
      if (!s->done && !s->stopped && isStopped(s->owner)) s->stopped = any = true;
    }
    if (any && depth_ == 0) Collect();
  }
  void StopAll();

  RoutineState* Find(std::uint64_t id) const;
  std::size_t Count() const { return states_.size(); }
  std::size_t RunningCount() const;

  // The state of the routine whose code is running right now, for the awaiters.
  static void Finished(RoutineState* state);

 private:
  void Resume(RoutineState* s, int frame);
  void ResumeWaitersOf(std::uint64_t id, int frame);
  bool Ready(const RoutineState& s, int frame, double time, double realtime) const;
  void Collect();
  std::unique_ptr<RoutineState> NewState();

  std::vector<std::unique_ptr<RoutineState>> states_;       // in start order, so ids ascend
  std::vector<std::unique_ptr<RoutineState>> deadScratch_;  // reused by Collect
  std::vector<std::unique_ptr<RoutineState>> spare_;        // emptied records to reuse
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
  int currentFrame_ = 0;
};

}  // namespace engine
