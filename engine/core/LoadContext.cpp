#include "engine/core/LoadContext.h"

#include "engine/core/World.h"

namespace engine {

void LoadContext::Error(const std::string& message) {
  std::string text = file_;
  if (!location_.empty()) text += ": " + location_;
  text += ": " + message;
  errors_.push_back(std::move(text));
}

void LoadContext::AddId(const std::string& id, SceneObject* object, bool explicitId) {
  auto [it, inserted] = ids_.try_emplace(id, IdEntry{object, explicitId, false});
  if (inserted) return;
  IdEntry& entry = it->second;
  // An explicit id wins over a plain name; two of the same kind are ambiguous.
  if (explicitId && !entry.explicitId) {
    entry = IdEntry{object, true, false};
  } else if (explicitId == entry.explicitId) {
    entry.ambiguous = true;
  }
}

SceneObject* LoadContext::FindId(const std::string& id) {
  auto it = ids_.find(id);
  if (it == ids_.end()) {
    Error("reference to unknown object '" + id + "'");
    return nullptr;
  }
  if (it->second.ambiguous) {
    Error("reference to '" + id + "' is ambiguous: several objects have that name; give one an \"id\"");
    return nullptr;
  }
  return it->second.object;
}

void LoadContext::Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }

void LoadContext::RunDeferred() {
  // Deferred work may defer more (a list of references): run until none is left.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    auto work = std::move(deferred_[i]);
    work();
  }
  deferred_.clear();
}

}  // namespace engine
