// Tests of the sketch reader's parameters: the parameter made from a parameter object in the view's table,
// its flags and texts, and the dependencies resolved once every section is read. A conic's "rho" carries
// the parameter objects here.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/engine/model/Parameter.h"

#include "sketchjson/SketchJsonTestSupport.h"
#include "support/SketchFixtures.h"

namespace Vemo {
namespace {

using namespace SketchJsonTest;

// Gives one member of the "curves" object, not a whole document. The rho text is pasted in
// unquoted, so a caller can pass a JSON object, and neither argument is escaped. The end points
// and the apex name the three points that sketch() defines.
std::string conic(const std::string& id, const std::string& rho)
{
    return "\"" + id + R"(": {"type": "SketchConicCurve", "start_point": "a", "end_point": "b", "apex_point": "c",
                              "rho": )" +
           rho + "}";
}

// Joins the members in the order given. The tests rely on that order, since they expect the view's
// table to list the parameters as their conics stand in the text.
std::string sketch(const std::vector<std::string>& conics)
{
    std::string curves;
    for (const auto& item : conics) {
        // The separator depends on the text gathered so far: the first item gets none, so two
        // items A and B give "A, B" with no trailing comma, which JSON would not allow.
        curves += (curves.empty() ? "" : ", ") + item;
    }
    return R"({"points": {"a": {}, "b": {"x": 2}, "c": {"x": 1, "y": 1}}, "curves": {)" + curves + "}}";
}

// Returns a reference, so the view must stay alive for as long as the result is used.
const std::vector<std::shared_ptr<Parameter>>& parametersOf(const std::shared_ptr<View>& view)
{
    return SketchFixtures::parameterTable(*view)->parameters();
}

// Keeps table order, duplicates and empty names, so that one comparison checks the count, the
// order and the names together.
std::vector<std::wstring> namesOf(const std::vector<std::shared_ptr<Parameter>>& parameters)
{
    std::vector<std::wstring> names;
    for (const auto& parameter : parameters) {
        names.push_back(parameter->name());
    }
    return names;
}

TEST(SketchJsonParametersTest, ParameterObjectsBecomeParametersOfTheView)
{
    struct Case {
        const char* json;
        std::wstring name;
        std::wstring systemName;
        std::wstring expression;
        double value;
        bool isModel;
    };
    // The first two cases differ only in the case of the type: "modelparameter" is read without a
    // log entry but does not make a model parameter. A missing "expression" gives an empty text
    // rather than an error. The last case is an ordinary literal because a raw string would leave
    // the \x escapes undecoded.
    const Case cases[] = {
        {R"({"name": "d1", "role": "r", "value": 10, "type": "ModelParameter"})", L"d1", L"r", L"", 10, true},
        {R"({"name": "d1", "role": "r", "value": 10, "type": "modelparameter"})", L"d1", L"r", L"", 10, false},
        {R"({"name": "d2", "role": "Rho", "value": -0.25, "type": "UserParameter", "expression": "d1 / 40"})", L"d2",
         L"Rho", L"d1 / 40", -0.25, false},
        // Bytes are widened one by one, as unsigned values: UTF-8 is not decoded.
        {"{\"name\": \"\xc3\xa9t\xc3\xa9\", \"role\": \"r\", \"value\": 1, \"type\": \"ModelParameter\"}",
         L"\u00c3\u00a9t\u00c3\u00a9", L"r", L"", 1, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        JsonToViewConverter converter;
        const auto view = converter.execute(sketch({conic("k", test.json)}));
        EXPECT_TRUE(converter.logs().empty());
        // Has to be an ASSERT, because the next line indexes the table.
        ASSERT_EQ(parametersOf(view).size(), 1u);
        const auto parameter = parametersOf(view)[0];
        EXPECT_EQ(parameter->name(), test.name);
        EXPECT_EQ(parameter->systemName(), test.systemName);
        EXPECT_EQ(parameter->expression(), test.expression);
        EXPECT_DOUBLE_EQ(parameter->value(), test.value);
        EXPECT_EQ(parameter->isModelParameter(), test.isModel);
        EXPECT_TRUE(parameter->isExistingParameter());
        EXPECT_TRUE(parameter->dependentParameters().empty());
        EXPECT_EQ(parameter->parameterTable(), SketchFixtures::parameterTable(*view));
        // Compares pointers: the curve must hold the very parameter that is in the table, not a
        // second one with equal values.
        EXPECT_EQ(curveAs<ViewConicCurve>(converter, "k")->rhoParameter(), parameter);
    }
}

TEST(SketchJsonParametersTest, DependenciesAreResolvedByNameAfterEverySection)
{
    JsonToViewConverter converter;
    // d2 stands before d1; d9 is defined nowhere and is made once for both parameters that name it.
    const auto view = converter.execute(sketch({
        conic("k2", R"({"name": "d2", "role": "r", "value": 0.5, "type": "ModelParameter",
                        "dependency_parameters": {"d1": 10, "d9": 7}})"),
        conic("k1", R"({"name": "d1", "role": "r", "value": 0.4, "type": "ModelParameter"})"),
        conic("k3", R"({"name": "d3", "role": "r", "value": 0.6, "type": "ModelParameter",
                        "dependency_parameters": {"d9": 99, "d1": 1, "d1": 2}})"),
    }));
    EXPECT_TRUE(converter.logs().empty());
    const auto& parameters = parametersOf(view);
    // The three parameters with objects of their own come first, in reading order. The one made
    // while resolving, d9, is appended after them. The check also guards the four indexes below.
    ASSERT_EQ(namesOf(parameters), (std::vector<std::wstring>{L"d2", L"d1", L"d3", L"d9"}));
    const auto d2 = parameters[0];
    const auto d1 = parameters[1];
    const auto d3 = parameters[2];
    const auto d9 = parameters[3];
    EXPECT_EQ(d2->dependentParameters(), (std::vector<std::shared_ptr<Parameter>>{d1, d9}));
    // A name given twice is linked twice.
    EXPECT_EQ(d3->dependentParameters(), (std::vector<std::shared_ptr<Parameter>>{d9, d1, d1}));
    // The number beside a dependency's name does not overwrite a parameter that exists: d1 keeps
    // its own 0.4, not 10, 1 or 2.
    EXPECT_DOUBLE_EQ(d1->value(), 0.4);
    // The number is used only when the parameter has to be made. d2's entry makes d9 with 7, and
    // d3's later 99 finds it already there.
    EXPECT_DOUBLE_EQ(d9->value(), 7);
    EXPECT_TRUE(d9->isUserParameter());
    EXPECT_TRUE(d9->isExistingParameter());
    EXPECT_EQ(d9->systemName(), L"");
}

TEST(SketchJsonParametersTest, DependenciesGoToTheFirstParameterOfAName)
{
    JsonToViewConverter converter;
    const auto view = converter.execute(sketch({
        conic("k1", R"({"name": "d1", "role": "r", "value": 0.4, "type": "x", "dependency_parameters": {"a": 1}})"),
        conic("k2", R"({"name": "d1", "role": "r", "value": 0.5, "type": "x", "dependency_parameters": {"b": 2}})"),
    }));
    const auto& parameters = parametersOf(view);
    ASSERT_EQ(namesOf(parameters), (std::vector<std::wstring>{L"d1", L"d1", L"a", L"b"}));
    // Both objects' dependencies end up on the first d1: "a" from its own object and "b" from the
    // second one's.
    EXPECT_EQ(parameters[0]->dependentParameters(),
              (std::vector<std::shared_ptr<Parameter>>{parameters[2], parameters[3]}));
    EXPECT_TRUE(parameters[1]->dependentParameters().empty());
}

// An empty name is accepted without a log entry, but its dependencies are dropped entirely: d9 is
// neither linked nor made, so the table holds one parameter.
TEST(SketchJsonParametersTest, UnnamedParameterKeepsNoDependencies)
{
    JsonToViewConverter converter;
    const auto view = converter.execute(sketch({
        conic("k", R"({"name": "", "role": "r", "value": 0.4, "type": "ModelParameter",
                       "dependency_parameters": {"d9": 1}})"),
    }));
    EXPECT_TRUE(converter.logs().empty());
    ASSERT_EQ(parametersOf(view).size(), 1u);
    EXPECT_TRUE(parametersOf(view)[0]->dependentParameters().empty());
}

