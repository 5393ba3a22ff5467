// Names of the built-in definitions and of the definitions that only name
// settings; the names key every settings store and the saved settings.
#include "vemo/framework/BuiltInAlgorithmDefs.h"

namespace Vemo {

// Each description() in this source returns a new string by value, and name() of a definition
// calls it afresh, so a caller may keep or alter the result without touching the key. The text has
// to agree letter for letter with the name that settings carry: the registry finds definitions in
// an unordered_map of names, where a change of case makes another key.
std::string DimensionPointGeneratorAlgorithmDef::description()
{
    return "DimensionPointGeneratorAlgorithm";
}
std::string HorizontalChainDimGenAlgorithmDef::description()
{
    return "HorizontalChainDimGenAlgorithm";
}
// "BaseLine" has a capital L in this key and in the vertical one, while
// SymmetricWithBaselineDimsGenerator has a small one. Lookup is case sensitive, so the two forms
// are not interchangeable.
std::string HorizontalBaseLineDimGenAlgorithmDef::description()
{
    return "HorizontalBaseLineDimGenAlgorithm";
}
std::string VerticalChainDimGenAlgorithmDef::description()
{
    return "VerticalChainDimGenAlgorithm";
}
std::string VerticalBaseLineDimGenAlgorithmDef::description()
{
    return "VerticalBaseLineDimGenAlgorithm";
}
// The CircularDimAlgoSettings objects of this definition have to carry this same text. If they
// carried another name, getDefaultSettings would find no default under this key and would make new
// disabled settings at each call instead of filing them once.
std::string CircularDimGenAlgorithmDef::description()
{
    return "CircularDimGenAlgorithm";
}
// The key ends in "Algorithm" although the class name ends in "AlgoDef", so dropping "Def" from
// the class name does not give it. It equals the name of the algorithm class that the row builds.
std::string TangencyPointDimGenAlgoDef::description()
{
    return "TangencyPointDimGenAlgorithm";
}
// "Projecte" is part of the key, just as it is part of the class name. Settings saved under this
// text are found again by this text alone.
std::string ProjecteAnd3dLengthCheckAlgorithmDef::description()
{
    return "ProjecteAnd3dLengthCheckAlgorithm";
}
std::string TangencyPointPriorityAlgoDef::description()
{
    return "TangencyPointPriorityAlgo";
}
std::string SameCircularDimFungibilityAlgoDef::description()
{
    return "SameCircularDimFungibilityAlgo";
}
std::string DimensionPriorityModifierByStrategyAlgoDef::description()
{
    return "DimensionPriorityModifierByStrategyAlgo";
}
std::string SmallDimPriorityModifierAlgoDef::description()
{
    return "SmallDimPriorityModifierAlgo";
}
std::string EdgeDimGenAlgoDef::description()
{
    return "EdgeDimGenAlgo";
}
std::string SymmetryDimFungibilityAlgoDef::description()
{
    return "SymmetryDimFungibilityAlgo";
}
std::string CellMapBasedLoopGeneratorAlgorithmDef::description()
{
    return "CellMapBasedLoopGeneratorAlgorithm";
}
// No "Algo" or "Algorithm" stands at the end of this key. The same is true of
// SymmetricDimsGenerator, SymmetricWithBaselineDimsGenerator and
// MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone, so no fixed suffix may be assumed when keys
// are handled as text.
std::string InterLoopDimGeneratorDef::description()
{
    return "InterLoopDimGenerator";
}
std::string SymmetricDimsGeneratorDef::description()
{
    return "SymmetricDimsGenerator";
}
// Callers do best to take the key from this function instead of typing it: among the built-in
// names there is "DiffenentXYPriorityReducingAlgo" but no "DifferentXYPriorityReducingAlgo", and
// getAlgoDef answers an unknown name with null, not with an error.
std::string DiffenentXYPriorityReducingAlgoDef::description()
{
    return "DiffenentXYPriorityReducingAlgo";
}
// A separate key from OverallDimsGeneratorPerLoopAlgo further down. This one belongs to a
// catalogue row, the other only names settings for a host, and settings filed under one never
// reach the other.
std::string OverallDimsGeneratorAlgoDef::description()
{
    return "OverallDimsGeneratorAlgo";
}
std::string RedundantDimensionRemovalAlgorithmDef::description()
{
    return "RedundantDimensionRemovalAlgorithm";
}
std::string UniqueSectionGeneratorAlgorithmDef::description()
{
    return "UniqueSectionGeneratorAlgorithm";
}
std::string UniqueSectionPriorityReducingAlgoDef::description()
{
    return "UniqueSectionPriorityReducingAlgo";
}
std::string ChamferDimGenAlgoDef::description()
{
    return "ChamferDimGenAlgo";
}
std::string ChamferDimPriorityAlgoDef::description()
{
    return "ChamferDimPriorityAlgo";
}
std::string MoveChamferDimsToYellowZoneAlgoDef::description()
{
    return "MoveChamferDimsToYellowZoneAlgo";
}
std::string HoleAndThreadNoteGeneratorAlgoDef::description()
{
    return "HoleAndThreadNoteGeneratorAlgo";
}
std::string SimilarHoleIdentifierAlgoDef::description()
{
    return "SimilarHoleIdentifierAlgo";
}
std::string RelativelySmallDimWithDifferentXorYAlgoDef::description()
{
    return "RelativelySmallDimWithDifferentXorYAlgo";
}
std::string SymmetricWithBaselineDimsGeneratorDef::description()
{
    return "SymmetricWithBaselineDimsGenerator";
}
// The word here is "Fungible", whereas the SameCircularDim and SymmetryDim keys have
// "Fungibility".
std::string InterViewDimensionFungibleAlgorithmDef::description()
{
    return "InterViewDimensionFungibleAlgorithm";
}
std::string AngularDimGenAlgoDef::description()
{
    return "AngularDimGenAlgo";
}
std::string AlignedDimGenAlgoDef::description()
{
    return "AlignedDimGenAlgo";
}
std::string AlignedDimDirAndLengthSamePriorityAlgoDef::description()
{
    return "AlignedDimDirAndLengthSamePriorityAlgo";
}
std::string AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgoDef::description()
{
    return "AlignedDimSameLengthAndEndPointsWithSameXorYPriorityAlgo";
}
std::string ThreeEdgesIntersectionDimPriorityAlgoDef::description()
{
    return "ThreeEdgesIntersectionDimPriorityAlgo";
}
std::string MoveDimsWithNoCommonEdgeAndDifferentZToYellowZoneDef::description()
{
    return "MoveDimsWithNoCommonEdgeAndDifferentZToYellowZone";
}
std::string DimensionRegionBasedFilterAlgorithmDef::description()
{
    return "DimensionRegionBasedFilterAlgorithm";
}
std::string SymmetricRecipeSettingAlgoDef::description()
{
    return "SymmetricRecipeSettingAlgo";
}
std::string MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgoDef::description()
{
    return "MoveRadialDimsWithSmallArcLengthAndAngleToYellowZoneAlgo";
}
std::string OrdinateDimGenAlgorithmDef::description()
{
    return "OrdinateDimGenAlgorithm";
}
// The key says "Symmetric" where the definition class says "Symmeric". The algorithm class has the
// spelling of the key, so a search for either spelling alone misses one of the places to change
// together.
std::string SymmericWithOrdinateDimGenAlgorithmDef::description()
{
    return "SymmetricWithOrdinateDimGenAlgorithm";
}
std::string AngularDimensionsWithSameMeasuringAngleMergingAlgoDef::description()
{
    return "AngularDimensionsWithSameMeasuringAngleMergingAlgo";
}
std::string MoveUserDeletedConstraintsToRedZoneAlgoDef::description()
{
    return "MoveUserDeletedConstraintsToRedZoneAlgo";
}

// From here on the names belong to classes without a catalogue row, so getAlgoDef returns null for
// them until a host registers a definition whose name() is the same text. A default may be filed
// under such a name beforehand; registerAlgoDef then finds it and leaves it in place instead of
// filing disabled settings.
std::string CVSplineDimGenAlgoDef::description()
{
    return "CVSplineDimGenAlgo";
}
// Not the key of the built-in ChamferDimGenAlgo: "Sketch" makes it another entry in every settings
// store, so the two are switched on and off independently.
std::string ChamferDimGenSketchAlgoDef::description()
{
    return "ChamferDimGenSketchAlgo";
}
std::string ConcentricCirclesDimensionGeneratorAlgoDef::description()
{
    return "ConcentricCirclesDimensionGeneratorAlgo";
}
std::string DatumToFixedPointDimGenAlgoDef::description()
{
    return "DatumToFixedPointDimGenAlgo";
}
std::string EqualConstraintGeneratorAlgoDef::description()
{
    return "EqualConstraintGeneratorAlgo";
}
std::string FitPointSplineDimGenAlgoDef::description()
{
    return "FitPointSplineDimGenAlgo";
}
std::string HighPriorityAngularDimIdentifierAlgoDef::description()
{
    return "HighPriorityAngularDimIdentifierAlgo";
}
std::string InterLoopAxialPointConstraintGeneratorAlgoDef::description()
{
    return "InterLoopAxialPointConstraintGeneratorAlgo";
}
std::string OverallDimsGeneratorPerLoopAlgoDef::description()
{
    return "OverallDimsGeneratorPerLoopAlgo";
}
std::string PerpendicularConstraintGeneratorAlgoDef::description()
{
    return "PerpendicularConstraintGeneratorAlgo";
}
std::string RectangularLoopConstraintPriorityIncreasingAlgoDef::description()
{
    return "RectangularLoopConstraintPriorityIncreasingAlgo";
}
std::string ViewDatumToLoopDatumDimGenAlgoDef::description()
{
    return "ViewDatumToLoopDatumDimGenAlgo";
}
std::string EllipticalDiameterDimGenAlgoDef::description()
{
    return "EllipticalDiameterDimGenAlgo";
}
std::string EllipticalRadiusDimGenAlgoDef::description()
{
    return "EllipticalRadiusDimGenAlgo";
}
std::string ThreePointAngularDimensionGeneratorAlgoDef::description()
{
    return "ThreePointAngularDimensionGeneratorAlgo";
}
std::string InterLoopAngularDimGenAlgoDef::description()
{
    return "InterLoopAngularDimGenAlgo";
}
std::string LinearDiameterDimensionGeneratorAlgoDef::description()
{
    return "LinearDiameterDimensionGeneratorAlgo";
}
std::string AxialOffsetDimGenAlgoDef::description()
{
    return "AxialOffsetDimGenAlgo";
}
// This key contains the whole of "AxialOffsetDimGenAlgo" after its first three letters. Stores
// compare complete names and keep the two apart, but a search by substring would find both.
std::string NonAxialOffsetDimGenAlgoDef::description()
{
    return "NonAxialOffsetDimGenAlgo";
}
std::string InterLoopOffsetDimGenAlgoDef::description()
{
    return "InterLoopOffsetDimGenAlgo";
}
std::string ConcentricCirclesDimAndCircularDimMergerAlgoDef::description()
{
    return "ConcentricCirclesDimAndCircularDimMergerAlgo";
}
std::string AxialConstraintGeneratorAlgoDef::description()
{
    return "AxialConstraintGeneratorAlgo";
}
std::string CoincidentConstraintGeneratorAlgoDef::description()
{
    return "CoincidentConstraintGeneratorAlgo";
}
std::string CollinearConstraintGeneratorAlgoDef::description()
{
    return "CollinearConstraintGeneratorAlgo";
}
std::string ConcentricConstraintGeneratorAlgoDef::description()
{
    return "ConcentricConstraintGeneratorAlgo";
}
std::string EqualParameterGeneratorAlgoDef::description()
{
    return "EqualParameterGeneratorAlgo";
}
std::string InterLoopParallelConstraintGeneratorAlgoDef::description()
{
    return "InterLoopParallelConstraintGeneratorAlgo";
}
std::string InterLoopPerpendicularConstraintGeneratorAlgoDef::description()
{
    return "InterLoopPerpendicularConstraintGeneratorAlgo";
}
std::string MidPointConstraintGeneratorAlgoDef::description()
{
    return "MidPointConstraintGeneratorAlgo";
}
std::string MissingOffsetCurveDimensionGeneratorAlgoDef::description()
{
    return "MissingOffsetCurveDimensionGeneratorAlgo";
}
std::string ParallelConstraintGeneratorAlgoDef::description()
{
    return "ParallelConstraintGeneratorAlgo";
}
std::string PolygonConstraintGeneratorAlgoDef::description()
{
    return "PolygonConstraintGeneratorAlgo";
}
std::string OriginToDatumPriorityAlgoDef::description()
{
    return "OriginToDatumPriorityAlgo";
}
std::string ArcCenterDimPriorityAlgoDef::description()
{
    return "ArcCenterDimPriorityAlgo";
}
std::string MoveConstructionLineDimsToYellowZoneAlgoDef::description()
{
    return "MoveConstructionLineDimsToYellowZoneAlgo";
}
std::string OverallOffsetDimPriorityIncreasingAlgoDef::description()
{
    return "OverallOffsetDimPriorityIncreasingAlgo";
}
std::string ChamferOffsetDimPriorityDecreasingAlgoDef::description()
{
    return "ChamferOffsetDimPriorityDecreasingAlgo";
}
std::string MergeLinearDimWithOffsetDimAlgoDef::description()
{
    return "MergeLinearDimWithOffsetDimAlgo";
}
std::string AngularDimensionPriorityModifierAlgoDef::description()
{
    return "AngularDimensionPriorityModifierAlgo";
}
std::string MergeOffsetDimWithLinearDiameterDimAlgoDef::description()
{
    return "MergeOffsetDimWithLinearDiameterDimAlgo";
}
std::string SymmetryConstraintGeneratorAlgoDef::description()
{
    return "SymmetryConstraintGeneratorAlgo";
}
std::string TangentAndSmoothConstraintGeneratorAlgoDef::description()
{
    return "TangentAndSmoothConstraintGeneratorAlgo";
}
std::string SlotConstraintsPriorityIncreasingAlgoDef::description()
{
    return "SlotConstraintsPriorityIncreasingAlgo";
}
std::string GeometryCorrectionConstraintsPriorityModifierAlgoDef::description()
{
    return "GeometryCorrectionConstraintsPriorityModifierAlgo";
}
// The remover names follow the order of their classes in the header. The order of these functions
// has no effect on a run: the registry sorts by AlgorithmType and, for equal types, by the order
// of registration.
std::string RedundantCoincidentConstraintsOverConcentricRemovalAlgoDef::description()
{
    return "RedundantCoincidentConstraintsOverConcentricRemovalAlgo";
}
std::string RedundantDirectionConstraintRemovalAlgoDef::description()
{
    return "RedundantDirectionConstraintRemovalAlgo";
}
std::string RedundantConstraintsOverFixedProjectedRemovalAlgoDef::description()
{
    return "RedundantConstraintsOverFixedProjectedRemovalAlgo";
}
std::string RedundantConstraintsOverOffsetConstraintRemovalAlgoDef::description()
{
    return "RedundantConstraintsOverOffsetConstraintRemovalAlgo";
}
std::string RedundantConstraintsOverPatternConstraintRemovalAlgoDef::description()
{
    return "RedundantConstraintsOverPatternConstraintRemovalAlgo";
}
std::string RedundantConstraintsOverPolygonConstraintRemovalAlgoDef::description()
{
    return "RedundantConstraintsOverPolygonConstraintRemovalAlgo";
}
std::string RedundantConstraintsOverSymmetryConstraintRemovalAlgoDef::description()
{
    return "RedundantConstraintsOverSymmetryConstraintRemovalAlgo";
}
// "Midpoint" is written with a small p here, but MidPointConstraintGeneratorAlgo has a capital P.
std::string RedundantCoincidentConstraintsOverMidpointRemovalAlgoDef::description()
{
    return "RedundantCoincidentConstraintsOverMidpointRemovalAlgo";
}
std::string RedundantConstraintsColinearGroupRemovalAlgoDef::description()
{
    return "RedundantConstraintsColinearGroupRemovalAlgo";
}
std::string RedundantEqualConstraintsInRectangleRemovalAlgoDef::description()
{
    return "RedundantEqualConstraintsInRectangleRemovalAlgo";
}
// This key and the next differ only in "Coincident" against "Concentric". Both are valid names, so
// settings filed under the wrong one raise no error; they simply become the default of the other
// remover.
std::string RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgoDef::description()
{
    return "RedundantGeometryCorrectionCoincidentConstraintsRemovalAlgo";
}
std::string RedundantGeometryCorrectionConcentricConstraintsRemovalAlgoDef::description()
{
    return "RedundantGeometryCorrectionConcentricConstraintsRemovalAlgo";
}
std::string RedundantHorizontalAndVerticalConstraintRemovalAlgoDef::description()
{
    return "RedundantHorizontalAndVerticalConstraintRemovalAlgo";
}
std::string RedundantLinearDimOverEqualConstraintRemovalAlgoDef::description()
{
    return "RedundantLinearDimOverEqualConstraintRemovalAlgo";
}
std::string RedundantParallelConstraintOverOffsetDimRemovalAlgoDef::description()
{
    return "RedundantParallelConstraintOverOffsetDimRemovalAlgo";
}
// "CoLinear" in this key, "Colinear" in the group remover's and "Collinear" in
// CollinearConstraintGeneratorAlgo are three different spellings, each fixed as part of its own
// key.
std::string RedundantParallelConstraintsOverCoLinearRemovalAlgoDef::description()
{
    return "RedundantParallelConstraintsOverCoLinearRemovalAlgo";
}
std::string RedundantParallelConstraintsOverPerpendicularRemovalAlgoDef::description()
{
    return "RedundantParallelConstraintsOverPerpendicularRemovalAlgo";
}
// Unlike the other remover names, this one begins with "Reduntant" and has no "Removal" in it.
// Code that picked out the removers by matching text would pass it over, so they have to be listed
// by class.
std::string ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgoDef::description()
{
    return "ReduntantHorizontalVerticalConstraintForOverlappingLinesAlgo";
}

}  // namespace Vemo
