#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// The dependency-injection container of one context. A binding maps a class (the
/// contract, no identifier) to one existing instance; the container never creates
/// objects. Resolution looks here first, then in the parent context.
class Container {
 public:
  explicit Container(Container* parent = nullptr) : parent_(parent) {}
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  Container* parent() const { return parent_; }

  /// Binds the class T to this instance; every request for T gets it.
  template <class T>
  void BindInstance(const Ref<T>& instance) {
    bindings_[typeid(T)] = Binding{static_cast<void*>(instance.Get()), instance.life()};
  }
  /// Binds an object under its most-derived class, known only at run time
  /// (scene data that binds a referenced component). `object` must point to the
  /// most-derived object of that class.
  void BindDynamic(std::type_index type, void* object, std::shared_ptr<Life> life) {
    bindings_[type] = Binding{object, std::move(life)};
  }

  /// The instance bound to T here or in a parent, or null.
  template <class T>
  Ref<T> TryResolve() const {
    for (const Container* c = this; c; c = c->parent_) {
      auto it = c->bindings_.find(typeid(T));
      if (it != c->bindings_.end()) return Ref<T>(static_cast<T*>(it->second.object), it->second.life);
    }
    return {};
  }
  template <class T>
  bool HasBinding() const {
    return static_cast<bool>(TryResolve<T>());
  }

 private:
  struct Binding {
    void* object = nullptr;
    std::shared_ptr<Life> life;
  };

  Container* parent_;
  std::unordered_map<std::type_index, Binding> bindings_;
};

}  // namespace engine
