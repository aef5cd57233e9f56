/*
 * Keeps started coroutines as roots and their suspended points in three wait lists, which the
 * update pass and the engine pass walk once per call. A routine runs until its awaitable calls
 * Suspend, which files a Waiting entry through Add; a later pass finds it ready and resumes it.
 * Cancelling only sets a flag. Sweep does the freeing, and waits until no pass or Start is on the
 * stack, because those hold raw pointers to roots and frames.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {

std::string Describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return Demangle(typeid(e)) + ": " + e.what();
  } catch (...) {
    return "unknown exception";
  }
}

std::string OwnerName(const Component* owner) {
  if (!owner) return "no owner";
  return owner->TypeName() + " on '" + owner->gameObject().name() + "'";
}

}  // namespace

// The root is null when the coroutine was never started or awaited from a started one. A throw
// here surfaces at the co_await in the waiting coroutine.
void Suspend(RoutineRoot* root, std::coroutine_handle<> waiting, WaitRequest request) {
  if (!root || !root->scheduler) {
    throw std::logic_error("a task waited without being started by RunAsync or StartCoroutine");
  }
  root->scheduler->Add(root, waiting, std::move(request));
}

Scheduler::~Scheduler() {
  // Start took the frames out of their Tasks, so freeing the roots alone would leak them.
  for (auto& root : roots_) {
    if (root->handle) root->handle.destroy();
  }
}

unsigned Scheduler::Start(Component* owner, RoutineKind kind, Task<> task) {
  Task<>::Handle handle = task.Release();
  if (!handle) return 0;
  auto root = std::make_unique<RoutineRoot>();
  root->scheduler = this;
  root->owner = owner;
  root->kind = kind;
  root->handle = handle;
  root->id = nextId_++;
  // Must be set before the first resume: an awaited Task copies this pointer from its awaiter, and
  // Suspend reads it.
  handle.promise().root = root.get();
  RoutineRoot* started = root.get();
  // Stored before running, so a Cancel made during the first step finds it. The unique_ptr keeps
  // the root's address stable while nested starts grow the vector.
  roots_.push_back(std::move(root));

  unsigned id = started->id;
  ++depth_;
  Resume(started, handle);
  // Read before Sweep, which may free the root.
  bool ended = started->done;
  --depth_;
  Sweep();
  return ended ? 0 : id;
}

void Scheduler::Cancel(unsigned id) {
  for (auto& root : roots_) {
    if (root->id == id) root->cancelled = true;
  }
  Sweep();
}

// Ends routines of both kinds. A null owner matches those started without one.
void Scheduler::CancelOwner(const Component* owner) {
  for (auto& root : roots_) {
    if (root->owner == owner) root->cancelled = true;
  }
  Sweep();
}

void Scheduler::CancelOwner(const Component* owner, RoutineKind kind) {
  for (auto& root : roots_) {
    if (root->owner == owner && root->kind == kind) root->cancelled = true;
  }
  Sweep();
}

void Scheduler::Add(RoutineRoot* root, std::coroutine_handle<> handle, WaitRequest request) {
  Waiting wait{root, handle, std::move(request), time_.frameCount};
  double now = wait.request.clock == TimeKind::Scaled ? time_.time : time_.unscaledTime;
  // Used by Deadline waits only: a 2 second wait begun at time 10 is due at 12.
  wait.deadline = now + wait.request.seconds;
  switch (wait.request.phase) {
    case WaitRequest::Phase::UpdatePassYield: yields_.push_back(std::move(wait)); break;
    case WaitRequest::Phase::UpdatePassTest: tests_.push_back(std::move(wait)); break;
    case WaitRequest::Phase::AfterUpdate: engineWaits_.push_back(std::move(wait)); break;
  }
}

void Scheduler::Resume(RoutineRoot* root, std::coroutine_handle<> handle) {
  // Counts nested resumes, so Sweep leaves alone a frame that is still executing, even if it has
  // cancelled itself.
  ++root->running;
  handle.resume();
  --root->running;
  if (root->done) Finish(*root);
}

void Scheduler::Finish(RoutineRoot& root) {
  if (!root.failure) return;
  log_.Error("Unhandled failure in a step of " + OwnerName(root.owner) + ": " +
             Describe(root.failure));
  root.failure = nullptr;
}

void Scheduler::RunList(std::vector<Waiting>& list, bool (Scheduler::*ready)(Waiting&)) {
  ++depth_;
  std::vector<Waiting> current;
  // Steps resumed below may append new waits to the member list; iterating a swapped-out copy
  // keeps that from invalidating the loop.
  current.swap(list);
  std::vector<Waiting> still;
  for (Waiting& wait : current) {
    // An earlier step in this pass may have cancelled this one; dropping the entry here leaves its
    // frame to Sweep.
    if (wait.root->cancelled) continue;
    bool isReady = false;
    try {
      isReady = (this->*ready)(wait);
    } catch (...) {
      // A condition that throws fails its step, like a throw inside the step.
      wait.root->failure = std::current_exception();
      // Lets Sweep destroy the frame, which is still suspended at its wait.
      wait.root->done = true;
      Finish(*wait.root);
      continue;
    }
    if (isReady) {
      Resume(wait.root, wait.handle);
    } else {
      still.push_back(std::move(wait));
    }
  }
  // Waits that began during this pass come after those still waiting from before.
  for (Waiting& added : list) still.push_back(std::move(added));
  list.swap(still);
  --depth_;
  Sweep();
}

bool Scheduler::YieldReady(Waiting& wait) { return wait.frame < time_.frameCount; }

bool Scheduler::TestReady(Waiting& wait) {
  // A step resumed from the yields can add a test before the tests run in the same pass; this
  // holds it until a later frame. A delay of 0.5 begun in frame 10, with steps of 0.25, therefore
  // gathers 0.25 in frame 11 and resumes in frame 12.
  if (wait.frame >= time_.frameCount) return false;
  if (wait.request.timing == WaitRequest::Timing::Accumulate) {
    wait.elapsed += wait.request.clock == TimeKind::Scaled ? time_.deltaTime
                                                           : time_.unscaledDeltaTime;
    return wait.elapsed + kTimeTolerance >= wait.request.seconds;
  }
  return !wait.request.condition || wait.request.condition();
}

bool Scheduler::EngineReady(Waiting& wait) {
  if (wait.frame >= time_.frameCount) return false;
  // A wait without a deadline needs only the frame change checked above.
  if (wait.request.timing != WaitRequest::Timing::Deadline) return true;
  double now = wait.request.clock == TimeKind::Scaled ? time_.time : time_.unscaledTime;
  return now + kTimeTolerance >= wait.deadline;
}

void Scheduler::RunUpdatePass() {
  // Yields first, so a flag set by a resumed step is seen by a condition in this pass.
  RunList(yields_, &Scheduler::YieldReady);
  RunList(tests_, &Scheduler::TestReady);
}

void Scheduler::RunEngineWaits() { RunList(engineWaits_, &Scheduler::EngineReady); }

void Scheduler::Sweep() {
  // The outermost pass or Start lowers the depth to 0 and then sweeps, picking up whatever was
  // skipped here.
  if (depth_ > 0) return;
  auto gone = [](const std::unique_ptr<RoutineRoot>& root) {
    return (root->done || root->cancelled) && root->running == 0;
  };
  auto waitGone = [](const Waiting& wait) {
    return (wait.root->done || wait.root->cancelled) && wait.root->running == 0;
  };
  // Waits go before roots, since the test reads through each wait's root pointer.
  for (auto* list : {&yields_, &tests_, &engineWaits_}) {
    list->erase(std::remove_if(list->begin(), list->end(), waitGone), list->end());
  }
  for (auto& root : roots_) {
    if (gone(root) && root->handle) {
      // Destroying the outermost frame also destroys the tasks it was awaiting.
      root->handle.destroy();
      root->handle = {};
    }
  }
  roots_.erase(std::remove_if(roots_.begin(), roots_.end(), gone), roots_.end());
}

// Cancelled roots may linger until a sweep, so they are left out of the count.
std::size_t Scheduler::liveRoutines() const {
  return static_cast<std::size_t>(std::count_if(roots_.begin(), roots_.end(), [](const auto& r) {
    return !r->done && !r->cancelled;
  }));
}

}  // namespace engine
