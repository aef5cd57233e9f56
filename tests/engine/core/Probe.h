#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace testing_core {

/// A component that records its callbacks as "name:Callback" and runs optional hooks.
class Probe : public engine::Component {
 public:
  Probe(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  std::function<void()> onAwake, onStart, onUpdate, onLateUpdate;

  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", nullptr); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
  void OnDisable() override { Note("OnDisable", nullptr); }
  void OnDestroy() override { Note("OnDestroy", nullptr); }

  void Note(const std::string& what, const std::function<void()>& hook) {
    if (journal_) journal_->push_back(name_ + ":" + what);
    // A copy, so a hook may clear or replace itself while it runs.
    if (auto run = hook) run();
  }

 private:
  std::vector<std::string>* journal_;
  std::string name_;
};

/// Removes entries of one callback kind, to keep expectations short.
inline std::vector<std::string> Without(std::vector<std::string> journal, const std::string& suffix) {
  std::erase_if(journal, [&](const std::string& e) { return e.ends_with(suffix); });
  return journal;
}

constexpr float kDt = 1.0f / 60.0f;

}  // namespace testing_core
