#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

/// Thrown by dereferencing a null or destroyed Ref. The engine's callback guard
/// logs it and ends the current callback, so a missing reference never crashes.
class NullReference : public std::runtime_error {
 public:
  explicit NullReference(const std::string& what) : std::runtime_error(what) {}
};

/// A weak reference to an engine object (or an interface it implements). It reads
/// as null once the object is destroyed; -> and * on a null Ref throw NullReference.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  /// Refers to `target`, whose liveness is `life`. Usually made with MakeRef.
  Ref(T* target, std::shared_ptr<Life> life) : ptr_(target), life_(std::move(life)) {
    if (!ptr_) life_.reset();
  }
  /// Converts from a Ref to a derived type.
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.Get()), life_(ptr_ ? other.life() : nullptr) {}

  /// The target, or nullptr when empty or destroyed.
  T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  const std::shared_ptr<Life>& life() const { return life_; }

  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  /// A Ref to the same object seen as U, or null when it is not a U.
  template <class U>
  Ref<U> As() const {
    T* target = Get();
    if (!target) return {};
    U* cast = dynamic_cast<U*>(target);
    return cast ? Ref<U>(cast, life_) : Ref<U>();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T& Checked() const {
    T* target = Get();
    if (!target) {
      throw NullReference(std::string("reference to ") + typeid(T).name() +
                          (life_ ? " whose object was destroyed" : " is not set"));
    }
    return *target;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<Life> life_;
};

/// A Ref to an engine object (anything derived from Object).
template <class T>
Ref<T> MakeRef(T* object) {
  if (!object) return {};
  return Ref<T>(object, object->life());
}

}  // namespace engine
