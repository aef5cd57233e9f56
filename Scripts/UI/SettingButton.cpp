/*
 * Plays a click sound through the sound manager when the button on the same object is pressed.
 */
#include "Scripts/UI/SettingButton.h"

#include "Scripts/Managers/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/ui/Button.h"

void SettingButton::Awake() {
  button = gameObject().GetComponent<engine::Button>();
  button->onClick.AddListener(*this, [this] {
    // The pitch is drawn inside the listener, once per click.
    soundManager->PlaySound(SoundManager::AudioType::click, 1.0f, soundManager->RandomPitch());
  });
}

void SettingButton::Describe(engine::Schema<SettingButton>& s) { s.Inject(&SettingButton::soundManager); }

ENGINE_COMPONENT(SettingButton);
