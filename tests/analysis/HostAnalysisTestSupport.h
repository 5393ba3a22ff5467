// What the tests of the host-registered analysis algorithms share: the definitions they build or register
// (under algorithm numbers the built-in table does not use), their registration, a run through a definition
// over a given recipe, and the fixed and linked flags of sketch points.
#pragma once

#include <cstdint>
#include <memory>

#include "vemo/analysis/ColinearLinesGeneratorAlgorithm.h"
#include "vemo/analysis/DatumIdentifierAlgo.h"
#include "vemo/analysis/FixedPointIdentifierAlgo.h"
#include "vemo/analysis/FixedPointsIdentifierAlgo.h"
#include "vemo/analysis/GraphBasedLoopGeneratorAlgorithm.h"
#include "vemo/analysis/LoopDatumIdentifierAlgo.h"
#include "vemo/analysis/SketchDatumIdentifierAlgo.h"
#include "vemo/analysis/SketchDatumsIdentifierAlgo.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/AlgorithmType.h"
#include "vemo/framework/AutoDimensionAlgoManager.h"
#include "vemo/framework/HostAlgorithmDef.h"

#include "support/SketchFixtures.h"

namespace Vemo {

using TestGraphBasedLoopGeneratorDef =
    HostAlgorithmDef<GraphBasedLoopGeneratorAlgorithm, AlgoSettings<GraphBasedLoopGeneratorAlgorithmDef>, 11>;
using TestColinearLinesGeneratorDef =
    HostAlgorithmDef<ColinearLinesGeneratorAlgorithm, AlgoSettings<ColinearLinesGeneratorAlgorithmDef>, 14>;
using TestFixedPointsIdentifierDef =
    HostAlgorithmDef<FixedPointsIdentifierAlgo, AlgoSettings<FixedPointsIdentifierAlgoDef>, 22>;
using TestFixedPointIdentifierDef =
    HostAlgorithmDef<FixedPointIdentifierAlgo, AlgoSettings<FixedPointIdentifierAlgoDef>, 24>;
using TestSketchDatumsIdentifierDef =
    HostAlgorithmDef<SketchDatumsIdentifierAlgo, AlgoSettings<SketchDatumsIdentifierAlgoDef>, 35>;
using TestDatumIdentifierDef = HostAlgorithmDef<DatumIdentifierAlgo, AlgoSettings<DatumIdentifierAlgoDef>, 36>;
using TestSketchDatumIdentifierDef =
    HostAlgorithmDef<SketchDatumIdentifierAlgo, AlgoSettings<SketchDatumIdentifierAlgoDef>, 37>;
using TestLoopDatumIdentifierDef =
    HostAlgorithmDef<LoopDatumIdentifierAlgo, AlgoSettings<LoopDatumIdentifierAlgoDef>, 48>;

// The stages the tests give the definitions whose stage is the host's choice: all run during
// DimensionEngine::initialize, after the loops.
constexpr AlgorithmType kColinearLinesStage = static_cast<AlgorithmType>(6);
constexpr AlgorithmType kDatumStage = static_cast<AlgorithmType>(10);

// Creates the algorithm through the definition over the chain and the recipe, with the definition's
// enabled settings, and runs it.
template <class Def>
bool runOnRecipe(AutoDimensionViewChainInfo& chain, DimensionRecipe& recipe, AlgorithmType type = kDatumStage)
{
    Def definition(type);
    auto algorithm = definition.createAlgorithm(chain, recipe, definition.createAlgorithmSettings(TurnOn{}));
    return algorithm && algorithm->execute();
}

// Registers the definition with the stage and its enabled settings as the default, unless a definition of
// that name is registered already (the built-in table may hold it).
template <class Def>
void registerUnlessPresent(AlgorithmType type)
{
    auto& manager = AutoDimensionAlgoManager::getManager();
    if (manager.getAlgoDef(Def::description()) == nullptr) {
        manager.registerAlgoDef(std::make_unique<Def>(type));
        manager.registerDefaultSetting(std::make_shared<typename Def::SettingsType>(TurnOn{}));
    }
}

enum class PointFlag { None, Fixed, Linked };

inline void markFixed(const std::shared_ptr<ViewPoint>& point)
{
    SketchFixtures::GeometryFlags flags;
    flags.isFixed = true;
    SketchFixtures::setFlags(*point, flags);
}

inline void markLinked(const std::shared_ptr<ViewPoint>& point)
{
    SketchFixtures::GeometryFlags flags;
    flags.isLinked = true;
    SketchFixtures::setFlags(*point, flags);
}

// A point without curves at (x, y), fixed or linked as asked.
inline std::shared_ptr<ViewPoint> addFlaggedPoint(const std::shared_ptr<View>& view, double x, double y, PointFlag flag)
{
    auto point = SketchFixtures::addPoint(view, x, y);
    if (flag == PointFlag::Fixed) {
        markFixed(point);
    } else if (flag == PointFlag::Linked) {
        markLinked(point);
    }
    return point;
}

// The recipe's datum of the view, empty when it has none.
inline std::shared_ptr<NonFungibleDimensionPoint> datumOf(const DimensionRecipe& recipe,
                                                          const std::shared_ptr<IView>& view)
{
    std::shared_ptr<NonFungibleDimensionPoint> datum;
    recipe.datum(view, datum);
    return datum;
}

}  // namespace Vemo
