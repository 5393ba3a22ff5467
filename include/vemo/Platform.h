// The platform layers the engine's programming interface exposes: the
// geometry library (KrGe...) and the cellmap library (Trell).
#pragma once

#include "vemo/krge/KrGe.h"
#include "vemo/trell/Trell.h"
