// Priority, zone and merge modifiers.
#pragma once

#include "vemo/modifiers/ChamferDimPriorityAlgo.h"
#include "vemo/modifiers/ConcentricCirclesDimAndCircularDimMergerAlgo.h"
#include "vemo/modifiers/DiffenentXYPriorityReducingAlgo.h"
#include "vemo/modifiers/DimensionPriorityModifierByStrategyAlgo.h"
#include "vemo/modifiers/MoveChamferDimsToYellowZoneAlgo.h"
#include "vemo/modifiers/MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone.h"
#include "vemo/modifiers/MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo.h"
#include "vemo/modifiers/MoveUserDeletedConstraintsToRedZoneAlgo.h"
#include "vemo/modifiers/PointCheckingPriorityAlgo.h"
#include "vemo/modifiers/RelativelySmallDimWithDifferentXorYAlgo.h"
#include "vemo/modifiers/SmallDimPriorityModifierAlgo.h"
#include "vemo/modifiers/TangencyPointPriorityAlgo.h"
#include "vemo/modifiers/ThreeEdgesIntersectionDimPriorityAlgo.h"
#include "vemo/modifiers/UniqueSectionPriorityReducingAlgo.h"
