// Tests of the JSON sketch reader's driver: entry points, refusal of text that is not JSON or nests too deeply,
// the order of sections, registration and numbering of items, and what a converter keeps between calls.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "vemo/engine/model/Parameter.h"

#include "sketchjson/SketchJsonTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using namespace SketchJsonTest;
using boost::property_tree::json_parser::json_parser_error;

// An object without sections is a document like any other: the caller gets a real view with empty
// lists, and no record says that the sections are absent.
TEST(JsonToViewConverterTest, EmptyObjectGivesEmptyViewAndNoRecords)
{
    JsonToViewConverter converter;
    // A converter that has read nothing holds a null view. The refusal tests below build on this
    // state: after a first read that throws, view() must still be null.
    EXPECT_EQ(converter.view(), nullptr);
    const auto view = converter.execute(std::string("{}"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(converter.view(), view);
    EXPECT_TRUE(view->points().empty());
    EXPECT_TRUE(view->edges().empty());
    EXPECT_TRUE(SketchFixtures::constraints(*view).empty());
    // The table is dereferenced at once, so the test also requires that a view without parameters
    // has a table.
    EXPECT_TRUE(SketchFixtures::parameterTable(*view)->parameters().empty());
    EXPECT_TRUE(converter.logs().empty());
}

TEST(JsonToViewConverterTest, EveryEntryPointReadsTheSameDocument)
{
    const std::string document = R"({"points": {"a": {"x": 1}, "b": {"x": 2}},
                                     "curves": {"l": {"type": "SketchLine", "start_point": "a", "end_point": "b"}}})";
    const auto path = std::filesystem::temp_directory_path() / "vemo_sketchjson_entry_points.json";
    {
        // The inner scope closes the file, which writes out the buffered text, before the file
        // entry point opens it.
        std::ofstream file(path);
        file << document;
    }
    boost::property_tree::ptree tree;
    {
        std::istringstream in(document);
        boost::property_tree::json_parser::read_json(in, tree);
    }

    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each therefore
        // receives all the forms of the input as arguments, uses one and leaves the others
        // unnamed; a lambda with a capture would not convert to this type.
        std::shared_ptr<View> (*read)(JsonToViewConverter&, const std::string&, const std::filesystem::path&,
                                      const boost::property_tree::ptree&);
    };
    const Case cases[] = {
        {"text", [](JsonToViewConverter& c, const std::string& text, const std::filesystem::path&,
                    const boost::property_tree::ptree&) { return c.execute(text); }},
        {"stream",
         [](JsonToViewConverter& c, const std::string& text, const std::filesystem::path&,
            const boost::property_tree::ptree&) {
             std::istringstream in(text);
             return c.execute(static_cast<std::istream&>(in));
         }},
        {"file", [](JsonToViewConverter& c, const std::string&, const std::filesystem::path& file,
                    const boost::property_tree::ptree&) { return c.execute(file); }},
        {"tree", [](JsonToViewConverter& c, const std::string&, const std::filesystem::path&,
                    const boost::property_tree::ptree& parsed) { return c.execute(parsed); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        JsonToViewConverter converter;
        const auto view = test.read(converter, document, path, tree);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->points().size(), 2u);
        ASSERT_EQ(view->edges().size(), 1u);
        // This compares pointers, not coordinates: the line must start at the very object that the
        // id map holds for "a".
        EXPECT_EQ(view->edges()[0]->startPoint(), pointOf(converter, "a"));
        EXPECT_TRUE(converter.logs().empty());
    }
    std::filesystem::remove(path);
}

