// The algorithm framework: settings and their text form, definitions, the registry, algorithm families and contexts, and the built-in table.
#pragma once

#include "framework/AlgorithmType.h"
#include "framework/AlgoSettings.h"
#include "framework/ExtraKeySettings.h"
#include "framework/AutoDimensionAlgorithmDef.h"
#include "framework/AlgorithmFamilies.h"
#include "framework/AutoDimensionAlgoManager.h"
#include "framework/BuiltInAlgorithmDefs.h"
#include "framework/AlgorithmsInitializer.h"
