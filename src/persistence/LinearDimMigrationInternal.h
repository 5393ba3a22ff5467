// The conversion of old linear dimensions that measured between a list of start points and a list of end
// points: while a recipe loads each gets two points, and after the engine record the ones with several
// points at an end are widened into the axis-aligned dimensions between all their points.
#pragma once

#include <map>
#include <memory>

namespace Vemo {

class DimensionEngine;
class DimensionRecipe;
class IMultiPointLinearDimToMultiLinearDimMigrator;
class LinearDimension;
struct MultiPointLinearDimensionData;

namespace archive {

// Lives in the input archive while an engine record older than the current form loads.
class LinearDimMigrationContext {
public:
    using DimensionMap = std::map<const LinearDimension*, std::shared_ptr<MultiPointLinearDimensionData>>;

    // The converter may be null.
    LinearDimMigrationContext(DimensionEngine& engine, IMultiPointLinearDimToMultiLinearDimMigrator* migrator);
    LinearDimMigrationContext(const LinearDimMigrationContext&) = delete;
    LinearDimMigrationContext& operator=(const LinearDimMigrationContext&) = delete;
    ~LinearDimMigrationContext();

    // Gives the dimension two points and its direction (convertToFirstPoints), and records it with its data
    // when an end held several points and it measures along the x or the y axis.
    void addMultiPointDimension(LinearDimension& dimension, const std::shared_ptr<MultiPointLinearDimensionData>& data);

    // After the engine record: widens the recorded dimensions of every recipe, by ascending id, then of the
    // engine-level recipe. Nothing when no dimension was recorded.
    void migrate();
    // Widens the recorded dimensions of the recipe, view by view in chain order.
    void migrateRecipe(DimensionRecipe& recipe);

    const DimensionMap& horizontalDimensions() const { return mHorizontal; }
    const DimensionMap& verticalDimensions() const { return mVertical; }

    // Keeps only the usable points of both lists (set, holding view points, none of them empty); when both
    // keep one, the dimension runs from the first view point of the first start point to that of the first
    // end point, or between the points the converter chooses for a dimension with host data, and takes
    // the stored direction. A dimension left without a start or an end point keeps none. The converter may
    // be null.
    static void convertToFirstPoints(LinearDimension& dimension,
                                     const std::shared_ptr<MultiPointLinearDimensionData>& data,
                                     IMultiPointLinearDimToMultiLinearDimMigrator* migrator);

private:
    DimensionEngine* mEngine;
    IMultiPointLinearDimToMultiLinearDimMigrator* mMigrator;
    DimensionMap mHorizontal;
    DimensionMap mVertical;
};

}  // namespace archive
}  // namespace Vemo
