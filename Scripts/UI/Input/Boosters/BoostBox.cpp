/*
 * Plugs the box boost into BoostButton's ad and countdown flow; since both BoosterLogic calls
 * raise the same state, listeners must treat it as a toggle.
 */
#include "Scripts/UI/Input/Boosters/BoostBox.h"

#include "Scripts/Managers/GameManager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/Scripts/Managers/PelkoSdk.h"

void BoostBox::Describe(engine::Schema<BoostBox>& s) { DescribeBoostButton(s); }

void BoostBox::BoosterLogic() {
  gameManager->UpdateGameState(GameState::boostBox);
  world().log().Info("boostBox button");
}

ENGINE_COMPONENT(BoostBox);
