// Speed of the JSON sketch reader on generated sketches: a chain of lines and arcs sharing their points
// (reading should grow linearly), the same chain with one constraint and one dimension per curve, the JSON
// parsing alone for comparison, fitted splines (whose fit points are each looked up by position among the
// registered points), and the peak of live heap bytes while reading a sketch from text and from a file,
// against the size of the text.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "vemo/engine/views/SketchView.h"
#include "vemo/sketchjson/JsonToViewConverter.h"

#include "BenchMemory.h"

namespace {

// A closed zigzag chain of curveCount curves: even curves are lines, odd ones half circles about the
// middle of their chord. Consecutive curves share their end point.
std::string chainSketch(int curveCount)
{
    std::ostringstream out;
    out.precision(17);
    out << R"({"points": {)";
    for (int i = 0; i < curveCount; ++i) {
        out << (i ? "," : "") << "\"p" << i << R"(": {"x": )" << 10.0 * i << R"(, "y": )" << (i % 2 ? 5.0 : 0.0) << "}";
    }
    for (int i = 1; i < curveCount; i += 2) {
        const int next = (i + 1) % curveCount;
        out << ",\"c" << i << R"(": {"x": )" << (10.0 * i + 10.0 * next) / 2 << R"(, "y": )" << 2.5 << "}";
    }
    out << R"(}, "curves": {)";
    for (int i = 0; i < curveCount; ++i) {
        const int next = (i + 1) % curveCount;
        out << (i ? "," : "") << "\"k" << i << "\": ";
        if (i % 2 == 0) {
            out << R"({"type": "SketchLine", "start_point": "p)" << i << R"(", "end_point": "p)" << next << "\"}";
        } else {
            out << R"({"type": "SketchArc", "start_point": "p)" << i << R"(", "end_point": "p)" << next
                << R"(", "center_point": "c)" << i << R"(", "radius": 5, "reference_vector": {"x": 1},
                       "start_angle": 0, "end_angle": 3.14159})";
        }
    }
    out << "}}";
    return out.str();
}

// The chain above with, for each curve, one constraint and one dimension carrying a parameter: a line is
// horizontal and has a linear dimension between its points; an arc is tangent to the line before it and has
// a radial dimension.
std::string chainWithProposalsSketch(int curveCount)
{
    std::string document = chainSketch(curveCount);
    document.pop_back();
    std::ostringstream out;
    out << R"(, "constraints": {)";
    for (int i = 0; i < curveCount; ++i) {
        out << (i ? "," : "") << "\"g" << i << "\": ";
        if (i % 2 == 0) {
            out << R"({"type": "HorizontalConstraint", "line": "k)" << i << "\"}";
        } else {
            out << R"({"type": "TangentConstraint", "curve_one": "k)" << i - 1 << R"(", "curve_two": "k)" << i << "\"}";
        }
    }
    out << R"(}, "dimensions": {)";
    for (int i = 0; i < curveCount; ++i) {
        out << (i ? "," : "") << "\"d" << i << "\": ";
        if (i % 2 == 0) {
            out << R"({"type": "SketchLinearDimension", "entity_one": "p)" << i << R"(", "entity_two": "p)"
                << (i + 1) % curveCount << R"(", "orientation": "AlignedDimensionOrientation", "text_position": {"x": )"
                << 10.0 * i + 5.0 << R"(, "y": -3})";
        } else {
            out << R"({"type": "SketchRadialDimension", "curve": "k)" << i << "\"";
        }
        out << R"(, "parameter": {"name": "d)" << i << R"(", "role": "r", "value": 5, "type": "ModelParameter"}})";
    }
    out << "}}";
    return document + out.str();
}

