// Priority, zone and merge modifiers.
#pragma once
