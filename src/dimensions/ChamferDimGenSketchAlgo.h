// The chamfer sketch dimension generator, which a host registers: the dimensions that fix each chamfer of a
// sketch by the strategy its settings choose (horizontal and vertical offsets, aligned length and angle,
// or horizontal offset and angle), and the span dimensions of the horizontal and vertical lines beside the
// chamfers, measured as far as the corners the chamfers cut; and its settings.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vemo/engine/model/BitSet.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmFamilies.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

class AxisAlignedLinearDimensionCreateHelper;
class IViewCurve;
struct NonFungibleConstraint;
struct NonFungibleDimensionPoint;

// What the chamfer sketch generator proposes for the chamfer itself. Any other value proposes nothing for
// it (the span dimensions are still made).
enum ChamferDimensionStrategy : std::uint16_t {
    HorizontalAndVertical = 0,
    AlignedAndAngle = 1,
    HorizontalAndAngle = 2,
};

// Settings of the chamfer sketch generator: the strategy (key "ChamferDimStrategy"), the priority of the
// chamfer's own dimensions (key "OffsetChamferDimPriority"), and whether the dimensions of chamfers of equal
// length become alternatives of shared requirements (set only on construction, not part of the text). The
// base priority is that of the span dimensions.
struct ChamferDimGenAlgoSettings : AlgoSettings<ChamferDimGenSketchAlgoDef> {
    explicit ChamferDimGenAlgoSettings(TurnOn on);
    explicit ChamferDimGenAlgoSettings(TurnOff off);
    ChamferDimGenAlgoSettings(std::int64_t priority = 1, std::int64_t offsetPriority = 1,
                              ChamferDimensionStrategy strategy = HorizontalAndVertical, bool mergeEqual = false,
                              double linearTolerance = 1e-6, double angularTolerance = 1e-4);
    ChamferDimGenAlgoSettings(const ChamferDimGenAlgoSettings&) = default;
    ChamferDimGenAlgoSettings(ChamferDimGenAlgoSettings&&) = default;
    ChamferDimGenAlgoSettings& operator=(const ChamferDimGenAlgoSettings&) = default;
    ChamferDimGenAlgoSettings& operator=(ChamferDimGenAlgoSettings&&) = default;
    ~ChamferDimGenAlgoSettings() override = default;

    void serializeData(std::string& text) override;
    // The strategy is read as an unsigned number and keeps its low 16 bits.
    void deserializeKeyValue(const std::string& key, const std::string& value) override;

    ChamferDimensionStrategy chamferDimStrategy = HorizontalAndVertical;
    bool mergeEqualChamferDims = false;
    std::int64_t offsetChamferDimPriority = 1;
    // Set to 1 and copied along; nothing reads it and the text does not carry it.
    std::int64_t reservedValue = 1;
};

class ChamferDimGenSketchAlgo : public IAutoDimensionGeneratorAlgorithm {
public:
    static constexpr std::uint32_t kAlgoNum = 100;
    // The footprint of the generator: bit 100 alone.
    static const BitSet<2>& footPrint();

    // One span dimension to make: the two sides of dimension points, and whether it measures along x (made
    // by the horizontal helper) or along y.
    struct DimPoints {
        std::vector<std::shared_ptr<NonFungibleDimensionPoint>> firstSide;
        std::vector<std::shared_ptr<NonFungibleDimensionPoint>> secondSide;
        bool isHorizontal = true;
    };

    // {first neighbour, chamfer line, second neighbour}.
    using ChamferEdgeGroup = std::vector<std::shared_ptr<IViewCurve>>;
    // Per group, whether its first (position 0) and second (position 2) neighbour has its span.
    using NeighbourFlags = std::vector<std::array<bool, 3>>;

    explicit ChamferDimGenSketchAlgo(Context context);
    // A copy starts without helpers (they belong to one view of the source's context); every view builds
    // its own anyway.
    ChamferDimGenSketchAlgo(const ChamferDimGenSketchAlgo& other);
    ChamferDimGenSketchAlgo(ChamferDimGenSketchAlgo&& other) noexcept;
    ~ChamferDimGenSketchAlgo() override;

    // Walks the views in chain order; stops before a view, or after any span dimension, once the recipe
    // is past its limit. True, always.
    bool execute() override;

private:
    using DimensionPoints = std::vector<std::shared_ptr<NonFungibleDimensionPoint>>;
    using Groups = std::vector<ChamferEdgeGroup>;

    // The span dimension of one record, by the helper of its axis; nothing when both sides are the same
    // points.
    std::shared_ptr<NonFungibleConstraint> createDimension(const DimPoints& record,
                                                           AutoDimensionViewDataDimGeneratorContext& context);
    // Appends the dimension points at the curves' end points, each once.
    static void fillEdgePoints(const std::vector<std::shared_ptr<IViewCurve>>& curves, DimensionPoints& points,
                               AutoDimensionViewDataDimGeneratorContext& context);
    // A span record for every horizontal or vertical neighbour that no other chamfer shares.
    static void handleUnattendedChamferEgdes(const std::shared_ptr<NonFungibleDimensionPoint>& horizontalDatum,
                                             const std::shared_ptr<NonFungibleDimensionPoint>& verticalDatum,
                                             const Groups& groups, std::vector<DimPoints>& records,
                                             NeighbourFlags& flags, AutoDimensionViewDataDimGeneratorContext& context);

    // The three strategies: the chamfers bucketed by length, their dimensions made bucket by bucket.
    void createHorizontalAndVerticalChamferDim(const Groups& groups, AutoDimensionViewDataDimGeneratorContext& context);
    void createAlignedAndAngleChamferDim(const Groups& groups, AutoDimensionViewDataDimGeneratorContext& context);
    void createHorizontalAndAngleChanferDim(const Groups& groups, AutoDimensionViewDataDimGeneratorContext& context);

    std::unique_ptr<AxisAlignedLinearDimensionCreateHelper> mHorizontalHelper;
    std::unique_ptr<AxisAlignedLinearDimensionCreateHelper> mVerticalHelper;
};

}  // namespace Vemo
