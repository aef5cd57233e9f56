/*
 * Stores only the local pose and derives world values on demand by walking up the parents, so
 * moving a parent moves its descendants with no update step, and reads cost more the deeper the
 * object sits. World setters convert into the parent's space before storing. Parent pointers and
 * child lists mirror each other and are changed together in SetParent and DetachFromParent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// fmod keeps the sign of its input: -90 stays -90 and becomes 270, while 720 gives 0.
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod can land on 360 after rounding a tiny negative value.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat EulerToQuat(glm::vec3 degrees) {
  glm::vec3 r = glm::radians(degrees);
  // The function takes its angles in the order Y, X, Z, unlike the vector.
  return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

// Several angle triples describe one rotation, so the result can differ from what was set: x comes
// out within 90 degrees of level, and (100, 0, 0) returns as about (80, 180, 180).
glm::vec3 QuatToEuler(glm::quat rotation) {
  float y = 0.0f;
  float x = 0.0f;
  float z = 0.0f;
  glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), y, x, z);
  glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

const std::shared_ptr<Life>& Transform::life() const { return owner_.life(); }

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range("child index " + std::to_string(index) + " out of range on '" +
                            owner_.name() + "' with " + std::to_string(childCount()) +
                            " children");
  }
  return *children_[static_cast<std::size_t>(index)];
}

// A root reports 0, just like a first child.
int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

Transform* Transform::Find(std::string_view name) const {
  for (Transform* child : children_) {
    if (child->owner_.name() == name) return child;
  }
  return nullptr;
}

// Starts at this transform, so it is true for itself; SetParent relies on that to refuse parenting
// an object to itself as well as to a descendant.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Keeps the order of the remaining siblings; those after the gap move down one index.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    throw std::invalid_argument("cannot parent '" + owner_.name() + "' under its own child '" +
                                parent->owner_.name() + "'");
  }
  // The active state and world pose depend on the old parent, so they are read before detaching.
  bool wasActive = owner_.activeInHierarchy();
  glm::vec3 worldPosition = position();
  glm::quat worldRotation = rotation();
  glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = parent;
  // A re-parented object becomes the last sibling.
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Divides per axis, undoing the product in lossyScale: world scale 2 under a parent of scale 4
    // is stored as 0.5.
    localScale_ = worldScale / parentScale;
  }
  // Comes last, so the owner sees the new parent and final pose; the former active state can no
  // longer be read by then.
  owner_.OnParentChanged(wasActive);
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { localRotation_ = EulerToQuat(degrees); }

glm::mat4 Transform::localToWorldMatrix() const {
  // Applies right to left: scale, rotation, translation, then the parent. With scale 2, a 90
  // degree turn about Y and position (0, 0, 5), the point (1, 0, 0) goes to (2, 0, 0), (0, 0, -2)
  // and finally (0, 0, 3).
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                    glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 value) {
  // Undoes the parent's scale too: under a parent at (10, 0, 0) with scale 2, world (14, 0, 0) is
  // stored as (2, 0, 0).
  localPosition_ = parent_ ? parent_->InverseTransformPoint(value) : value;
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat value) {
  glm::quat world = glm::normalize(value);
  // Solves world = parent * local for local: a parent turned 30 degrees about Y and a world turn
  // of 90 leave 60.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
  glm::vec3 direction = worldPoint - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::length(direction) < 1e-6f) return;
  direction = glm::normalize(direction);
  // Looking straight along `up` has no defined roll: pick another up.
  if (std::abs(glm::dot(direction, glm::normalize(worldUp))) > 0.9999f) {
    // Reached within about 0.8 degrees of the up axis, in either direction.
    worldUp = glm::vec3(0, 0, 1);
  }
  SetRotation(glm::quatLookAtLH(direction, worldUp));
}

void Transform::Rotate(glm::vec3 eulerDegrees) {
  // Multiplying on the right turns about the object's own axes; normalizing stops rounding errors
  // from building up over repeated calls.
  localRotation_ = glm::normalize(localRotation_ * EulerToQuat(eulerDegrees));
}

}  // namespace engine
