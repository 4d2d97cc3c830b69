#include "devtools/measure_dist.h"
