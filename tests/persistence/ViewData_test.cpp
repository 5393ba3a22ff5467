// Tests of the view data records in their older versions, which a load converts: view data without the
// point list (version 4) and with per-loop point lists instead of loops (version 1), and dimension points
// that name their view points by curve and point type (version 1).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "vemo/engine/model/Loop.h"

#include "persistence/PersistenceTestSupport.h"

namespace Vemo {
namespace PersistenceTests {
namespace {

struct CurvePoint {
    std::uint64_t curveId;
    int pointType;
};

// A curve of the view and the point type under which it holds the view point.
CurvePoint curvePointOf(const IView& view, const std::shared_ptr<IViewPoint>& point)
{
    for (const auto& curve : view.edges()) {
        if (curve->startPoint() == point) {
            return {curve->id(), 1};
        }
        if (curve->endPoint() == point) {
            return {curve->id(), 2};
        }
        if (const auto arc = std::dynamic_pointer_cast<IViewCircArc>(curve); arc && arc->centerPoint() == point) {
            return {curve->id(), 3};
        }
    }
    ADD_FAILURE() << "no curve holds the point";
    return {0, 0};
}

std::string oldReference(const CurvePoint& reference, bool first)
{
    const std::string attributes = [&](const char* number) {
        return first ? std::string(" class_id=\"") + number + "\" tracking_level=\"0\" version=\"1\"" : std::string();
    }("%C%");
    return "<item" + (first ? replaced(attributes, "%C%", "%ITEM%") : std::string()) + "><fungPt.dimEdgeData" +
           (first ? replaced(attributes, "%C%", "%EDGE%") : std::string()) + "><dimEdge.viewEdgeData" +
           (first ? replaced(attributes, "%C%", "%VIEWEDGE%") : std::string()) +
           "><viewEdge.viewId>0</viewEdge.viewId><viewEdge.viewEdgeId>" + std::to_string(reference.curveId) +
           "</viewEdge.viewEdgeId></dimEdge.viewEdgeData></fungPt.dimEdgeData><fungPt.pointType>" +
           std::to_string(reference.pointType) + "</fungPt.pointType></item>";
}

const std::string kViewDataTag = "<item class_id=\"4\" tracking_level=\"0\" version=\"5\">";

// Version 4 has no list of all points: the list becomes the dimension points, whose view points link back.
TEST(ViewDataRecords, Version4TakesTheDimensionPointsAsItsPoints)
{
    const auto fixture = initialisedRectangleWithHole();
    std::string xml = save(*fixture.engine, SerializeFormat::Xml);
    xml = replaced(xml, kViewDataTag, "<item class_id=\"4\" tracking_level=\"0\" version=\"4\">");
    const auto [start, length] = elementAt(xml, "AllPoints");
    xml.erase(start, length);

    auto restored = engineOn(fixture.view);
    load(*restored, xml, SerializeFormat::Xml);
    expectSameChain(*fixture.engine, *restored);
    const auto& viewData = restored->viewChainInfo().viewData.front();
    EXPECT_EQ(viewData.getPoints(), viewData.getDimensionPoints());
}

// Version 1: its list of edges is read and dropped, its loops are built from the per-loop point lists with
// their shapes computed, and it has no loop symmetry.
TEST(ViewDataRecords, Version1BuildsItsLoopsFromPointLists)
{
    const auto fixture = initialisedRectangleWithHole();
    const auto& saved = fixture.engine->viewChainInfo().viewData.front();
    std::string xml = save(*fixture.engine, SerializeFormat::Xml);
    xml = replaced(xml, kViewDataTag, "<item class_id=\"4\" tracking_level=\"0\" version=\"1\">");

    // "edges" after the view: a list of old edge references, three classes.
    const std::size_t afterView = xml.find("</view>") + std::strlen("</view>");
    const int edges = nextClassNumber(xml, afterView);
    shiftClassNumbers(xml, afterView, edges, 3);
    xml.insert(afterView,
               "<edges class_id=\"" + std::to_string(edges) +
                   "\" tracking_level=\"0\" version=\"0\"><count>1</count><item_version>1</item_version><item "
                   "class_id=\"" +
                   std::to_string(edges + 1) +
                   "\" tracking_level=\"0\" version=\"1\"><dimEdge.viewEdgeData class_id=\"" +
                   std::to_string(edges + 2) +
                   "\" tracking_level=\"0\" version=\"1\"><viewEdge.viewId>0</viewEdge.viewId><viewEdge.viewEdgeId>4</"
                   "viewEdge.viewEdgeId></dimEdge.viewEdgeData></item></edges>");

    // The loops (ten classes: lists, pointers, loops, contours, contour edges; three objects) give way to
    // per-loop lists of weak pointers (three classes).
    const auto [loops, loopsLength] = elementAt(xml, "loops");
    const int loopClasses = nextClassNumber(xml, loops);
    std::string perLoop = "<dimensionPointsPerLoop class_id=\"" + std::to_string(loopClasses) +
                          "\" tracking_level=\"0\" version=\"0\"><count>2</count><item_version>0</item_version>";
    // The class number of dimension points, defined by the first one.
    std::smatch firstPoint;
    ASSERT_TRUE(std::regex_search(
        xml, firstPoint, std::regex("<px class_id=\"([0-9]+)\" tracking_level=\"1\" version=\"2\" object_id=\"_0\">")));
    const std::string pointClass = firstPoint[1].str();
    for (std::size_t i = 0; i < saved.loops().size(); ++i) {
        const auto& points = saved.loops()[i]->points();
        perLoop +=
            i == 0 ? "<item class_id=\"" + std::to_string(loopClasses + 1) + "\" tracking_level=\"0\" version=\"0\">"
                   : std::string("<item>");
        perLoop += "<count>" + std::to_string(points.size()) + "</count><item_version>0</item_version>";
        for (std::size_t k = 0; k < points.size(); ++k) {
            const auto position =
                std::find(saved.getDimensionPoints().begin(), saved.getDimensionPoints().end(), points[k]);
            const auto object = std::to_string(position - saved.getDimensionPoints().begin());
            perLoop += i == 0 && k == 0 ? "<item class_id=\"" + std::to_string(loopClasses + 2) +
                                              "\" tracking_level=\"0\" version=\"0\">"
                                        : std::string("<item>");
            perLoop += "<weak_ptr><px class_id_reference=\"" + pointClass + "\" object_id_reference=\"_" + object +
                       "\"></px></weak_ptr></item>";
        }
        perLoop += "</item>";
    }
    perLoop += "</dimensionPointsPerLoop>";
    xml.replace(loops, loopsLength, perLoop);
    shiftClassNumbers(xml, loops + perLoop.size(), loopClasses + 10, -7);
    shiftObjectNumbers(xml, loops + perLoop.size(), 8, -3);

    // No loop symmetry (whose list of bytes is a class of its own) and no list of all points.
    const auto [symmetry, symmetryLength] = elementAt(xml, "loopSymmetryInfo");
    xml.erase(symmetry, symmetryLength);
    const auto [all, allLength] = elementAt(xml, "AllPoints");
    xml.erase(all, allLength);
    const int next = nextClassNumber(xml, all);
    shiftClassNumbers(xml, all, next, -1);

    auto restored = engineOn(fixture.view);
    load(*restored, xml, SerializeFormat::Xml);
    const auto& viewData = restored->viewChainInfo().viewData.front();
    ASSERT_EQ(viewData.loops().size(), 2u);
    EXPECT_EQ(viewData.loops()[0]->getShapeType(), VemoCanonicalShapeType::TwoPointRectangle);
    EXPECT_EQ(viewData.loops()[1]->getShapeType(), VemoCanonicalShapeType::Circle);
    for (std::size_t i = 0; i < 2; ++i) {
        const Loop& loop = *viewData.loops()[i];
        EXPECT_EQ(loop.datum(), nullptr);
        EXPECT_TRUE(loop.contours().empty());
        ASSERT_EQ(loop.points().size(), saved.loops()[i]->points().size());
        std::vector<std::shared_ptr<IViewCurve>> savedCurves = saved.loops()[i]->curves();
        std::vector<std::shared_ptr<IViewCurve>> curves = loop.curves();
        std::sort(savedCurves.begin(), savedCurves.end());
        std::sort(curves.begin(), curves.end());
        EXPECT_EQ(curves, savedCurves);
    }
    EXPECT_TRUE(viewData.getLoopSymmetryInfo().empty());
    EXPECT_EQ(viewData.getUniqueLoops(), saved.getUniqueLoops());
    EXPECT_EQ(viewData.getPoints(), viewData.getDimensionPoints());
}

// Version 1 of dimension points names each view point by a curve and a point type; references that name
// no point (the centre of a line, a curve that is not there) are left out.
TEST(ViewDataRecords, OldDimensionPointsResolveTheirCurvePoints)
{
    const auto fixture = initialisedRectangleWithHole();
    const auto& saved = fixture.engine->viewChainInfo().viewData.front();
    std::string xml = save(*fixture.engine, SerializeFormat::Xml);
    xml = replaced(xml, "version=\"2\" object_id=\"_0\"", "version=\"1\" object_id=\"_0\"");

    std::size_t position = 0;
    for (std::size_t i = 0; i < saved.getDimensionPoints().size(); ++i) {
        const auto& point = saved.getDimensionPoints()[i];
        ASSERT_EQ(point->fungiblePoints().size(), 1u);
        const CurvePoint reference = curvePointOf(*fixture.view, point->fungiblePoints().front());
        std::string items = oldReference(reference, i == 0);
        std::size_t count = 1;
        if (i == 0) {
            // A line has no centre, and curve 999 is not in the view.
            items += oldReference({reference.curveId, 3}, false) + oldReference({999, 1}, false);
            count = 3;
        }
        const std::string head =
            i == 0 ? "<fungibleDimensionPoints class_id=\"%LIST%\" tracking_level=\"0\" version=\"0\">"
                   : "<fungibleDimensionPoints>";
        std::string element = head + "<count>" + std::to_string(count) + "</count><item_version>1</item_version>" +
                              items + "</fungibleDimensionPoints>";
        const auto [start, length] = elementAt(xml, "fungibleDimensionPoints", position);
        if (i == 0) {
            // The list and pointer classes of the view point references (two) give way to the list, the
            // old reference and its two parts (four).
            const int list = nextClassNumber(xml, start);
            element = replaced(element, "%LIST%", std::to_string(list));
            element = replaced(element, "%ITEM%", std::to_string(list + 1));
            element = replaced(element, "%EDGE%", std::to_string(list + 2));
            element = replaced(element, "%VIEWEDGE%", std::to_string(list + 3));
            xml.replace(start, length, element);
            shiftClassNumbers(xml, start + element.size(), list + 2, 2);
        } else {
            xml.replace(start, length, element);
        }
        position = start + element.size();
    }

    auto restored = engineOn(fixture.view);
    load(*restored, xml, SerializeFormat::Xml);
    expectSameChain(*fixture.engine, *restored);
}

// A dimension point shared by the view data's lists, a loop and a contour edge is one object after
// loading, and a restored loop has no datum point.
TEST(ViewDataRecords, SharedPointsStayShared)
{
    const auto fixture = initialisedRectangleWithHole();
    for (SerializeFormat format : allFormats()) {
        auto restored = engineOn(fixture.view);
        load(*restored, save(*fixture.engine, format), format);
        const auto& viewData = restored->viewChainInfo().viewData.front();
        const auto& loop = *viewData.loops().front();
        const auto& edge = loop.contours().front()->edges().front();
        EXPECT_NE(std::find(loop.points().begin(), loop.points().end(), edge.start), loop.points().end());
        EXPECT_NE(std::find(viewData.getDimensionPoints().begin(), viewData.getDimensionPoints().end(), edge.start),
                  viewData.getDimensionPoints().end());
        EXPECT_EQ(loop.datum(), nullptr);
    }
}

}  // namespace
}  // namespace PersistenceTests
}  // namespace Vemo
