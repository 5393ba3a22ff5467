// The sketch mode's redundancy removers: the eighteen removers a host registers, in the order of the remover
// table, each noting what its runs changed so that the sketch mode can show which proposals they demoted,
// raised or merged.
#pragma once

#include <functional>
#include <string>

#include "vemo/vemo.h"

namespace Example {

// Registers the removers with enabled default settings (the ones that lower or raise priorities by 50) at the
// stages of their families: the priority-modifier family with the modifiers, the removal family after the
// built-in redundant dimension removal.
void registerRedundancyRemovers();

// Forgets what the removers' runs changed so far.
void clearRemoverChanges();

// Prints what the removers' runs changed since the last clear, remover by remover in the order they ran, one
// line per proposal (described by the function given): zones moved, priority lowered or raised, the
// requirement it was merged into; each proposal named carries the remover's footprint bit.
void printRemoverChanges(const std::function<std::string(const Vemo::FungibleConstraint&)>& describe);

}  // namespace Example
