#pragma once

// What nearly every game source includes, parsed once for the game library: the engine's
// object model, its log, time and routines, and the standard containers.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
