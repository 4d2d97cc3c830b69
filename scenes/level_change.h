#pragma once

// The scene pieces of the level change and the ending, each built in a file of its own.
#include "scenes/end_text_room.h"
#include "scenes/level3_end_screen.h"
#include "scenes/sister_scenes.h"
#include "scenes/the_end_scene.h"
#include "scenes/train.h"