TEST(SketchJsonParametersTest, FaultyParameterObjectsDropTheirItemButStayInTheTable)
{
    struct Case {
        const char* json;
        std::string message;
        // The names in the table afterwards, and the dependents of the first.
        std::vector<std::wstring> names;
        std::vector<std::wstring> dependents;
    };
    // The first case leaves one unnamed entry, so a parameter enters the table before its name is
    // read. In the last case "a" is made and linked, "b" stops the reading, and "c" is never
    // reached.
    const Case cases[] = {
        {R"({"role": "r", "value": 1, "type": "x"})", noSuchNode("name"), {L""}, {}},
        {R"({"name": "d1", "value": 1, "type": "x"})", noSuchNode("role"), {L"d1"}, {}},
        {R"({"name": "d1", "role": "r", "type": "x"})", noSuchNode("value"), {L"d1"}, {}},
        {R"({"name": "d1", "role": "r", "value": "ten", "type": "x"})", kNotADouble, {L"d1"}, {}},
        {R"({"name": "d1", "role": "r", "value": 1})", noSuchNode("type"), {L"d1"}, {}},
        // The dependencies read before the one that does not convert are kept.
        {R"({"name": "d1", "role": "r", "value": 1, "type": "x", "dependency_parameters": {"a": 1, "b": "x", "c": 3}})",
         kNotADouble,
         {L"d1", L"a"},
         {L"a"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        JsonToViewConverter converter;
        const auto view = converter.execute(sketch({conic("k", test.json)}));
        EXPECT_TRUE(view->edges().empty());
        // Exactly one record is expected, and it carries the conic's type and id, not the
        // parameter's name.
        const std::vector<Record> expected = {{kError, "SketchConicCurve", "k", test.message}};
        EXPECT_EQ(records(converter), expected);
        const auto& parameters = parametersOf(view);
        EXPECT_EQ(namesOf(parameters), test.names);
        ASSERT_FALSE(parameters.empty());
        EXPECT_EQ(namesOf(parameters[0]->dependentParameters()), test.dependents);
    }
}

// One converter reads the same text twice. Dependencies left pending from the first call would be
// applied again in the second and give its d2 an extra link.
TEST(SketchJsonParametersTest, SecondCallDoesNotApplyTheFirstCallsDependencies)
{
    const std::string document = sketch({
        conic("k1", R"({"name": "d1", "role": "r", "value": 0.4, "type": "x"})"),
        conic("k2", R"({"name": "d2", "role": "r", "value": 0.5, "type": "x", "dependency_parameters": {"d1": 1}})"),
    });
    JsonToViewConverter converter;
    const auto first = converter.execute(document);
    const auto second = converter.execute(document);
    ASSERT_EQ(parametersOf(first).size(), 2u);
    ASSERT_EQ(parametersOf(second).size(), 2u);
    // Checked after both calls, by pointer: each view's d2 must link once to the d1 of its own
    // view, and the second call must leave the first view's links as they were.
    EXPECT_EQ(parametersOf(first)[1]->dependentParameters(),
              (std::vector<std::shared_ptr<Parameter>>{parametersOf(first)[0]}));
    EXPECT_EQ(parametersOf(second)[1]->dependentParameters(),
              (std::vector<std::shared_ptr<Parameter>>{parametersOf(second)[0]}));
}

}  // namespace
}  // namespace Vemo
