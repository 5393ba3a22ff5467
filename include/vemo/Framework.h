// The algorithm framework: settings and their text form, definitions (the built-in catalogue and the host's template),
// the registry, algorithm families and contexts, and the built-in table.
#pragma once

#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/AlgorithmType.h"
#include "vemo/framework/AlgorithmsInitializer.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/framework/HostAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"
