/*
 * Plays one click sound per call; Describe registers PlaySound by name so that scene data can
 * refer to it.
 */
#include "Scripts/UI/ClickSound.h"

#include "Scripts/Managers/SoundManager.h"
#include "engine/core/Schema.h"

void ClickSound::PlaySound() {
  soundManager->PlaySound(SoundManager::AudioType::click, 1.0f, soundManager->RandomPitch());
}

void ClickSound::Describe(engine::Schema<ClickSound>& s) {
  s.Inject(&ClickSound::soundManager).Method("PlaySound", &ClickSound::PlaySound);
}

ENGINE_COMPONENT(ClickSound);
