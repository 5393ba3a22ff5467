// The view interfaces a host implements, and the system's own sketch view classes.
#pragma once

#include "vemo/engine/views/Extents.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/engine/views/ViewInterfaces.h"
