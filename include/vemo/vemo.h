// Umbrella header of the dimensioning engine: includes every public header,
// the platform geometry and cellmap layers included.
#pragma once

#include "vemo/Analysis.h"
#include "vemo/Constraints.h"
#include "vemo/Dimensions.h"
#include "vemo/Engine.h"
#include "vemo/Framework.h"
#include "vemo/Modifiers.h"
#include "vemo/Persistence.h"
#include "vemo/Platform.h"
#include "vemo/Redundancy.h"
#include "vemo/ResultModel.h"
#include "vemo/SketchJson.h"
#include "vemo/Utilities.h"
#include "vemo/Views.h"
