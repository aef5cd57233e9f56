#pragma once

#include <memory>

namespace engine {

/// The liveness flag shared by an engine object and everything that refers to it
/// weakly (Refs, tweens, coroutines). It outlives the object.
struct Life {
  bool alive = true;
};

/// Base of everything the scene owns (scene objects and components): gives it a
/// Life that turns false once the object is really destroyed.
class Object {
 public:
  Object() : life_(std::make_shared<Life>()) {}
  virtual ~Object() { life_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// The shared liveness flag; hold it to learn later whether this object still exists.
  const std::shared_ptr<Life>& life() const { return life_; }

 protected:
  /// Marks the object dead before its memory goes (used by the scene on destroy).
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<Life> life_;
};

}  // namespace engine
