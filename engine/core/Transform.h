#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;

/// Position, rotation and scale of a scene object, and its place in the hierarchy.
/// The world is left-handed: +X right, +Y up, +Z forward. Angles are in degrees;
/// Euler angles apply Z first, then X, then Y (q = qY * qX * qZ).
/// A Transform lives inside its SceneObject and shares its lifetime.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& gameObject() const { return owner_; }
  /// The owning object's liveness (for Refs and tweens on this transform).
  const std::shared_ptr<Life>& life() const;

  Transform* parent() const { return parent_; }
  /// Re-parents; with worldPositionStays the world pose is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Child by index; throws std::out_of_range for a bad index.
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  /// The first direct child with this name, or nullptr.
  Transform* Find(std::string_view name) const;
  bool IsChildOf(const Transform& ancestor) const;

  glm::vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 value) { localPosition_ = value; }
  glm::quat localRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat value) { localRotation_ = glm::normalize(value); }
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 value) { localScale_ = value; }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 position() const;
  void SetPosition(glm::vec3 value);
  glm::quat rotation() const;
  void SetRotation(glm::quat value);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  /// World scale, ignoring rotation skew (the product of the local scales).
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }

  /// Turns forward (+Z) toward a world point, keeping `worldUp` as up where it can.
  void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = glm::vec3(0, 1, 0));
  void Rotate(glm::vec3 eulerDegrees);
  void Translate(glm::vec3 worldOffset) { SetPosition(position() + worldOffset); }

 private:
  friend class SceneObject;
  friend class World;
  void DetachFromParent();

  SceneObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
};

/// Rotation from Euler angles in degrees (Z, then X, then Y).
glm::quat EulerToQuat(glm::vec3 degrees);
/// Euler angles in degrees, each in [0, 360), of a rotation (inverse of EulerToQuat).
glm::vec3 QuatToEuler(glm::quat rotation);

}  // namespace engine
