// What the tests of the host-registered generators share: descriptions of proposals that also name the
// measure (the direction and the two ends of a linear dimension, the measure of an elliptical dimension),
// and the datum points the host's analysis would set, put in place by hand (a loop's datum, the recipe's datum
// of a view and its fixed point).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/RecipeHarness.h"

namespace Vemo {

class FungibleConstraint;
class IViewPoint;
class Loop;
struct NonFungibleDimensionPoint;

namespace GeneratorChecks {

// RecipeHarness::describe, with the measure after the type name and, for a linear dimension, its start and
// end view points (in this order) between the brackets:
//   "LinearDimension H [P1 P2] p100 Green fp{114}"  (H horizontal, V vertical, A aligned)
//   "EllipticalDimension MajorDiameter [E1] p2500 Green fp{69}"
std::string describe(const RecipeHarness& harness, const std::shared_ptr<FungibleConstraint>& proposal);
// describe of every proposal of the recipe, in the harness's order.
std::vector<std::string> descriptions(const RecipeHarness& harness);

// The key and value of every key line of a settings text (IAlgoSettings::serialize), in text order.
std::vector<std::pair<std::string, std::string>> keyValues(const std::string& settingsText);

// The dimension point that holds the view point; a view point without one fails the test.
std::shared_ptr<NonFungibleDimensionPoint> dimensionPointOf(const std::shared_ptr<IViewPoint>& point);
// The loop of the base view that holds the curve of the document's item id; none fails the test.
std::shared_ptr<Loop> loopOfCurve(RecipeHarness& harness, const std::string& curveId);
// Sets the datum of every loop of the base view that holds the curve to the dimension point of the document's
// point; no such loop fails the test.
void setLoopDatum(RecipeHarness& harness, const std::string& curveId, const std::string& pointId);
// Sets the recipe's datum of the base view, respectively its fixed point, to the dimension point of the
// document's point.
void setViewDatum(RecipeHarness& harness, const std::string& pointId);
void setFixedPoint(RecipeHarness& harness, const std::string& pointId);

}  // namespace GeneratorChecks
}  // namespace Vemo
