#include "devtools/prefab_maker.h"
