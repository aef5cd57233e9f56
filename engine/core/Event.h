#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A multicast delegate. Subscribe appends a handler; Unsubscribe removes the last
/// entry with the same owner and method (an absent one is ignored); Raise calls the
/// handlers in order on the list as it was when the raise began, synchronously. An
/// exception from a handler ends the raise and reaches the raiser. A handler whose
/// owner (an engine object) has been destroyed is skipped.
template <class... Args>
class Event {
 public:
  template <class T>
  void Subscribe(T* owner, void (T::*method)(Args...)) {
    Entry entry{KeyOf(owner, method), LifeOf(owner),
                [owner, method](Args... args) { (owner->*method)(args...); }};
    Change([&](std::vector<Entry>& list) { list.push_back(std::move(entry)); });
  }

  template <class T>
  void Unsubscribe(T* owner, void (T::*method)(Args...)) {
    Key key = KeyOf(owner, method);
    Change([&](std::vector<Entry>& list) {
      for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->key == key) {
          list.erase(std::next(it).base());
          return;
        }
      }
    });
  }

  /// Calls every handler subscribed when the raise began.
  void Raise(Args... args) const {
    std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      if (entry.life && !entry.life->alive) continue;
      entry.call(args...);
    }
  }
  void operator()(Args... args) const { Raise(args...); }

  bool empty() const { return !entries_ || entries_->empty(); }
  std::size_t size() const { return entries_ ? entries_->size() : 0; }

 private:
  struct Key {
    const void* owner = nullptr;
    std::type_index type = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    std::shared_ptr<Life> life;
    std::function<void(Args...)> call;
  };

  template <class T, class M>
  static Key KeyOf(T* owner, M method) {
    static_assert(sizeof(M) <= sizeof(Key::method), "member pointer too large for an event key");
    Key key{owner, typeid(T), {}};
    std::memcpy(key.method.data(), &method, sizeof(M));
    return key;
  }

  template <class T>
  static std::shared_ptr<Life> LifeOf(T* owner) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return owner->life();
    } else {
      return nullptr;
    }
  }

  // The list is replaced as a whole on each change, so a raise in progress keeps the
  // list it began with.
  template <class F>
  void Change(F&& edit) {
    auto next = entries_ ? std::make_shared<std::vector<Entry>>(*entries_)
                         : std::make_shared<std::vector<Entry>>();
    edit(*next);
    entries_ = std::move(next);
  }

  std::shared_ptr<const std::vector<Entry>> entries_;
};

}  // namespace engine
