#pragma once

#include "Scripts/UI/Input/Boosters/BoostButton.h"

/// The boost button of the faster run: raises boostSpeed at the reward and again at the end.
class BoostSpeed final : public BoostButton {
 public:
  static void Describe(engine::Schema<BoostSpeed>& s);

 protected:
  void BoosterLogic() override;
};
