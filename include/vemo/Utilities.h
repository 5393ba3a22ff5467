// The utility functions every algorithm calls: geometric predicates and comparators, finders, dimension creation helpers, loop, edge and chamfer helpers, centre lines and membership tests, and the sketch type names.
#pragma once

#include "engine/GeometryUtils.h"
#include "engine/FinderUtils.h"
#include "engine/DimensionCreationUtils.h"
#include "engine/AxisAlignedLinearDimensionCreateHelper.h"
#include "engine/LoopUtils.h"
#include "engine/ChamferUtils.h"
#include "engine/CenterLineUtils.h"
#include "engine/SketchTypeNames.h"
