// The view interfaces a host implements, and the system's own sketch view classes.
#pragma once

#include "engine/Extents.h"
#include "engine/ViewInterfaces.h"
#include "engine/SketchView.h"
