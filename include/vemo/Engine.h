// The engine: the global interface, the engine facade, recipes with their settings and snapshots, the per-view working
// data and the part complexity score.
#pragma once

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/GlobalInterface.h"
#include "vemo/engine/PartComplexityMeasurement.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/RecipeSettings.h"
#include "vemo/engine/model/RecipeState.h"
#include "vemo/engine/model/ViewData.h"