// pointCount registered points on a line, then one fitted spline per ten points through three points near
// the end of the registration order, so that a look-up walking the points in order would walk almost all.
std::string fittedSplineSketch(int pointCount)
{
    std::ostringstream out;
    out << R"({"points": {)";
    for (int i = 0; i < pointCount; ++i) {
        out << (i ? "," : "") << "\"p" << i << R"(": {"x": )" << i << "}";
    }
    out << R"(}, "curves": {)";
    const int splineCount = pointCount / 10;
    for (int s = 0; s < splineCount; ++s) {
        const int first = pointCount - 3;
        out << (s ? "," : "") << "\"s" << s << R"(": {"type": "SketchFittedSpline", "degree": 1,
            "periodic": false, "rational": false, "knots": [0, 0, 1, 2, 2],
            "control_points": [{"x": )"
            << first << R"(}, {"x": )" << first + 1 << R"(}, {"x": )" << first + 2 << R"(}],
            "fit_points": [{"x": )"
            << first << R"(}, {"x": )" << first + 1 << R"(}, {"x": )" << first + 2 << "}]}";
    }
    out << "}}";
    return out.str();
}

// Each document is generated once per size, outside the timed loops.
template <std::string (*Make)(int)>
const std::string& cached(int size)
{
    static std::map<int, std::string> documents;
    auto& document = documents[size];
    if (document.empty()) {
        document = Make(size);
    }
    return document;
}

void BM_ReadChain(benchmark::State& state)
{
    const auto curveCount = static_cast<int>(state.range(0));
    const std::string& document = cached<chainSketch>(curveCount);
    for (auto _ : state) {
        Vemo::JsonToViewConverter converter;
        auto view = converter.execute(document);
        benchmark::DoNotOptimize(view);
        if (!converter.logs().empty() || view->edges().size() != static_cast<std::size_t>(curveCount)) {
            state.SkipWithError("the generated sketch did not read cleanly");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(document.size()));
}
BENCHMARK(BM_ReadChain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The growth over BM_ReadChain is the cost of the constraints and dimensions (and their parameters).
void BM_ReadChainWithProposals(benchmark::State& state)
{
    const auto curveCount = static_cast<int>(state.range(0));
    const std::string& document = cached<chainWithProposalsSketch>(curveCount);
    for (auto _ : state) {
        Vemo::JsonToViewConverter converter;
        auto view = converter.execute(document);
        benchmark::DoNotOptimize(view);
        if (!converter.logs().empty() || view->constraints().size() != 2 * static_cast<std::size_t>(curveCount)) {
            state.SkipWithError("the generated sketch did not read cleanly");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(document.size()));
}
BENCHMARK(BM_ReadChainWithProposals)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ParseChainOnly(benchmark::State& state)
{
    const std::string& document = cached<chainSketch>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::istringstream in(document);
        boost::property_tree::ptree tree;
        boost::property_tree::json_parser::read_json(in, tree);
        benchmark::DoNotOptimize(tree);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseChainOnly)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The reader's own work on a tree parsed beforehand.
void BM_ReadChainFromTree(benchmark::State& state)
{
    const auto curveCount = static_cast<int>(state.range(0));
    std::istringstream in(cached<chainSketch>(curveCount));
    boost::property_tree::ptree tree;
    boost::property_tree::json_parser::read_json(in, tree);
    for (auto _ : state) {
        Vemo::JsonToViewConverter converter;
        auto view = converter.execute(tree);
        benchmark::DoNotOptimize(view);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadChainFromTree)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ReadFittedSplines(benchmark::State& state)
{
    const auto pointCount = static_cast<int>(state.range(0));
    const std::string& document = cached<fittedSplineSketch>(pointCount);
    for (auto _ : state) {
        Vemo::JsonToViewConverter converter;
        auto view = converter.execute(document);
        benchmark::DoNotOptimize(view);
        if (!converter.logs().empty()) {
            state.SkipWithError("the generated sketch did not read cleanly");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
    // Fit points looked up by position per read: three per spline.
    state.counters["fitPointLookUps"] = benchmark::Counter(3.0 * (pointCount / 10), benchmark::Counter::kDefaults);
}
BENCHMARK(BM_ReadFittedSplines)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The peak of live heap bytes while one converter reads the document from its text and from a file
// holding it, as a multiple of the text's size; the resulting view counts too.
void BM_ReadPeakMemory(benchmark::State& state)
{
    const auto curveCount = static_cast<int>(state.range(0));
    const std::string& document = cached<chainSketch>(curveCount);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vemo_sketchjson_bench_" + std::to_string(curveCount) + ".json");
    {
        std::ofstream out(file, std::ios::binary);
        out << document;
    }
    double fromText = 0.0;
    double fromFile = 0.0;
    for (auto _ : state) {
        {
            const BenchMemory::PeakScope scope;
            Vemo::JsonToViewConverter converter;
            benchmark::DoNotOptimize(converter.execute(document));
            fromText = static_cast<double>(scope.peakBytes());
        }
        {
            const BenchMemory::PeakScope scope;
            Vemo::JsonToViewConverter converter;
            benchmark::DoNotOptimize(converter.execute(file));
            fromFile = static_cast<double>(scope.peakBytes());
        }
    }
    std::filesystem::remove(file);
    const double size = static_cast<double>(document.size());
    state.counters["fileMB"] = size / (1024.0 * 1024.0);
    state.counters["peakPerFileByte"] = fromFile / size;
    state.counters["peakPerTextByte"] = fromText / size;
}
BENCHMARK(BM_ReadPeakMemory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
