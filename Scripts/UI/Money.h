#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MoneyManager;
namespace engine {
class Label;
template <class C>
class Schema;
}  // namespace engine

/// The coin label: shows the balance when enabled and every change after that. Needs
/// a rich-text label on its own object.
class Money : public engine::Component {
 public:
  static void Describe(engine::Schema<Money>& s);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Shows the new balance.
  void ChangeCoin(std::int32_t amount);

 private:
  engine::Ref<MoneyManager> moneyManager;
  engine::Ref<engine::Label> text;
};
