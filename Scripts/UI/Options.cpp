/*
 * Hides the panel object on waking and does nothing to it afterwards.
 */
#include "Scripts/UI/Options.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"

void Options::Awake() { ui->SetActive(false); }

void Options::Describe(engine::Schema<Options>& s) { s.Field("ui", &Options::ui); }

ENGINE_COMPONENT(Options);
