// The engine: the global interface, the engine facade, recipes with their settings and snapshots, the per-view working data and the part complexity score.
#pragma once

#include "engine/GlobalInterface.h"
#include "engine/DimensionEngine.h"
#include "engine/ViewData.h"
#include "engine/RecipeSettings.h"
#include "engine/DimensionRecipe.h"
#include "engine/RecipeState.h"
#include "engine/PartComplexityMeasurement.h"
