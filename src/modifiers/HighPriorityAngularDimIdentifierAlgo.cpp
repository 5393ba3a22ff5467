// The high-priority angular dimension identifier and its settings.
#include "vemo/modifiers/HighPriorityAngularDimIdentifierAlgo.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/utils/ProposalWalkInternal.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/framework/AutoDimensionAlgorithmDef.h"
#include "vemo/framework/SettingsText.h"
#include "vemo/modifiers/CurveLengthInternal.h"

namespace Vemo {

namespace {

// Writing and reading share this key. If it changes, a factor stored under the old text is ignored
// on reading and the member keeps the value it had.
constexpr const char* kThresholdFactorKey = "ThresholdFactorForHighPriorityAngularDimEdgeLength";

// The priority of settings made from TurnOn, given when the algorithm has no settings.
constexpr std::int64_t kTurnOnPriority = 1;

}  // namespace

// The factor stays at its member default of 0.0 here, which makes the length threshold 0.
HighPriorityAngularDimIdentifierAlgoSettings::HighPriorityAngularDimIdentifierAlgoSettings(TurnOn on) : AlgoSettings(on)
{}

HighPriorityAngularDimIdentifierAlgoSettings::HighPriorityAngularDimIdentifierAlgoSettings(TurnOff off)
    : AlgoSettings(off)
{}

// The factor comes second here but is not a base argument: the base receives the priority and then
// the two tolerances.
HighPriorityAngularDimIdentifierAlgoSettings::HighPriorityAngularDimIdentifierAlgoSettings(std::int64_t priority,
                                                                                           double thresholdFactor,
                                                                                           double linearTolerance,
                                                                                           double angularTolerance)
    : AlgoSettings(priority, linearTolerance, angularTolerance),
      mThresholdFactor(thresholdFactor)
{}

HighPriorityAngularDimIdentifierAlgoSettings::~HighPriorityAngularDimIdentifierAlgoSettings() = default;

void HighPriorityAngularDimIdentifierAlgoSettings::serializeData(std::string& text)
{
    // Six decimals survive the text form, so 0.1234567 reads back as 0.123457.
    addKeyValue(kThresholdFactorKey, SettingsText::fromDouble(mThresholdFactor), text);
}

void HighPriorityAngularDimIdentifierAlgoSettings::deserializeKeyValue(const std::string& key, const std::string& value)
{
    if (key == kThresholdFactorKey) {
        mThresholdFactor = SettingsText::toDouble(value);
    }
}

const BitSet<2>& HighPriorityAngularDimIdentifierAlgo::footPrint()
{
    // Built once on first use; the returned reference stays valid until the program ends.
    static const BitSet<2> footPrintBits = footPrintOfAlgoNum(kAlgoNum);
    return footPrintBits;
}

HighPriorityAngularDimIdentifierAlgo::HighPriorityAngularDimIdentifierAlgo(Context context)
    : IAutoDimensionPriorityModifierAlgorithm(std::move(context))
{}

HighPriorityAngularDimIdentifierAlgo::~HighPriorityAngularDimIdentifierAlgo() = default;

bool HighPriorityAngularDimIdentifierAlgo::execute()
{
    // An empty chain is the only case that returns false; views that are skipped below still end
    // in true.
    if (mContext.viewContexts.empty()) {
        return false;
    }
    const std::int64_t priority = algoSettings() ? algoSettings()->priorityValue() : kTurnOnPriority;
    // The cast gives null for absent settings or settings of another class. The factor then falls
    // back to 0.0, while the priority above still comes from whatever settings exist.
    const auto own = std::dynamic_pointer_cast<const HighPriorityAngularDimIdentifierAlgoSettings>(algoSettings());
    const double factor = own ? own->thresholdFactorForHighPriorityAngularDimEdgeLength() : 0.0;

    for (const auto& element : mContext.viewContexts) {
        if (element.viewData == nullptr || element.recipe == nullptr || !element.viewData->view()) {
            continue;
        }
        // Gathered first, so a view whose recipe has no angular dimension skips the measuring of
        // its edges.
        std::vector<std::shared_ptr<AngularDimension>> angulars;
        forEachProposal(element.recipe, [&angulars](const std::shared_ptr<FungibleConstraint>& proposal) {
            if (proposal->type() == ConstraintType::AngularDimension) {
                if (auto angular = std::dynamic_pointer_cast<AngularDimension>(proposal)) {
                    angulars.push_back(std::move(angular));
                }
            }
        });
        if (angulars.empty()) {
            continue;
        }
        // Only edges typed as lines set the scale; arcs and other curves do not count, however
        // long.
        double longest = 0.0;
        for (const auto& curve : element.viewData->view()->edges()) {
            if (curve && curve->type() == GeometryType::Line) {
                longest = std::max(longest, lineLikeCurveLength(*curve));
            }
        }
        // Without a line of positive length the threshold would be 0 and would say nothing about
        // the view, so the view is passed over.
        if (!(longest > 0.0)) {
            continue;
        }
        const double threshold = factor * longest;
        for (const auto& angular : angulars) {
            const auto& edge1 = angular->edge1();
            const auto& edge2 = angular->edge2();
            // The length helper takes references, so both edges must be non-null before it is
            // called. An edge with geometry but without an end point measures 0.
            if (!edge1 || !edge2 || edge1->curve() == nullptr || edge2->curve() == nullptr) {
                continue;
            }
            const double length1 = lineLikeCurveLength(*edge1);
            const double length2 = lineLikeCurveLength(*edge2);
            // With factor 0.5 and a longest line of 100 the threshold is 50. Edges of 80 and 45
            // qualify because 45 exceeds 0.5 * 80 = 40; edges of 80 and 30 do not, nor do two
            // edges of 50 or less. With factor 0.0 both edges merely need a length above 0.
            const bool qualifies = (length1 > threshold && length2 > threshold) ||
                                   (length1 > threshold && length2 <= threshold && length2 > factor * length1) ||
                                   (length1 <= threshold && length2 > threshold && length1 > factor * length2);
            if (qualifies) {
                // This replaces the priority instead of adding to it, so changes made by earlier
                // modifiers are lost. Where views share a recipe, a dimension is tested against
                // each view's threshold and passing one is enough, since failing another undoes
                // nothing.
                angular->setPriority(priority);
                angular->setFootPrint(footPrint());
            }
        }
    }
    return true;
}

}  // namespace Vemo
