// Priority, zone and merge modifiers.
#pragma once

#include "vemo/modifiers/AlignedDimDirAndLengthSamePriorityAlgo.h"
#include "vemo/modifiers/AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo.h"
#include "vemo/modifiers/AngularDimensionPriorityModifierAlgo.h"
#include "vemo/modifiers/AngularDimensionsWithSameMeasuringAngleMergingAlgo.h"
#include "vemo/modifiers/ArcCenterDimPriorityAlgo.h"
#include "vemo/modifiers/ChamferOffsetDimPriorityDecreasingAlgo.h"
#include "vemo/modifiers/DimensionPriorityModifierByStrategyAlgo.h"
#include "vemo/modifiers/HighPriorityAngularDimIdentifierAlgo.h"
#include "vemo/modifiers/InterViewDimensionFungibleAlgorithm.h"
#include "vemo/modifiers/MergeLinearDimWithOffsetDimAlgo.h"
#include "vemo/modifiers/MergeOffsetDimWithLinearDiameterDimAlgo.h"
#include "vemo/modifiers/MoveConstructionLineDimsToYellowZoneAlgo.h"
#include "vemo/modifiers/OriginToDatumPriorityAlgo.h"
#include "vemo/modifiers/OverallOffsetDimPriorityIncreasingAlgo.h"
#include "vemo/modifiers/SameCircularDimFungibilityAlgo.h"
#include "vemo/modifiers/SymmetryDimFungibilityAlgo.h"
