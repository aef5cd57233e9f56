#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class Scheduler;
class Component;

/// Which part of the frame resumes a routine, and what ends it early.
enum class RoutineKind {
  Async,   ///< async step: resumed in the update pass; ends when its owner is destroyed
  Engine,  ///< engine waiting step: resumed after the per-frame callbacks; also ends when
           ///< its owner's object is deactivated
};

/// One started routine: the outermost coroutine and who owns it. Internal to the
/// scheduler; routines only see it through their promise.
struct RoutineRoot {
  Scheduler* scheduler = nullptr;
  Component* owner = nullptr;
  RoutineKind kind = RoutineKind::Async;
  std::coroutine_handle<> handle;
  std::exception_ptr failure;
  bool done = false;
  bool cancelled = false;
  int running = 0;
  unsigned id = 0;
};

/// Identifies an engine waiting step so it can be stopped.
struct CoroutineHandle {
  unsigned id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class T = void>
class Task;

namespace detail {

struct PromiseBase {
  RoutineRoot* root = nullptr;
  std::coroutine_handle<> continuation;
  std::exception_ptr failure;

  std::suspend_always initial_suspend() noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
      PromiseBase& promise = self.promise();
      if (promise.continuation) return promise.continuation;
      // The outermost routine has ended: the scheduler frees it after the resume.
      if (promise.root) {
        promise.root->done = true;
        promise.root->failure = promise.failure;
      }
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object();
  template <class U>
  void return_value(U&& result) {
    value.emplace(std::forward<U>(result));
  }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object();
  void return_void() {}
};

}  // namespace detail

/// A coroutine of the frame loop. It starts when it is handed to RunAsync or
/// StartCoroutine (running at once up to its first wait), or when another Task
/// awaits it (which then resumes when it ends, getting its value or its failure).
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle handle) : handle_(handle) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
    handle_.promise().root = awaiting.promise().root;
    handle_.promise().continuation = awaiting;
    return handle_;
  }
  T await_resume() {
    if (!handle_) throw std::logic_error("awaited an empty task");
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    if constexpr (!std::is_void_v<T>) return std::move(*handle_.promise().value);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() {
  return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() {
  return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

/// Clock of a delay or a timed wait.
enum class TimeKind { Scaled, Unscaled };

/// Where a suspended routine waits; each awaitable below makes one.
struct WaitRequest {
  enum class Phase { UpdatePassYield, UpdatePassTest, AfterUpdate };
  enum class Timing { None, Accumulate, Deadline };

  explicit WaitRequest(Phase phase, std::function<bool()> condition = nullptr, float seconds = 0.0f,
                       TimeKind clock = TimeKind::Scaled, Timing timing = Timing::None)
      : phase(phase), condition(std::move(condition)), seconds(seconds), clock(clock), timing(timing) {}

  Phase phase;
  std::function<bool()> condition;  // tested while waiting; null means "ready at once"
  float seconds;
  TimeKind clock;
  Timing timing;
};

/// Registers the suspended coroutine with its routine's scheduler.
void Suspend(RoutineRoot* root, std::coroutine_handle<> waiting, WaitRequest request);

template <class Derived>
struct WaitAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> waiting) {
    Suspend(waiting.promise().root, waiting, static_cast<Derived*>(this)->Request());
  }
  void await_resume() const noexcept {}
};

/// Async step: resume at the next update pass (never at once).
struct YieldFrame : WaitAwaiter<YieldFrame> {
  WaitRequest Request() const { return WaitRequest(WaitRequest::Phase::UpdatePassYield); }
};

/// Async step: resume at the first update pass, after the current frame, at which
/// `condition` holds. It is tested once per pass, never in the call that begins it.
struct WaitUntil : WaitAwaiter<WaitUntil> {
  explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
  WaitRequest Request() const { return WaitRequest(WaitRequest::Phase::UpdatePassTest, condition); }
  std::function<bool()> condition;
};

/// Async step: wait `seconds` of scaled (or unscaled) time, counted from the next pass.
struct Delay : WaitAwaiter<Delay> {
  explicit Delay(float seconds, TimeKind clock = TimeKind::Scaled)
      : seconds(seconds), clock(clock) {}
  WaitRequest Request() const {
    return WaitRequest(WaitRequest::Phase::UpdatePassTest, nullptr, seconds, clock,
            WaitRequest::Timing::Accumulate);
  }
  float seconds;
  TimeKind clock;
};

/// Engine waiting step: resume next frame, after the per-frame callbacks.
struct NextFrame : WaitAwaiter<NextFrame> {
  WaitRequest Request() const { return WaitRequest(WaitRequest::Phase::AfterUpdate); }
};

/// Engine waiting step: resume once `seconds` of scaled time have passed.
struct WaitForSeconds : WaitAwaiter<WaitForSeconds> {
  explicit WaitForSeconds(float seconds) : seconds(seconds) {}
  WaitRequest Request() const {
    return WaitRequest(WaitRequest::Phase::AfterUpdate, nullptr, seconds, TimeKind::Scaled,
            WaitRequest::Timing::Deadline);
  }
  float seconds;
};

/// Engine waiting step: resume once `seconds` of real time have passed (runs while
/// the time scale is 0).
struct WaitForSecondsRealtime : WaitAwaiter<WaitForSecondsRealtime> {
  explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
  WaitRequest Request() const {
    return WaitRequest(WaitRequest::Phase::AfterUpdate, nullptr, seconds, TimeKind::Unscaled,
            WaitRequest::Timing::Deadline);
  }
  float seconds;
};

}  // namespace engine
