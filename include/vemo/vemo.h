// Umbrella header of the dimensioning engine: includes every public header,
// the platform geometry and cellmap layers included.
#pragma once

#include "Platform.h"
#include "Views.h"
#include "ResultModel.h"
#include "Engine.h"
#include "Utilities.h"
#include "Framework.h"
#include "Analysis.h"
#include "Modifiers.h"
#include "SketchJson.h"
