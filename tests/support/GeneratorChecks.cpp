// The descriptions and datum set-ups of the generator tests.
#include "support/GeneratorChecks.h"

#include <gtest/gtest.h>

#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/RadialDimensions.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/ViewInterfaces.h"

namespace Vemo {
namespace GeneratorChecks {

namespace {

// Turns a recipe harness's proposals into lines that tests can compare, and puts loop, view and
// fixed-point datums in place by hand. A description begins as the harness's own line and is then
// rewritten according to the proposal's dynamic type. The datum setters go from a document id to
// the view point and on to its dimension point before touching the loop or the recipe. Loops are
// looked up in the first entry of the chain's view data, so that entry must exist before the loop
// functions are called.
std::string nameOf(const RecipeHarness& harness, const std::shared_ptr<IViewGeometry>& geometry)
{
    if (!geometry) {
        return "-";
    }
    for (const auto& [id, point] : harness.document().points) {
        if (point.get() == geometry.get()) {
            return id;
        }
    }
    for (const auto& [id, curve] : harness.document().curves) {
        if (curve.get() == geometry.get()) {
            return id;
        }
    }
    return std::to_string(geometry->id());
}

const char* directionName(LinearDimension::Direction direction)
{
    switch (direction) {
    case LinearDimension::Horizontal:
        return "H";
    case LinearDimension::Vertical:
        return "V";
    case LinearDimension::Aligned:
        return "A";
    }
    // Reached only by a value outside the enumerators handled above.
    return "?";
}

const char* ellipticalName(EllipticalDimension::EllipticalDimensionType type)
{
    switch (type) {
    case EllipticalDimension::MajorRadius:
        return "MajorRadius";
    case EllipticalDimension::MinorRadius:
        return "MinorRadius";
    case EllipticalDimension::MajorDiameter:
        return "MajorDiameter";
    case EllipticalDimension::MinorDiameter:
        return "MinorDiameter";
    }
    return "?";
}

}  // namespace

std::string describe(const RecipeHarness& harness, const std::shared_ptr<FungibleConstraint>& proposal)
{
    std::string text = harness.describe(proposal);
    const std::size_t open = text.find(" [");
    // The blank after the bracket is part of the search, so a line that ends with "]" is returned
    // unchanged. If no opening bracket was found, this search starts past the end and fails as
    // well.
    const std::size_t close = text.find("] ", open);
    if (open == std::string::npos || close == std::string::npos) {
        return text;
    }
    if (const auto linear = std::dynamic_pointer_cast<LinearDimension>(proposal)) {
        // Everything between the brackets is replaced, not renamed, so the ends stand in
        // start-to-end order whatever the harness listed. The tail begins with the closing
        // bracket.
        return text.substr(0, open) + " " + directionName(linear->directionType()) + " [" +
               nameOf(harness, linear->startPoint()) + " " + nameOf(harness, linear->endPoint()) + text.substr(close);
    }
    if (const auto elliptical = std::dynamic_pointer_cast<EllipticalDimension>(proposal)) {
        // Only inserts the measure: the tail from the blank before the bracket on is kept whole,
        // as in "EllipticalDimension" + " MajorDiameter" + " [E1] ...".
        return text.substr(0, open) + " " + ellipticalName(elliptical->dimensionType()) + text.substr(open);
    }
    return text;
}

std::vector<std::string> descriptions(const RecipeHarness& harness)
{
    std::vector<std::string> lines;
    for (const auto& proposal : harness.proposals()) {
        lines.push_back(describe(harness, proposal));
    }
    return lines;
}

std::vector<std::pair<std::string, std::string>> keyValues(const std::string& settingsText)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t lineStart = 0;
    while (lineStart < settingsText.size()) {
        std::size_t lineEnd = settingsText.find('\n', lineStart);
        if (lineEnd == std::string::npos) {
            // The last line may lack a newline; lineStart then moves past the end of the text and
            // the loop stops.
            lineEnd = settingsText.size();
        }
        const std::string line = settingsText.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        // "key": "value"
        std::vector<std::string> quoted;
        std::size_t open = line.find('"');
        while (open != std::string::npos) {
            // Quotes are taken in pairs, and the search resumes after each closing one; a quote
            // without a partner ends the line's scan.
            const std::size_t close = line.find('"', open + 1);
            if (close == std::string::npos) {
                break;
            }
            quoted.push_back(line.substr(open + 1, close - open - 1));
            open = line.find('"', close + 1);
        }
        // Exactly two quoted strings make a pair. A line such as "settings": { has one and a lone
        // brace has none, so both are skipped.
        if (quoted.size() == 2) {
            pairs.emplace_back(quoted[0], quoted[1]);
        }
    }
    return pairs;
}

std::shared_ptr<NonFungibleDimensionPoint> dimensionPointOf(const std::shared_ptr<IViewPoint>& point)
{
    auto dimensionPoint = NonFungibleDimensionPoint::get(point);
    // A non-fatal check: the null pointer is still returned to the caller.
    EXPECT_NE(dimensionPoint, nullptr) << "the view point has no dimension point";
    return dimensionPoint;
}

std::shared_ptr<Loop> loopOfCurve(RecipeHarness& harness, const std::string& curveId)
{
    const auto curve = harness.document().curve(curveId);
    // Gives the first loop that holds the curve, compared by pointer with the document's own
    // object.
    for (const auto& loop : harness.chainInfo().viewData.front().loops()) {
        for (const auto& member : loop->curves()) {
            if (member == curve) {
                return loop;
            }
        }
    }
    ADD_FAILURE() << "no loop holds " << curveId;
    return nullptr;
}

void setLoopDatum(RecipeHarness& harness, const std::string& curveId, const std::string& pointId)
{
    const auto curve = harness.document().curve(curveId);
    const auto datum = dimensionPointOf(harness.document().point(pointId));
    bool found = false;
    for (const auto& loop : harness.chainInfo().viewData.front().loops()) {
        for (const auto& member : loop->curves()) {
            if (member == curve) {
                loop->set_datum(datum);
                found = true;
                // Leaves only the scan of this loop's curves; the outer loop goes on, since a
                // curve may belong to further loops that need the datum too.
                break;
            }
        }
    }
    EXPECT_TRUE(found) << "no loop holds " << curveId;
}

void setViewDatum(RecipeHarness& harness, const std::string& pointId)
{
    harness.recipe().setDatum(harness.view(), dimensionPointOf(harness.document().point(pointId)));
}

void setFixedPoint(RecipeHarness& harness, const std::string& pointId)
{
    harness.recipe().fixedPoint(dimensionPointOf(harness.document().point(pointId)));
}

}  // namespace GeneratorChecks
}  // namespace Vemo
