#include "Scripts/UI/InEditor/ButtonDeleteData.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/ui/Button.h"
#include "services/Scripts/Managers/PelkoSdk.h"
#include "services/Scripts/SaveSystem/SaveSystem.h"

void ButtonDeleteData::Awake() { gameObject().SetActive(false); }

void ButtonDeleteData::Start() {
  button = gameObject().GetComponent<engine::Button>();
  // The record in memory stays as it is: its next save writes it back.
  button->onClick.AddListener(*this, [this] { sdk->SaveSystem().ResetData(); });
}

void ButtonDeleteData::Describe(engine::Schema<ButtonDeleteData>& s) { s.Inject(&ButtonDeleteData::sdk); }

ENGINE_COMPONENT(ButtonDeleteData);
