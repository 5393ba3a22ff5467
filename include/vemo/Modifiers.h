// Priority, zone and merge modifiers and their shared helpers.
#pragma once

#include "modifiers/ModifierUtils.h"
