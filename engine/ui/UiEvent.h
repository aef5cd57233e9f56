#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/Object.h"
#include "engine/core/PersistentCall.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"

namespace engine {

/// The event of a UI control (a button's click, a toggle's change): calls wired in the
/// scene file, then listeners added at run time. Lives inside its control.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// Adds a run-time listener, called after the wired calls in the order added.
  /// Returns an id for RemoveListener.
  int AddListener(Listener listener) { return Append(nullptr, std::move(listener)); }
  /// Adds a listener that is skipped once `owner` has been destroyed, so a listener
  /// that uses its component never runs on a dead one.
  int AddListener(const Object& owner, Listener listener) { return Append(owner.life(), std::move(listener)); }
  /// Removes the listener with this id; an unknown id is ignored.
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
  }
  /// Removes every run-time listener; the scene-wired calls stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  /// The calls wired in the scene file, in file order.
  std::vector<PersistentCall>& persistentCalls() { return persistent_; }
  const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }

  /// Runs the wired calls, then the listeners, each inside the world's guard with
  /// `what` naming it in the log: one that throws is logged and the rest still run.
  /// Works on the lists as they were when it began. A wired call without its own
  /// argument is given the event's value when the event has one.
  void Invoke(World& world, std::string_view what, Args... args) {
    const std::vector<PersistentCall> calls = persistent_;
    const std::vector<Entry> listeners = listeners_;
    for (const PersistentCall& call : calls) {
      world.Guard(what, [&] { InvokeWired(call, args...); });
    }
    for (const Entry& entry : listeners) {
      if (entry.life && !entry.life->alive) continue;
      world.Guard(what, [&] { entry.call(args...); });
    }
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Life> life;
    Listener call;
  };

  int Append(std::shared_ptr<Life> life, Listener listener) {
    int id = nextId_++;
    listeners_.push_back({id, std::move(life), std::move(listener)});
    return id;
  }

  static void InvokeWired(const PersistentCall& call, Args... args) {
    if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<Json, Args> && ...)) {
      Component* target = call.target.Get();
      if (!call.argument && call.method && target) {
        const Json value(args...);
        call.method->call(*target, &value);
        return;
      }
    }
    call.Invoke();
  }

  std::vector<PersistentCall> persistent_;
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

/// In a scene file a UI event is the array of its wired calls
/// ([{"target": id, "component": "ClickSound", "method": "PlaySound"}, ...]).
template <class... Args>
struct FieldIO<UiEvent<Args...>> {
  static void Read(UiEvent<Args...>& out, const Json& value, LoadContext& context) {
    FieldIO<std::vector<PersistentCall>>::Read(out.persistentCalls(), value, context);
  }
};

}  // namespace engine
