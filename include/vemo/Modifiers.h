// Priority, zone and merge modifiers.
#pragma once

#include "vemo/modifiers/AlignedDimDirAndLengthSamePriorityAlgo.h"
#include "vemo/modifiers/AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo.h"
#include "vemo/modifiers/AngularDimensionsWithSameMeasuringAngleMergingAlgo.h"
#include "vemo/modifiers/DimensionPriorityModifierByStrategyAlgo.h"
#include "vemo/modifiers/InterViewDimensionFungibleAlgorithm.h"
#include "vemo/modifiers/SameCircularDimFungibilityAlgo.h"
#include "vemo/modifiers/SymmetryDimFungibilityAlgo.h"
