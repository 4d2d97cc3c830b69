#include "devtools/tower_cam_setup.h"
