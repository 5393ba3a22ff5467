// Priority, zone and merge modifiers.
#pragma once

#include "vemo/modifiers/DimensionPriorityModifierByStrategyAlgo.h"
