// The example host's summary of a read sketch: how many constraints and dimensions of each kind the JSON
// reader made, and how many of its records concern each kind.
#pragma once

#include <memory>
#include <string>

#include "vemo/vemo.h"

namespace Example {

// The word a sketch document uses for the proposal's kind. An axis constraint between two points is written
// "HorizontalPointsConstraint" or "VerticalPointsConstraint"; the type name of its class is the line form's.
std::string documentKind(const std::shared_ptr<Vemo::FungibleConstraint>& proposal);

// Prints one line per kind of constraint or dimension, in the order the kinds first appear in the reader's
// last view and then in its records: the number read and the number of errors and warnings of that kind.
void printReadSummary(const Vemo::JsonToViewConverter& reader);

}  // namespace Example
