// Tests of the JSON sketch reader on documents longer than the blocks it reads them in (64 KB): tokens and
// string states that run across a block boundary, nesting counted across blocks, refusals in a later block,
// and the reader's state after a read that fails once items are already taken. Every document is read as
// text, from a stream and from a file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <gtest/gtest.h>
#include <unistd.h>

#include "sketchjson/SketchJsonTestSupport.h"

namespace Vemo {
namespace {

using namespace SketchJsonTest;
using boost::property_tree::json_parser::json_parser_error;

// The reader looks at its input this many characters at a time.
constexpr std::size_t kBlock = std::size_t(1) << 16;
const std::string kNestingTooDeep = "JSON nesting deeper than 512 levels";

// head, spaces, then tail, so that tail[at] is the first character of the second block. The spaces stand
// between two tokens, so head must end where JSON allows white space.
std::string acrossBlocks(const std::string& head, const std::string& tail, std::size_t at)
{
    std::string text = head;
    text.append(kBlock - head.size() - at, ' ');
    text += tail;
    return text;
}

// One way into the converter.
struct EntryPoint {
    const char* name;
    std::function<std::shared_ptr<View>(JsonToViewConverter&, const std::string&)> read;
};

std::vector<EntryPoint> entryPoints()
{
    return {
        {"text", [](JsonToViewConverter& c, const std::string& text) { return c.execute(text); }},
        {"stream",
         [](JsonToViewConverter& c, const std::string& text) {
             std::istringstream in(text);
             return c.execute(static_cast<std::istream&>(in));
         }},
        {"file",
         [](JsonToViewConverter& c, const std::string& text) {
             // A file of its own for each test and process, as tests run side by side.
             const auto path = std::filesystem::temp_directory_path() /
                               ("vemo_sketchjson_blocks_" +
                                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                                std::to_string(::getpid()) + ".json");
             {
                 std::ofstream file(path, std::ios::binary);
                 file << text;
             }
             struct Remove {
                 std::filesystem::path path;
                 ~Remove() { std::filesystem::remove(path); }
             } remove{path};
             return c.execute(path);
         }},
    };
}

TEST(JsonToViewConverterStreamTest, TokensAndStringsAcrossABlockBoundaryReadAsInOneBlock)
{
    const std::string brackets(600, '[');
    struct Case {
        const char* name;
        std::string document;
        std::string id;  // the point whose position tells the token was read whole
        double x;
    };
    const Case cases[] = {
        {"an item id", acrossBlocks(R"({"points": {"a": {"x": 1},)", R"("straddling": {"x": 2}}})", 5), "straddling",
         2.0},
        {"a number", acrossBlocks(R"({"points": {"a": {"x": )", "1234.5678}}}", 4), "a", 1234.5678},
        // The backslash ends the first block and the quote it escapes begins the second: the string goes on,
        // and the brackets after it are no nesting.
        {"an escaped quote in an id", acrossBlocks(R"({"points": {)", R"("q\")" + brackets + R"(": {"x": 3}}})", 3),
         "q\"" + brackets, 3.0},
        // The string opens in the first block; its brackets fill the second.
        {"a string holding brackets", acrossBlocks(R"({"points": {)", R"("s)" + brackets + R"(": {"x": 4}}})", 1),
         "s" + brackets, 4.0},
        // 1 level of the document and 511 of arrays, counted across both blocks: 512 levels in all.
        {"nesting up to the limit",
         acrossBlocks(R"({"points": {"a": {"x": 5}}, "deep": )", std::string(511, '[') + std::string(511, ']') + "}",
                      255),
         "a", 5.0},
    };
    for (const Case& test : cases) {
        ASSERT_GT(test.document.size(), kBlock) << test.name;
        for (const EntryPoint& entry : entryPoints()) {
            SCOPED_TRACE(std::string(test.name) + ", " + entry.name);
            JsonToViewConverter converter;
            ASSERT_NE(entry.read(converter, test.document), nullptr);
            const auto point = pointOf(converter, test.id);
            ASSERT_NE(point, nullptr);
            EXPECT_DOUBLE_EQ(point->position().x, test.x);
            EXPECT_TRUE(converter.logs().empty());
        }
    }
}

TEST(JsonToViewConverterStreamTest, FailureInALaterBlockThrowsAndRestoresTheReader)
{
    const std::string tooDeep(100000, '[');
    struct Case {
        const char* name;
        std::string document;
        bool nesting;  // the nesting refusal, or the parser's own error
        unsigned long line;
    };
    const Case cases[] = {
        // The points are taken before the second block is looked at.
        {"nesting too deep in the second block",
         acrossBlocks("{\"points\": {\"a\": {\"x\": 1}},\n\"deep\": ", tooDeep, 0), true, 2},
        {"one level too deep in the second block",
         acrossBlocks(R"({"points": {"a": {"x": 1}}, "deep": )", std::string(512, '['), 255), true, 1},
        // The parser stops at the error in the first block and never asks for the second.
        {"a syntax error in the first block, nesting too deep in the second",
         acrossBlocks("{\"points\": {\"a\": {\"x\": 1}},\n\"bad\": {,}, \"deep\": ", tooDeep, 0), false, 2},
        {"a syntax error in the second block",
         acrossBlocks(R"({"points": {"a": {"x": 1}}, "curves": )", R"({"l": {"type": "SketchLine",, }}})", 10), false,
         1},
    };
    const std::string first = R"({"points": {"p": {"x": 5}}, "curves": {"c": {"type": "Foo"}}})";
    const std::string next = R"({"points": {"n": {}}})";
    // What the converter holds after the first document and then the next, with no failed read between.
    JsonToViewConverter reference;
    reference.execute(first);
    reference.execute(next);

    for (const Case& test : cases) {
        ASSERT_GT(test.document.size(), kBlock) << test.name;
        for (const EntryPoint& entry : entryPoints()) {
            SCOPED_TRACE(std::string(test.name) + ", " + entry.name);
            JsonToViewConverter converter;
            const auto view = converter.execute(first);
            const auto before = records(converter);
            try {
                entry.read(converter, test.document);
                ADD_FAILURE() << "no exception";
            } catch (const json_parser_error& error) {
                if (test.nesting) {
                    EXPECT_EQ(error.message(), kNestingTooDeep);
                } else {
                    EXPECT_NE(error.message(), kNestingTooDeep);
                }
                EXPECT_EQ(error.line(), test.line);
            }
            // Nothing of the failed read stays: not its view, records, ids or numbers.
            EXPECT_EQ(converter.view(), view);
            EXPECT_EQ(records(converter), before);
            EXPECT_EQ(converter.idToPointMap().size(), 1u);
            EXPECT_EQ(pointOf(converter, "a"), nullptr);
            ASSERT_NE(entry.read(converter, next), nullptr);
            EXPECT_EQ(records(converter), records(reference));
            ASSERT_NE(pointOf(converter, "n"), nullptr);
            EXPECT_EQ(pointOf(converter, "n")->id(), pointOf(reference, "n")->id());
        }
    }
}

}  // namespace
}  // namespace Vemo
