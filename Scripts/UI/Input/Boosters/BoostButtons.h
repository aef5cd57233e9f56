#pragma once

#include "engine/core/Component.h"

/// Marks the object that holds the boost buttons; it has no behaviour.
class BoostButtons : public engine::Component {};
