// The equal parameter generator over the proposals of the recipe being run.
#include "vemo/constraints/EqualParameterGeneratorAlgo.h"

#include <cmath>
#include <string>
#include <utility>

#include "vemo/engine/model/AngularDimension.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/FungibleDimension.h"
#include "vemo/engine/model/LinearDimension.h"
#include "vemo/engine/model/NonFungibleConstraint.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/model/RadialDimensions.h"

namespace Vemo {

namespace {

// The name of every parameter the generator makes.
const std::wstring kParameterName = L"Vemo_Param";

constexpr double kValueTolerance = 1e-6;

// Takes the dimension through its base class, so that all four kinds can be grouped and bound by
// the same code.
void addToValueMap(EqualParameterGeneratorAlgo::ValueMap& map, double value,
                   const std::shared_ptr<FungibleDimension>& dimension)
{
    // A value that is not a number cannot key the map, and binds nothing.
    if (dimension && !std::isnan(value)) {
        map[value].push_back(dimension);
    }
}

}  // namespace

EqualParameterGeneratorAlgo::EqualParameterGeneratorAlgo(Context context)
    : IParameterGeneratorAlgorithm(std::move(context))
{}

EqualParameterGeneratorAlgo::~EqualParameterGeneratorAlgo() = default;

bool EqualParameterGeneratorAlgo::execute()
{
    // A run without a recipe has nothing to bind and counts as a success, not a failure.
    if (mContext.recipe == nullptr) {
        return true;
    }
    // One map per kind of value keeps equal numbers of different meaning apart: a distance of 2.0
    // and a radius of 2.0 never get the same parameter.
    ValueMap distances{DoubleComparator(kValueTolerance)};
    ValueMap angles{DoubleComparator(kValueTolerance)};
    ValueMap radialRadii{DoubleComparator(kValueTolerance)};
    ValueMap diametralRadii{DoubleComparator(kValueTolerance)};
    for (const auto& requirement : mContext.recipe->getDimensions()) {
        if (!requirement) {
            continue;
        }
        for (const auto& proposal : requirement->fungibleConstraints()) {
            if (!proposal || proposal->isInZone(DimensionZone::Red)) {
                continue;
            }
            // The type selects the class to cast to. If the object turns out not to be of that
            // class, the cast gives null and the proposal is passed over.
            switch (proposal->type()) {
            case ConstraintType::LinearDimension:
                if (const auto linear = std::dynamic_pointer_cast<LinearDimension>(proposal)) {
                    addToValueMap(distances, linear->measuringDistance(), linear);
                }
                break;
            case ConstraintType::OffsetDimension:
                if (const auto offset = std::dynamic_pointer_cast<OffsetDimension>(proposal)) {
                    // Offsets go into the same map as linear dimensions, so an offset of 12.5 and
                    // a linear dimension of 12.5 share one parameter.
                    addToValueMap(distances, offset->measuringDistance(), offset);
                }
                break;
            case ConstraintType::AngularDimension:
                if (const auto angular = std::dynamic_pointer_cast<AngularDimension>(proposal)) {
                    addToValueMap(angles, angular->measuringAngle(), angular);
                }
                break;
            case ConstraintType::CircularDimension:
                if (const auto circular = std::dynamic_pointer_cast<CircularDimension>(proposal)) {
                    // Both kinds are keyed by the radius, so a parameter made for diametral
                    // dimensions also holds the radius: 4 for circles that are 8 across.
                    addToValueMap(circular->isRadial() ? radialRadii : diametralRadii, circular->radius(), circular);
                }
                break;
            default:
                break;
            }
        }
    }
    // Binding waits until all requirements are read, because equal values may come from different
    // requirements. Each dimension sits in just one map, so no call here affects the groups of
    // another.
    createParameters(distances);
    createParameters(angles);
    createParameters(radialRadii);
    createParameters(diametralRadii);
    return true;
}

void EqualParameterGeneratorAlgo::createParameters(const ValueMap& values)
{
    for (const auto& [value, dimensions] : values) {
        if (dimensions.size() < 2) {
            continue;
        }
        std::shared_ptr<Parameter> shared;
        for (const auto& dimension : dimensions) {
            // The assignment inside the condition is intended: the loop stops at the first
            // parameter found, and shared is null afterwards if no dimension had one.
            if ((shared = dimension->parameter())) {
                break;
            }
        }
        // The recipe is needed only to make a new parameter; a group that already has one is bound
        // without it. The null test also covers calls that do not come through execute.
        if (!shared && mContext.recipe != nullptr) {
            shared = Parameter::make(mContext.recipe->parameterTable());
            if (shared) {
                shared->setName(kParameterName);
                // The value is the group's key, which is that of the dimension filed first: 10.0
                // for a group of 10.0 and 10.0000004. A parameter that was found rather than made
                // keeps its own name and value.
                shared->setValue(value);
            }
        }
        // With no parameter found or made, the group stays unbound and the next one is tried.
        if (!shared) {
            continue;
        }
        for (const auto& dimension : dimensions) {
            // Only gaps are filled. If the first dimension has parameter P, the second none and
            // the third Q, the second gets P and the third stays with Q.
            if (!dimension->parameter()) {
                dimension->setParameter(shared);
            }
        }
    }
}

}  // namespace Vemo
