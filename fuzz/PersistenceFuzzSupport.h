// What the fuzz targets of the saved-state loaders share: a fixed sketch, its initialised engine, and one
// run of a loader on any input. Every input is restored or refused with an exception, without a crash, a
// hang, a leak or undefined behaviour; a restored engine saves again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <string>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/GlobalInterface.h"
#include "vemo/engine/model/DimensionRecipe.h"
#include "vemo/engine/model/Parameter.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/framework/AlgoSettings.h"
#include "vemo/framework/BuiltInAlgorithmDefs.h"
#include "vemo/krge/KrGeCircArc3d.h"
#include "vemo/krge/KrGeLineSeg3d.h"
#include "vemo/persistence/EngineDeserializer.h"
#include "vemo/persistence/EngineSerializer.h"

namespace PersistenceFuzz {

class FuzzHost : public Vemo::GlobalInterface {
public:
    void hostOperation() override {}
};

inline std::shared_ptr<Vemo::ViewPoint> point(const std::shared_ptr<Vemo::View>& view, double x, double y)
{
    return Vemo::View::makePoint(view, KrGePoint3d(x, y, 0.0), view->points().size() + view->edges().size());
}

inline void line(const std::shared_ptr<Vemo::View>& view, const std::shared_ptr<Vemo::ViewPoint>& start,
                 const std::shared_ptr<Vemo::ViewPoint>& end)
{
    auto made = Vemo::View::makeLine(view, std::make_unique<KrGeLineSeg3d>(start->position(), end->position()),
                                     view->points().size() + view->edges().size());
    made->setEndPoints(start, end);
    start->linkCurve(made);
    end->linkCurve(made);
}

inline void circle(const std::shared_ptr<Vemo::View>& view, const std::shared_ptr<Vemo::ViewPoint>& centre,
                   double radius)
{
    auto made =
        Vemo::View::makeCircArc(view, std::make_unique<KrGeCircArc3d>(centre->position(), KrGeVector3d::kZAxis, radius),
                                view->points().size() + view->edges().size());
    made->setCenterPoint(centre);
    centre->linkCurve(made);
}

// A 40 x 20 plate with two holes, and the global interface of the process.
inline const std::shared_ptr<Vemo::View>& fixedView()
{
    static FuzzHost host;
    static const std::shared_ptr<Vemo::View> view = [] {
        auto v = std::make_shared<Vemo::View>();
        const auto a = point(v, 0, 0);
        const auto b = point(v, 40, 0);
        const auto c = point(v, 40, 20);
        const auto d = point(v, 0, 20);
        line(v, a, b);
        line(v, b, c);
        line(v, c, d);
        line(v, d, a);
        circle(v, point(v, 10, 10), 3);
        circle(v, point(v, 30, 10), 3);
        return v;
    }();
    return view;
}

// The seeds of the corpus: the round trips of the fixed engine, initialised, and with a recipe, a
// parameter of a wide name and settings overrides.
inline void writeSeeds(Vemo::SerializeFormat format)
{
    const char* directory = std::getenv("VEMO_FUZZ_WRITE_SEEDS");
    if (directory == nullptr) {
        return;
    }
    Vemo::DimensionEngine engine(fixedView());
    engine.initialize();
    std::ofstream(std::string(directory) + "/initialised", std::ios::binary)
        << Vemo::EngineSerializer(engine, format).serialize();
    engine.settings().algoSettings.setAlgoSetting(
        std::make_shared<Vemo::AlgoSettings<Vemo::DimensionPointGeneratorAlgorithmDef>>(std::int64_t{7}, 1e-5, 1e-3));
    const std::uint64_t id = engine.createRecipe("recipe", true, false);
    const auto parameter = Vemo::Parameter::make(engine.recipe(id).parameterTable());
    parameter->setName(L"L\u00e4nge");
    Vemo::Parameter::make(engine.recipe(id).parameterTable())->addDependentParameter(parameter);
    std::ofstream(std::string(directory) + "/with_recipe", std::ios::binary)
        << Vemo::EngineSerializer(engine, format).serialize();
}

inline int loadInput(const std::uint8_t* data, std::size_t size, Vemo::SerializeFormat format)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    Vemo::DimensionEngine engine(fixedView());
    try {
        Vemo::EngineDeserializer(engine, input, format).deserialize();
        static_cast<void>(Vemo::EngineSerializer(engine, format).serialize());
    } catch (const std::exception&) {
        // Refused input; the engine must still be safe to restore again and to destroy.
        try {
            Vemo::EngineDeserializer(engine, input, format).deserialize();
        } catch (const std::exception&) {
        }
    }
    return 0;
}

}  // namespace PersistenceFuzz