TEST(JsonToViewConverterTest, TextThatIsNotJsonThrowsAndWritesNothing)
{
    JsonToViewConverter converter;
    // The unsupported curve leaves one record and a view behind. With a converter that is still
    // empty, the loop could not tell a refusal that keeps the state from one that clears it.
    converter.execute(std::string(R"({"curves": {"c": {"type": "Foo"}}})"));
    const auto before = records(converter);
    const auto view = converter.view();
    ASSERT_EQ(before.size(), 1u);
    // The texts are an object that is never closed, no text at all, a complete document with more
    // characters after it, and an array that is never closed. The third shows that reading must
    // account for the whole text, not just for its first value.
    for (const char* text : {"{", "", "{\"points\": {\"p\": {}}} trailing", "[1, 2"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(converter.execute(std::string(text)), json_parser_error);
        EXPECT_EQ(records(converter), before);
        EXPECT_EQ(converter.view(), view);
    }
}

TEST(JsonToViewConverterTest, FileThatCannotBeOpenedGivesNoViewAndNoRecord)
{
    JsonToViewConverter converter;
    const auto first = converter.execute(std::string("{}"));
    const auto missing = std::filesystem::temp_directory_path() / "vemo_sketchjson_no_such_file.json";
    // A file left under this name would make the test read it. Removing a file that does not exist
    // is no error for std::filesystem::remove, so this is needed once and has no check.
    std::filesystem::remove(missing);
    // A file that cannot be opened is told by a null result, while bad text is told by an
    // exception. The view of the earlier read stays, so callers must test the returned pointer and
    // not view().
    EXPECT_EQ(converter.execute(missing), nullptr);
    EXPECT_EQ(converter.view(), first);
    EXPECT_TRUE(converter.logs().empty());
}

// The depth must be at least 1: the subtraction is unsigned and would wrap for 0. For example,
// nested(3) gives {"a":[[]]}, which is one object and two arrays.
std::string nested(std::size_t depth)
{
    // An object holding depth - 1 nested arrays: depth levels in all.
    return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

TEST(JsonToViewConverterTest, NestingUpToTheLimitIsRead)
{
    JsonToViewConverter converter;
    // The object is level 1 and the 511 arrays inside it are levels 2 to 512, so the limit itself
    // is still accepted.
    EXPECT_NE(converter.execute(nested(512)), nullptr);
    EXPECT_TRUE(converter.logs().empty());
}

TEST(JsonToViewConverterTest, DeeperNestingIsRefusedBeforeParsing)
{
    // 513 is the first depth beyond the limit. Both texts are balanced and valid JSON, so nothing
    // but their depth can be the ground for refusing them.
    for (const std::size_t depth : {std::size_t{513}, std::size_t{200000}}) {
        SCOPED_TRACE(depth);
        JsonToViewConverter converter;
        try {
            converter.execute(nested(depth));
            // Without this line a read that returned normally would pass the test, since the
            // checks on the error sit in the handler.
            ADD_FAILURE() << "no exception";
        } catch (const json_parser_error& error) {
            EXPECT_EQ(error.message(), "JSON nesting deeper than 512 levels");
            EXPECT_EQ(error.line(), 1u);
        }
        EXPECT_EQ(converter.view(), nullptr);
        EXPECT_TRUE(converter.logs().empty());
    }
    // The line of the bracket that went too deep is reported.
    JsonToViewConverter converter;
    try {
        converter.execute("{\n\n" + std::string(600, '['));
        ADD_FAILURE() << "no exception";
    } catch (const json_parser_error& error) {
        EXPECT_EQ(error.line(), 3u);
    }
}

TEST(JsonToViewConverterTest, BracketsInsideStringsDoNotCountAsNesting)
{
    // With 2000 brackets against a limit of 512, counting the brackets of even one of these
    // strings would refuse the document.
    const std::string brackets(2000, '[');
    const std::string documents[] = {
        // In an item id and in a value.
        R"({"points": {")" + brackets + R"(": {"x": 1}}, "note": ")" + brackets + R"("})",
        // After an escaped quote and an escaped backslash the string goes on, then ends.
        R"({"points": {"a\"b\\": {}, "c": {"x": ")" + brackets + R"(\"{{{{"}}})",
    };
    for (const std::string& document : documents) {
        JsonToViewConverter converter;
        ASSERT_NE(converter.execute(document), nullptr);
        EXPECT_EQ(converter.view()->points().size(), document == documents[0] ? 1u : 2u);
        EXPECT_TRUE(converter.logs().empty());
    }
}

TEST(JsonToViewConverterTest, SectionsAreReadInFixedOrderWhateverTheirPlaceInTheText)
{
    JsonToViewConverter converter;
    // The line comes before its end points in the text. Read in text order it would find neither
    // "a" nor "b" and be dropped with a record. The unknown section, which also has an "a", adds
    // no point and no record.
    const auto view = converter.execute(std::string(R"({
        "curves": {"l": {"type": "SketchLine", "start_point": "a", "end_point": "b"}},
        "ignored": {"a": {"x": 5}},
        "points": {"a": {}, "b": {"x": 1}}})"));
    ASSERT_EQ(view->edges().size(), 1u);
    EXPECT_EQ(view->points().size(), 2u);
    EXPECT_TRUE(converter.logs().empty());
}

