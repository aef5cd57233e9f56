/*
 * Ties BoostButton's flow to boostSpeed; the image, label and SDK headers are included because
 * DescribeBoostButton is instantiated here and needs those types complete.
 */
#include "Scripts/UI/Input/Boosters/BoostSpeed.h"

#include "Scripts/Managers/GameManager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/Scripts/Managers/PelkoSdk.h"

void BoostSpeed::Describe(engine::Schema<BoostSpeed>& s) { DescribeBoostButton(s); }

void BoostSpeed::BoosterLogic() {
  gameManager->UpdateGameState(GameState::boostSpeed);
  world().log().Info("boostSpeed button");
}

ENGINE_COMPONENT(BoostSpeed);
