// Shared pieces of the persistence tests: small fixed engines, saving and restoring in one call, the
// field-by-field comparison of restored view data with the data that was saved, and data files.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <cxxabi.h>
#include <gtest/gtest.h>

#include "vemo/engine/DimensionEngine.h"
#include "vemo/engine/model/Contour.h"
#include "vemo/engine/model/DimensionPoint.h"
#include "vemo/engine/model/Loop.h"
#include "vemo/engine/model/UniqueSection.h"
#include "vemo/engine/model/ViewData.h"
#include "vemo/engine/views/SketchView.h"
#include "vemo/engine/views/ViewInterfaces.h"
#include "vemo/persistence/EngineDeserializer.h"
#include "vemo/persistence/EngineSerializer.h"

#include "support/AnalysisFixtures.h"
#include "support/SketchFixtures.h"
#include "support/TestHost.h"

namespace Vemo {
namespace PersistenceTests {

// The three forms, for tables of cases.
inline const std::vector<SerializeFormat>& allFormats()
{
    static const std::vector<SerializeFormat> formats = {SerializeFormat::Text, SerializeFormat::Binary,
                                                         SerializeFormat::Xml};
    return formats;
}

// An engine on its own view.
struct EngineOnView {
    std::shared_ptr<View> view;
    std::unique_ptr<DimensionEngine> engine;
};

// Where each saved dimension point came back.
using PointMap = std::map<const NonFungibleDimensionPoint*, const NonFungibleDimensionPoint*>;

// Gives every loop with curves one contour of its curves in loop order, each edge from the dimension point
// of the curve's start point to that of its end point. Built here rather than by the contour generator,
// so that the saved states do not depend on the order in which the generator meets curves.
inline void addContours(const DimensionEngine& engine)
{
    for (const auto& viewData : engine.viewChainInfo().viewData) {
        for (const auto& loop : viewData.loops()) {
            if (loop->curves().empty()) {
                continue;
            }
            std::vector<ContourEdge> edges;
            for (const auto& curve : loop->curves()) {
                edges.emplace_back(curve, NonFungibleDimensionPoint::get(curve->startPoint()),
                                   NonFungibleDimensionPoint::get(curve->endPoint()));
            }
            loop->setContours({std::make_shared<Contour>(edges)});
        }
    }
}

inline EngineOnView initialised(const std::shared_ptr<View>& view)
{
    TestHost::globalInterface();
    EngineOnView result{view, std::make_unique<DimensionEngine>(view)};
    result.engine->initialize();
    addContours(*result.engine);
    return result;
}

// Records that the restored point stands where the saved one stood, and checks that this is consistent
// with every earlier place of either point.
inline void expectSamePoint(PointMap& map, const std::shared_ptr<NonFungibleDimensionPoint>& saved,
                            const std::shared_ptr<NonFungibleDimensionPoint>& restored)
{
    ASSERT_EQ(saved == nullptr, restored == nullptr);
    if (!saved) {
        return;
    }
    const auto found = map.find(saved.get());
    if (found != map.end()) {
        EXPECT_EQ(found->second, restored.get()) << "a shared dimension point came back as two objects";
        return;
    }
    for (const auto& entry : map) {
        EXPECT_NE(entry.second, restored.get()) << "two saved dimension points came back as one object";
    }
    map.emplace(saved.get(), restored.get());
    EXPECT_EQ(restored->fungiblePoints(), saved->fungiblePoints());
    EXPECT_EQ(restored->index(), 0u);
}

inline void expectSamePoints(PointMap& map, const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& saved,
                             const std::vector<std::shared_ptr<NonFungibleDimensionPoint>>& restored)
{
    ASSERT_EQ(saved.size(), restored.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        expectSamePoint(map, saved[i], restored[i]);
    }
}

inline std::string formatName(SerializeFormat format)
{
    switch (format) {
    case SerializeFormat::Text:
        return "Text";
    case SerializeFormat::Binary:
        return "Binary";
    case SerializeFormat::Xml:
        return "Xml";
    }
    return "Other";
}

// A 40 x 20 rectangle with a hole of radius 4 at (12, 9), analysed by the built-in table, with a contour
// for every loop with curves.
inline EngineOnView initialisedRectangleWithHole()
{
    auto view = SketchFixtures::makeView();
    SketchFixtures::addRectangleWithHole(view, 0, 0, 40, 20, 12, 9, 4);
    return initialised(view);
}

// A 100 x 100 plate with holes of radius 1 on a square grid, analysed the same way.
inline EngineOnView initialisedPlate(int holes)
{
    auto view = SketchFixtures::makeView();
    AnalysisFixtures::addPlateWithHoles(view, 100.0, holes, 1.0);
    return initialised(view);
}

// A comb of five teeth along its bar, analysed the same way: its loop has a unique section.
inline EngineOnView initialisedComb()
{
    auto view = SketchFixtures::makeView();
    AnalysisFixtures::addComb(view, 0.0, 0.0, 5, 2.0, 4.0, 3.0, 2.0, 3.0);
    return initialised(view);
}

// An engine on the view, not initialised.
inline std::unique_ptr<DimensionEngine> engineOn(const std::shared_ptr<View>& view)
{
    TestHost::globalInterface();
    return std::make_unique<DimensionEngine>(view);
}

inline std::string save(const DimensionEngine& engine, SerializeFormat format)
{
    return EngineSerializer(engine, format).serialize();
}

inline void load(DimensionEngine& engine, const std::string& data, SerializeFormat format)
{
    EngineDeserializer(engine, data, format).deserialize();
}

inline void expectSameViewData(const AutoDimensionViewData& saved, const AutoDimensionViewData& restored)
{
    EXPECT_EQ(restored.view(), saved.view());
    PointMap map;
    expectSamePoints(map, saved.getDimensionPoints(), restored.getDimensionPoints());
    expectSamePoints(map, saved.getPoints(), restored.getPoints());

    ASSERT_EQ(restored.loops().size(), saved.loops().size());
    for (std::size_t i = 0; i < saved.loops().size(); ++i) {
        const Loop& a = *saved.loops()[i];
        const Loop& b = *restored.loops()[i];
        expectSamePoints(map, a.points(), b.points());
        EXPECT_EQ(b.curves(), a.curves());
        EXPECT_EQ(b.getShapeType(), a.getShapeType()) << "loop " << i;
        EXPECT_EQ(b.datum(), nullptr);
        ASSERT_EQ(b.contours().size(), a.contours().size());
        for (std::size_t c = 0; c < a.contours().size(); ++c) {
            const auto& edgesA = a.contours()[c]->edges();
            const auto& edgesB = b.contours()[c]->edges();
            ASSERT_EQ(edgesB.size(), edgesA.size());
            for (std::size_t e = 0; e < edgesA.size(); ++e) {
                EXPECT_EQ(edgesB[e].curve, edgesA[e].curve);
                expectSamePoint(map, edgesA[e].start, edgesB[e].start);
                expectSamePoint(map, edgesA[e].end, edgesB[e].end);
            }
        }
    }

    ASSERT_EQ(restored.uniqueSectionInLoops().size(), saved.uniqueSectionInLoops().size());
    for (std::size_t i = 0; i < saved.uniqueSectionInLoops().size(); ++i) {
        const auto& a = saved.uniqueSectionInLoops()[i].uniqueSections;
        const auto& b = restored.uniqueSectionInLoops()[i].uniqueSections;
        ASSERT_EQ(b.size(), a.size());
        for (const auto& [type, section] : a) {
            const auto found = b.find(type);
            ASSERT_NE(found, b.end());
            ASSERT_EQ(found->second == nullptr, section == nullptr);
            if (!section) {
                continue;
            }
            ASSERT_EQ(found->second->perodicSets.size(), section->perodicSets.size());
            for (std::size_t s = 0; s < section->perodicSets.size(); ++s) {
                expectSamePoints(map, section->perodicSets[s], found->second->perodicSets[s]);
            }
            expectSamePoints(map, section->dimPoints, found->second->dimPoints);
        }
    }
    EXPECT_EQ(restored.getUniqueLoops(), saved.getUniqueLoops());
    EXPECT_EQ(restored.getLoopSymmetryInfo(), saved.getLoopSymmetryInfo());

    for (const auto& point : restored.getPoints()) {
        for (const auto& viewPoint : point->fungiblePoints()) {
            EXPECT_EQ(NonFungibleDimensionPoint::get(viewPoint), point);
        }
    }
}

inline void expectSameChain(const DimensionEngine& saved, const DimensionEngine& restored)
{
    const auto& a = saved.viewChainInfo();
    const auto& b = restored.viewChainInfo();
    EXPECT_EQ(b.defaultRecipe, a.defaultRecipe);
    ASSERT_EQ(b.viewData.size(), a.viewData.size());
    for (std::size_t i = 0; i < a.viewData.size(); ++i) {
        expectSameViewData(a.viewData[i], b.viewData[i]);
    }
}

// What a call threw: the exception's class (its dynamic type) and its text; empty when it threw nothing.
struct Thrown {
    std::string type;
    std::string what;
};

template <class Call>
Thrown thrownBy(Call&& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
        Thrown thrown{status == 0 && name != nullptr ? name : typeid(e).name(), e.what()};
        std::free(name);
        return thrown;
    }
    return Thrown{};
}

// The serialization library's exception classes, as thrownBy names them.
constexpr const char* kArchiveException = "boost::archive::archive_exception";
constexpr const char* kXmlArchiveException = "boost::archive::xml_archive_exception";

// Replaces the first occurrence of the text; fails the test when it is not there.
inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t position = text.find(from);
    EXPECT_NE(position, std::string::npos) << "no " << from;
    if (position != std::string::npos) {
        text.replace(position, from.size(), to);
    }
    return text;
}

