/*
 * Registers the component, which adds no fields or methods.
 */
#include "Scripts/UI/Input/Boosters/BoostButtons.h"

#include "engine/core/Schema.h"

ENGINE_COMPONENT(BoostButtons);
