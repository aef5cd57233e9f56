#pragma once

#include "Scripts/UI/Input/Boosters/BoostButton.h"

/// The boost button of the box disguise: raises boostBox at the reward and again at the end.
class BoostBox final : public BoostButton {
 public:
  static void Describe(engine::Schema<BoostBox>& s);

 protected:
  void BoosterLogic() override;
};
