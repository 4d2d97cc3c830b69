#pragma once

// The scene pieces of the level change and the ending, each built in a file of its own.
#include "scenes/level3/level3_end_screen.h"
#include "scenes/level3/the_end_scene.h"
#include "scenes/pieces/end_text_room.h"
#include "scenes/pieces/train.h"
#include "scenes/title/sister_scenes.h"
