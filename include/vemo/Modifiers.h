// Priority, zone and merge modifiers.
#pragma once

#include "vemo/modifiers/ConcentricCirclesDimAndCircularDimMergerAlgo.h"
#include "vemo/modifiers/DimensionPriorityModifierByStrategyAlgo.h"
#include "vemo/modifiers/GeometryCorrectionConstraintsPriorityModifierAlgo.h"
#include "vemo/modifiers/RectangularLoopConstraintPriorityIncreasingAlgo.h"
#include "vemo/modifiers/SlotConstraintsPriorityIncreasingAlgo.h"
#include "vemo/modifiers/SlotPattern.h"
