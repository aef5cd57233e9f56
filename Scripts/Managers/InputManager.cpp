/*
 * Registers the relay as a component; its methods are inline in the header.
 */
#include "Scripts/Managers/InputManager.h"

ENGINE_COMPONENT(InputManager);
