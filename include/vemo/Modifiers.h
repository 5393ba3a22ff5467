// Priority, zone and merge modifiers.
#pragma once

#include "vemo/modifiers/ConcentricCirclesDimAndCircularDimMergerAlgo.h"