TEST(JsonToViewConverterTest, NumericIdsFollowReadingOrderAndSeparateKinds)
{
    JsonToViewConverter converter;
    const auto view = converter.execute(std::string(R"({
        "points": {"1": {}, "b": {"x": 1}, "b": {"x": 2}},
        "curves": {"1": {"type": "SketchLine", "start_point": "1", "end_point": "b"},
                   "bad": {"type": "SketchLine", "start_point": "1"},
                   "l": {"type": "SketchLine", "start_point": "1", "end_point": "b"},
                   "l": {"type": "SketchLine", "start_point": "b", "end_point": "1"}}})"));
    // A duplicate id is reported but the item is still made, so the view holds three points while
    // the map has two ids.
    ASSERT_EQ(view->points().size(), 3u);
    EXPECT_EQ(view->points()[0]->id(), 0u);
    EXPECT_EQ(view->points()[1]->id(), 1u);
    // A second point "b" is made with the number of the first.
    EXPECT_EQ(view->points()[2]->id(), 1u);
    ASSERT_EQ(view->edges().size(), 3u);
    // Curve "1" does not share the number of point "1"; the item that failed used no number.
    EXPECT_EQ(view->edges()[0]->id(), 2u);
    EXPECT_EQ(view->edges()[1]->id(), 3u);
    EXPECT_EQ(view->edges()[2]->id(), 3u);
    // The maps keep the first item of an id.
    EXPECT_EQ(pointOf(converter, "b"), view->points()[1]);
    EXPECT_EQ(converter.idToCurveMap().at("l"), view->edges()[1]);
    // Records stand in reading order, points before curves. For a line, an absent "end_point"
    // gives the same message as an id that names nothing, not the tree library's message about an
    // absent node.
    const std::vector<Record> expected = {
        {kError, "SketchPoint", "b", "Duplicate Point Id found"},
        {kError, "SketchLine", "bad", "StartPoint/EndPoint missing"},
        {kError, "SketchLine", "l", "Duplicate Curve Id found"},
    };
    EXPECT_EQ(records(converter), expected);
}

TEST(JsonToViewConverterTest, PointsGivenAsArrayAllHaveTheEmptyId)
{
    JsonToViewConverter converter;
    // The tree library stores array elements as children without a name, so the three points share
    // one id. The first takes the map entry, and each later one adds a duplicate record and stays
    // in the view.
    const auto view = converter.execute(std::string(R"({"points": [{"x": 1}, {"x": 2}, {"x": 3}]})"));
    ASSERT_EQ(view->points().size(), 3u);
    EXPECT_EQ(pointOf(converter, ""), view->points()[0]);
    const std::vector<Record> expected = {
        {kError, "SketchPoint", "", "Duplicate Point Id found"},
        {kError, "SketchPoint", "", "Duplicate Point Id found"},
    };
    EXPECT_EQ(records(converter), expected);
}

TEST(JsonToViewConverterTest, CurveItemsWithoutOrWithUnknownTypeAreReportedAndDropped)
{
    JsonToViewConverter converter;
    // An item without a type has no word to report, so its record leaves that field empty. An
    // unknown word is copied into the record as written, and words are matched with regard to
    // case: "sketchline" is not "SketchLine".
    const auto view = converter.execute(std::string(R"({"curves": {"c1": {"start_point": "p"},
                                                                 "c2": {"type": "Foo"},
                                                                 "c3": {"type": "sketchline"}}})"));
    EXPECT_TRUE(view->edges().empty());
    EXPECT_TRUE(converter.idToCurveMap().empty());
    const std::vector<Record> expected = {
        {kError, "", "c1", noSuchNode("type")},
        {kError, "Foo", "c2", "Unsupported curve type"},
        {kError, "sketchline", "c3", "Unsupported curve type"},
    };
    EXPECT_EQ(records(converter), expected);
}

