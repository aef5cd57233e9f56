/*
 * Sets a flag on pointer down and clears it on pointer up; with two pointers held, the first
 * release already clears it.
 */
#include "Scripts/UI/Input/InputHandler.h"

#include "engine/core/Schema.h"

void InputHandler::Describe(engine::Schema<InputHandler>& s) { s.Field("onDown", &InputHandler::onDown); }

void InputHandler::OnPointerDown(engine::PointerEventData&) { onDown = true; }

void InputHandler::OnPointerUp(engine::PointerEventData&) { onDown = false; }

ENGINE_COMPONENT(InputHandler);
