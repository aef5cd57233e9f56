#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

class Log;
struct Time;

/// Runs the frame loop's coroutines: async steps in the update pass, engine waiting
/// steps after the per-frame callbacks. A routine belongs to its owner component and
/// ends silently (its frame destroyed, never resumed) when the owner goes.
class Scheduler {
 public:
  Scheduler(const Time& time, Log& log) : time_(time), log_(log) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Starts `task` for `owner`, running it at once up to its first wait.
  /// Returns the routine's id (0 if it ended without waiting).
  unsigned Start(Component* owner, RoutineKind kind, Task<> task);
  /// Ends one routine, or every routine of an owner (optionally of one kind).
  void Cancel(unsigned id);
  void CancelOwner(const Component* owner);
  void CancelOwner(const Component* owner, RoutineKind kind);

  /// Update pass: resume frame yields, then test conditions and delays.
  void RunUpdatePass();
  /// Engine waits: next-frame, scaled and real-time waits.
  void RunEngineWaits();

  /// Number of routines started and not yet ended (for tests).
  std::size_t liveRoutines() const;

 private:
  friend void Suspend(RoutineRoot*, std::coroutine_handle<>, WaitRequest);

  struct Waiting {
    RoutineRoot* root;
    std::coroutine_handle<> handle;
    WaitRequest request;
    int frame;          // frame in which the wait began
    float elapsed = 0;  // accumulated time (Delay)
    double deadline = 0;
  };

  void Add(RoutineRoot* root, std::coroutine_handle<> handle, WaitRequest request);
  void Resume(RoutineRoot* root, std::coroutine_handle<> handle);
  void RunList(std::vector<Waiting>& list, bool (Scheduler::*ready)(Waiting&));
  bool YieldReady(Waiting& wait);
  bool TestReady(Waiting& wait);
  bool EngineReady(Waiting& wait);
  void Sweep();
  void Finish(RoutineRoot& root);

  const Time& time_;
  Log& log_;
  std::vector<std::unique_ptr<RoutineRoot>> roots_;
  std::vector<Waiting> yields_;
  std::vector<Waiting> tests_;
  std::vector<Waiting> engineWaits_;
  unsigned nextId_ = 1;
  int depth_ = 0;  // > 0 while a pass or a start is resuming routines
};

}  // namespace engine