TEST(JsonToViewConverterTest, SecondCallKeepsMapsAndLogButMakesANewView)
{
    const std::string document = R"({"points": {"a": {}, "b": {"x": 1}},
        "curves": {"e1": {"type": "ControlEdge", "start_point": "a", "end_point": "b"},
                   "s": {"type": "SketchControlPointSpline", "start_point": "a", "end_point": "b",
                         "degree": 1, "periodic": false, "rational": false, "knots": [0, 0, 1, 1],
                         "control_points": [{}, {"x": 1}], "control_edges": ["e1"]}}})";
    JsonToViewConverter converter;
    const auto first = converter.execute(document);
    // The first read must be free of records, because the expected list below holds just what the
    // second read adds to the same log.
    ASSERT_TRUE(converter.logs().empty());
    const auto second = converter.execute(document);
    ASSERT_NE(second, first);
    EXPECT_EQ(converter.view(), second);

    // Every id is a duplicate; the second view's curves use the first view's points.
    const std::vector<Record> expected = {
        {kError, "SketchPoint", "a", "Duplicate Point Id found"},
        {kError, "SketchPoint", "b", "Duplicate Point Id found"},
        {kError, "ControlEdge", "e1", "Duplicate Curve Id found"},
        {kError, "SketchControlPointSpline", "s", "Duplicate Curve Id found"},
    };
    EXPECT_EQ(records(converter), expected);
    ASSERT_EQ(second->edges().size(), 2u);
    EXPECT_EQ(second->edges()[0]->startPoint(), first->points()[0]);
    // Numbers of known ids are reused.
    EXPECT_EQ(second->points()[1]->id(), first->points()[1]->id());
    EXPECT_EQ(second->edges()[1]->id(), first->edges()[1]->id());

    // The second call's pending links are resolved once and never reach back into the first view.
    const auto firstSpline = std::dynamic_pointer_cast<IViewSpline>(first->edges()[1]);
    const auto secondSpline = std::dynamic_pointer_cast<IViewSpline>(second->edges()[1]);
    ASSERT_EQ(firstSpline->controlEdges().size(), 1u);
    // A size of one also shows that the second call did not link "e1" into the first spline again.
    EXPECT_EQ(firstSpline->controlEdges()[0], first->edges()[0]);
    ASSERT_EQ(secondSpline->controlEdges().size(), 1u);
    // The curve map still holds the first view's "e1", so the second spline points into the first
    // view and not at the new edge beside it.
    EXPECT_EQ(secondSpline->controlEdges()[0], first->edges()[0]);
}

TEST(JsonToViewConverterTest, CopyReadsOnFromACopyOfWhatWasRead)
{
    const std::string document = R"({"points": {"a": {}, "b": {"x": 1}},
        "curves": {"l": {"type": "SketchLine", "start_point": "a", "end_point": "b"}}})";
    JsonToViewConverter original;
    const auto first = original.execute(document);
    JsonToViewConverter copy(original);
    // The copy shares the view and the items with the original. The maps compare equal because
    // their pointers are the same, not because the points were cloned.
    EXPECT_EQ(copy.view(), first);
    EXPECT_EQ(copy.idToPointMap(), original.idToPointMap());

    // The copy meets every id again; the original's log and view stay as they were.
    const auto second = copy.execute(document);
    // The three records are the points "a" and "b" and the line "l", each met a second time by the
    // copy.
    EXPECT_EQ(records(copy).size(), 3u);
    EXPECT_TRUE(original.logs().empty());
    EXPECT_EQ(original.view(), first);
    ASSERT_EQ(second->edges().size(), 1u);
    EXPECT_EQ(second->edges()[0]->startPoint(), first->points()[0]);

    // Assignment copies what was read, the log included.
    original = copy;
    EXPECT_EQ(records(original), records(copy));
    EXPECT_EQ(original.view(), second);
}

TEST(JsonToViewConverterTest, ViewOutlivesTheConverter)
{
    std::shared_ptr<View> view;
    {
        JsonToViewConverter converter;
        view = converter.execute(std::string(R"({"points": {"a": {}, "b": {"x": 1}},
            "curves": {"l": {"type": "SketchLine", "start_point": "a", "end_point": "b"}}})"));
    }
    ASSERT_EQ(view->edges().size(), 1u);
    // The links between point, curve and view are followed in both directions after the converter
    // is gone, so none of them may depend on the converter's maps being alive.
    EXPECT_EQ(view->points()[0]->curves().at(0), view->edges()[0]);
    EXPECT_EQ(view->edges()[0]->view(), view);
}

}  // namespace
}  // namespace Vemo
