// The JSON sketch reader's entry points: text, streams and files are parsed as they are read, with no copy
// of the whole text, behind a guard against too deeply nested input; the items of the "points" and "curves"
// sections go to the reader one at a time as they are parsed, so that the whole tree is never held.
#include "vemo/sketchjson/JsonToViewConverter.h"

#include <fstream>
#include <iterator>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/json_parser/detail/read.hpp>

#include "vemo/sketchjson/SketchJsonNamesInternal.h"
#include "vemo/sketchjson/SketchJsonReaderInternal.h"

namespace Vemo {

using namespace SketchJson;

namespace {

using boost::property_tree::ptree;
using boost::property_tree::json_parser::json_parser_error;

// The characters of a text, read in place.
class TextBuffer : public std::streambuf {
public:
    explicit TextBuffer(const std::string& text)
    {
        // The get area is only read: nothing is ever written through it.
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

// Hands on the characters of a source a block at a time, refusing text that nests arrays and objects deeper
// than the parser can take without exhausting the stack. Each block is looked at before the parser reads
// any of it. Brackets inside strings do not count; a backslash in a string escapes the character after it.
class NestingGuard : public std::streambuf {
public:
    explicit NestingGuard(std::streambuf* source) : mSource(source) {}

protected:
    int_type underflow() override
    {
        if (mSource == nullptr) {
            return traits_type::eof();
        }
        const std::streamsize read = mSource->sgetn(mBlock, sizeof(mBlock));
        if (read <= 0) {
            return traits_type::eof();
        }
        check(mBlock, static_cast<std::size_t>(read));
        setg(mBlock, mBlock, mBlock + read);
        return traits_type::to_int_type(mBlock[0]);
    }

private:
    void check(const char* text, std::size_t size)
    {
        for (std::size_t i = 0; i < size; ++i) {
            const char c = text[i];
            if (c == '\n') {
                ++mLine;
            }
            if (mInString) {
                if (mEscaped) {
                    mEscaped = false;
                } else if (c == '\\') {
                    mEscaped = true;
                } else if (c == '"') {
                    mInString = false;
                }
                continue;
            }
            switch (c) {
            case '"':
                mInString = true;
                break;
            case '[':
            case '{':
                if (++mDepth > kMaxNestingDepth) {
                    throw json_parser_error(kNestingTooDeep, std::string(), mLine);
                }
                break;
            case ']':
            case '}':
                // Unbalanced closing brackets are the parser's to report.
                if (mDepth > 0) {
                    --mDepth;
                }
                break;
            default:
                break;
            }
        }
    }

    static constexpr std::size_t kBlockSize = 1 << 16;

    std::streambuf* mSource;
    char mBlock[kBlockSize];
    std::size_t mDepth = 0;
    unsigned long mLine = 1;
    bool mInString = false;
    bool mEscaped = false;
};

// Builds the document's tree exactly as the property tree's JSON reader does, except that the items of the
// first "points" section and of the first "curves" section after it, when these sections are objects, go
// to the reader as soon as each is complete and are then dropped from the tree. A section the reader cannot
// take yet (curves before their points, a section that is no object) stays in the tree.
class StreamingTree {
public:
    using string = std::string;
    using char_type = char;

    explicit StreamingTree(SketchJsonReader& reader) : mReader(reader) {}

    void on_null() { newValue() = "null"; }
    void on_boolean(bool b) { newValue() = b ? "true" : "false"; }
    template <typename Range>
    void on_number(Range codeUnits)
    {
        newValue().assign(codeUnits.begin(), codeUnits.end());
    }
    void on_begin_number() { newValue(); }
    void on_digit(char digit) { currentValue() += digit; }
    void on_end_number() {}
    void on_begin_string() { newValue(); }
    template <typename Range>
    void on_code_units(Range codeUnits)
    {
        currentValue().append(codeUnits.begin(), codeUnits.end());
    }
    void on_code_unit(char c) { currentValue() += c; }
    void on_end_string() {}
    void on_begin_array()
    {
        newTree();
        mStack.back().kind = Kind::Array;
    }
    void on_end_array() { end(); }
    void on_begin_object()
    {
        newTree();
        mStack.back().kind = Kind::Object;
        // A section the reader can take item by item begins.
        if (mStack.size() == 2 && mOpening != Section::None) {
            mStreaming = mOpening;
        }
        mOpening = Section::None;
    }
    void on_end_object() { end(); }

    ptree& output() { return mRoot; }
    bool pointsStreamed() const { return mPointsStreamed; }
    bool curvesStreamed() const { return mCurvesStreamed; }

private:
    enum class Kind { Array, Object, Key, Leaf };
    enum class Section { None, Points, Curves };
    struct Layer {
        Kind kind;
        ptree* tree;
    };

    bool isStreamingSection() const { return mStack.size() == 2 && mStreaming != Section::None; }

    // The section's last item is complete: to the reader, then out of the tree.
    void deliverLastItem()
    {
        ptree& section = *mStack.back().tree;
        if (section.empty()) {
            return;
        }
        const auto& item = section.back();
        if (mStreaming == Section::Points) {
            mReader.readPointItem(item.second, item.first);
        } else {
            mReader.readCurveItem(item.second, item.first);
        }
        section.pop_back();
    }

    void end()
    {
        if (mStack.back().kind == Kind::Leaf) {
            mStack.pop_back();
        }
        if (isStreamingSection()) {
            deliverLastItem();
            if (mStreaming == Section::Points) {
                mPointsStreamed = true;
            } else {
                mCurvesStreamed = true;
            }
            mStreaming = Section::None;
        }
        mStack.pop_back();
    }

    string& currentValue()
    {
        Layer& layer = mStack.back();
        return layer.kind == Kind::Key ? mKey : layer.tree->data();
    }

    ptree& newTree()
    {
        if (mStack.empty()) {
            mStack.push_back(Layer{Kind::Leaf, &mRoot});
            return mRoot;
        }
        Layer& layer = mStack.back();
        switch (layer.kind) {
        case Kind::Array:
            layer.tree->push_back(std::make_pair(string(), ptree()));
            mStack.push_back(Layer{Kind::Leaf, &layer.tree->back().second});
            return *mStack.back().tree;
        case Kind::Object:
        case Kind::Key:
            if (mStack.size() == 1) {
                noteRootMember();
            }
            layer.tree->push_back(std::make_pair(mKey, ptree()));
            layer.kind = Kind::Object;
            mStack.push_back(Layer{Kind::Leaf, &layer.tree->back().second});
            return *mStack.back().tree;
        case Kind::Leaf:
            mStack.pop_back();
            return newTree();
        }
        return mRoot;
    }

    string& newValue()
    {
        if (mStack.empty()) {
            return newTree().data();
        }
        Layer& layer = mStack.back();
        switch (layer.kind) {
        case Kind::Leaf:
            mStack.pop_back();
            return newValue();
        case Kind::Object:
            // A new key: the item before it in a streamed section is complete.
            if (isStreamingSection()) {
                deliverLastItem();
            }
            layer.kind = Kind::Key;
            mKey.clear();
            return mKey;
        default:
            return newTree().data();
        }
    }

    // A member of the document object begins under mKey: the first "points", and the first "curves" once
    // the points are read, may be taken item by item.
    void noteRootMember()
    {
        mOpening = Section::None;
        if (mKey == kPointsSection && !mPointsSeen) {
            mPointsSeen = true;
            mOpening = Section::Points;
        } else if (mKey == kCurvesSection && !mCurvesSeen) {
            mCurvesSeen = true;
            if (mPointsStreamed) {
                mOpening = Section::Curves;
            }
        }
    }

    SketchJsonReader& mReader;
    ptree mRoot;
    string mKey;
    std::vector<Layer> mStack;
    Section mOpening = Section::None;
    Section mStreaming = Section::None;
    bool mPointsSeen = false;
    bool mCurvesSeen = false;
    bool mPointsStreamed = false;
    bool mCurvesStreamed = false;
};

// Parses the source into the reader, whose earlier state comes back when the text is no JSON.
std::shared_ptr<View> readStreamed(SketchJsonReader& reader, std::streambuf* source)
{
    const SketchJsonReader before(reader);
    try {
        NestingGuard guard(source);
        std::istream guarded(&guard);
        reader.beginRead();
        StreamingTree tree(reader);
        boost::property_tree::json_parser::detail::encoding<char> encoding;
        boost::property_tree::json_parser::detail::read_json_internal(
            std::istreambuf_iterator<char>(guarded), std::istreambuf_iterator<char>(), encoding, tree, std::string());
        // The sections not taken item by item, in the reader's order: points, curves, then the others.
        const ptree& document = tree.output();
        if (!tree.pointsStreamed()) {
            if (const auto points = document.get_child_optional(kPointsSection)) {
                for (const auto& item : *points) {
                    reader.readPointItem(item.second, item.first);
                }
            }
        }
        if (tree.curvesStreamed()) {
            reader.endCurves();
        } else if (const auto curves = document.get_child_optional(kCurvesSection)) {
            for (const auto& item : *curves) {
                reader.readCurveItem(item.second, item.first);
            }
            reader.endCurves();
        }
        return reader.finishRead(document);
    } catch (...) {
        reader = before;
        throw;
    }
}

}  // namespace

JsonToViewConverterLogItem::JsonToViewConverterLogItem(JsonToViewConverterLogLevel level, std::string type,
                                                       std::string id, std::string message)
    : level(level),
      type(std::move(type)),
      id(std::move(id)),
      message(std::move(message))
{}

JsonToViewConverter::JsonToViewConverter() : mReader(std::make_unique<SketchJsonReader>()) {}

JsonToViewConverter::JsonToViewConverter(const JsonToViewConverter& other)
    : mReader(std::make_unique<SketchJsonReader>(*other.mReader))
{}

JsonToViewConverter& JsonToViewConverter::operator=(const JsonToViewConverter& other)
{
    if (this != &other) {
        *mReader = *other.mReader;
    }
    return *this;
}

JsonToViewConverter::~JsonToViewConverter() = default;

// ---------------------------------------------------------------------------------------------
// Entry points

std::shared_ptr<View> JsonToViewConverter::execute(std::istream& stream)
{
    return readStreamed(*mReader, stream.rdbuf());
}

std::shared_ptr<View> JsonToViewConverter::execute(const std::string& text)
{
    TextBuffer buffer(text);
    return readStreamed(*mReader, &buffer);
}

std::shared_ptr<View> JsonToViewConverter::execute(const std::filesystem::path& path)
{
    std::ifstream stream(path);
    if (!stream.good()) {
        return nullptr;
    }
    return execute(static_cast<std::istream&>(stream));
}

std::shared_ptr<View> JsonToViewConverter::execute(const ptree& tree)
{
    return mReader->read(tree);
}

// ---------------------------------------------------------------------------------------------
// What has been read

const std::shared_ptr<View>& JsonToViewConverter::view() const
{
    return mReader->view();
}

const std::vector<JsonToViewConverterLogItem>& JsonToViewConverter::logs() const
{
    return mReader->logs();
}

const std::unordered_map<std::string, std::shared_ptr<ViewPoint>>& JsonToViewConverter::idToPointMap() const
{
    return mReader->idToPointMap();
}

const std::unordered_map<std::string, std::shared_ptr<IViewCurve>>& JsonToViewConverter::idToCurveMap() const
{
    return mReader->idToCurveMap();
}

const std::unordered_map<std::string, std::shared_ptr<FungibleConstraint>>&
JsonToViewConverter::idToConstraintMap() const
{
    return mReader->idToConstraintMap();
}

}  // namespace Vemo
