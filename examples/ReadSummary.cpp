// The example host's summary of the constraints and dimensions a sketch held.
#include "ReadSummary.h"

#include <cstddef>
#include <iomanip>
#include <iostream>
#include <memory>
#include <vector>

namespace Example {

using namespace Vemo;

namespace {

namespace Words = SketchProposalTypes;

// The kinds of the "constraints" and "dimensions" sections.
const char* const kProposalKinds[] = {
    Words::kHorizontalConstraint,
    Words::kVerticalConstraint,
    Words::kHorizontalPointsConstraint,
    Words::kVerticalPointsConstraint,
    Words::kConcentricConstraint,
    Words::kEqualConstraint,
    Words::kTangentConstraint,
    Words::kSmoothConstraint,
    Words::kCollinearConstraint,
    Words::kPerpendicularConstraint,
    Words::kParallelConstraint,
    Words::kSymmetryConstraint,
    Words::kMidPointConstraint,
    Words::kOffsetConstraint,
    Words::kCoincidentConstraint,
    Words::kRectangularPatternConstraint,
    Words::kCircularPatternConstraint,
    Words::kPolygonConstraint,
    Words::kSketchLinearDimension,
    Words::kSketchAngularDimension,
    Words::kSketchRadialDimension,
    Words::kSketchDiameterDimension,
    Words::kSketchConcentricCircleDimension,
    Words::kSketchTangentDistanceDimension,
    Words::kSketchOffsetDimension,
    Words::kSketchOffsetCurvesDimension,
    Words::kSketchEllipseMajorRadiusDimension,
    Words::kSketchEllipseMinorRadiusDimension,
    Words::kSketchLinearDiameterDimension,
};

// Comparing a std::string with a character pointer compares the contents, so the match is exact
// and case-sensitive. A record whose type is not in the table, such as one about a curve, is left
// out of the summary.
bool isProposalKind(const std::string& type)
{
    for (const char* kind : kProposalKinds) {
        if (type == kind) {
            return true;
        }
    }
    return false;
}

// One line of the report. The zero defaults let entryOf() create an entry from the kind alone.
struct KindSummary {
    std::string kind;
    std::size_t read = 0;
    std::size_t errors = 0;
    std::size_t warnings = 0;
};

// Finds the entry or appends a new one, which keeps the kinds in order of first appearance. The
// returned reference holds only until the next call that appends, since the vector may then move
// its elements; callers use it at once.
KindSummary& entryOf(std::vector<KindSummary>& summary, const std::string& kind)
{
    for (KindSummary& entry : summary) {
        if (entry.kind == kind) {
            return entry;
        }
    }
    summary.push_back({kind});
    return summary.back();
}

}  // namespace

std::string documentKind(const std::shared_ptr<FungibleConstraint>& proposal)
{
    if (const auto* axis = dynamic_cast<const AxisConstraint*>(proposal.get())) {
        // Two geometries mean a pair of points; any other count takes the word for a line.
        const bool onPoints = axis->geometries().size() == 2;
        if (axis->type() == ConstraintType::HorizontalConstraint) {
            return onPoints ? Words::kHorizontalPointsConstraint : Words::kHorizontalConstraint;
        }
        return onPoints ? Words::kVerticalPointsConstraint : Words::kVerticalConstraint;
    }
    // Also reached by a null proposal, because a dynamic_cast of a null pointer yields null.
    return getSketchJsonType(proposal);
}

void printReadSummary(const JsonToViewConverter& reader)
{
    std::vector<KindSummary> summary;
    std::size_t read = 0;
    // Without a view the counts stay at zero, but the records below are still summarised.
    if (const auto& view = reader.view()) {
        for (const auto& proposal : view->constraints()) {
            ++entryOf(summary, documentKind(proposal)).read;
            ++read;
        }
    }
    for (const auto& record : reader.logs()) {
        if (!isProposalKind(record.type)) {
            continue;
        }
        // A kind that has records but no proposal in the view gets its entry here, so it shows
        // with 0 read and its errors.
        KindSummary& entry = entryOf(summary, record.type);
        // The conditional selects one of two counters and the increment acts on that counter
        // itself, not on a copy.
        ++(record.level == JsonToViewConverterLogLevel::Error ? entry.errors : entry.warnings);
    }
    std::cout << "  " << read << " constraint(s) and dimension(s) read\n";
    for (const KindSummary& entry : summary) {
        // The width holds for one output only, but the alignment stays on the stream, so it is set
        // back to right for the count and for later output to std::cout, such as the padded
        // numbers of printConstraints().
        std::cout << "    " << std::left << std::setw(36) << entry.kind << std::right << std::setw(3) << entry.read;
        if (entry.errors != 0) {
            std::cout << ", " << entry.errors << " error(s)";
        }
        if (entry.warnings != 0) {
            std::cout << ", " << entry.warnings << " warning(s)";
        }
        std::cout << "\n";
    }
}

}  // namespace Example