// Edits of XML states that put older forms in. The library numbers classes in the order in which it first
// meets them (also classes whose class information it does not write), and tracked objects in the order
// in which it loads them; an edit that adds or takes out classes or objects shifts the numbers of those
// that follow. These helpers shift, from a position of the document on, every class or object number at
// or above a given one.
inline void shiftNumbers(std::string& xml, std::size_t position, const std::string& attributes,
                         const std::string& prefix, int from, int delta)
{
    const std::regex attribute("(" + attributes + ")=\"" + prefix + "(-?[0-9]+)\"");
    std::string result = xml.substr(0, position);
    auto last = xml.cbegin() + static_cast<std::ptrdiff_t>(position);
    for (auto it = std::sregex_iterator(last, xml.cend(), attribute); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        result.append(last, match[0].first);
        int number = std::stoi(match[2].str());
        if (number >= from) {
            number += delta;
        }
        result += match[1].str() + "=\"" + prefix + std::to_string(number) + "\"";
        last = match[0].second;
    }
    result.append(last, xml.cend());
    xml = result;
}

inline void shiftClassNumbers(std::string& xml, std::size_t position, int from, int delta)
{
    shiftNumbers(xml, position, "class_id|class_id_reference", "", from, delta);
}

inline void shiftObjectNumbers(std::string& xml, std::size_t position, int from, int delta)
{
    shiftNumbers(xml, position, "object_id|object_id_reference", "_", from, delta);
}

// The number of the first class that the document defines after the position.
inline int nextClassNumber(const std::string& xml, std::size_t position)
{
    std::smatch match;
    const std::string rest = xml.substr(position);
    EXPECT_TRUE(std::regex_search(rest, match, std::regex(" class_id=\"([0-9]+)\"")));
    return std::stoi(match[1].str());
}

// The element of that name at or after the position, with its content; empty when there is none.
inline std::pair<std::size_t, std::size_t> elementAt(const std::string& xml, const std::string& name,
                                                     std::size_t position = 0)
{
    const std::size_t start = xml.find("<" + name, position);
    if (start == std::string::npos) {
        ADD_FAILURE() << "no element " << name;
        return {0, 0};
    }
    const std::string end = "</" + name + ">";
    return {start, xml.find(end, start) + end.size() - start};
}

// The path of a file of the persistence tests' data.
inline std::string dataFilePath(const std::string& name)
{
    return std::string(VEMO_SOURCE_DIR) + "/tests/persistence/data/" + name;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool updatingGoldenFiles()
{
    const char* value = std::getenv("VEMO_UPDATE_GOLDEN");
    return value != nullptr && std::string(value) == "1";
}

inline void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
}

}  // namespace PersistenceTests
}  // namespace Vemo
