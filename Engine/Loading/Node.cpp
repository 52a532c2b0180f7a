/*
 * Turns YAML text into a tree of nodes that share their data and know their file and line. `Parse`
 * passes the parser's events to a `Builder`, which keeps a stack of open lists and maps: a scalar
 * joins the top one, and a container that ends is popped and joins the one below. Numbers and
 * booleans stay text until `AsInt`, `AsFloat` or `AsBool` converts them. A read of the wrong kind
 * ends in `Fail`, which names the place.
 */
#include "Engine/Loading/Node.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
// The parser declares a Node of its own; with its definition in sight, nobody takes ours for it.
#include <yaml-cpp/node/node.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <unordered_set>

namespace Engine {
namespace {

enum class Kind { Null, Text, List, Map };

/// Deeper than any content needs, and short of where the parser gives up with a message that names nothing.
constexpr std::size_t MostNesting = 100;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up: "12" gives 12, but "12px" stops at the "p" and gives
    // nothing. A number out of range gives nothing either.
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

struct Node::Data {
    Kind kind;
    // One string shared by all nodes of a file.
    std::shared_ptr<const std::string> file;
    int line;
    // Empty for other kinds than Text, which is why `AsBool`, `AsInt` and `AsFloat` refuse those
    // without looking at the kind.
    std::string text{};
    // The items of a list. While a map is open, its keys and values in turn, until `OnMapEnd`
    // pairs them.
    std::vector<Node> items{};
    std::vector<Entry> entries{};
};

/// Builds nodes straight from the parser's events, which is several times faster than going through its own tree.
class Node::Builder final : public YAML::EventHandler {
public:
    explicit Builder(const std::string& file) : _file(std::make_shared<std::string>(file))
    {
        // A list at the bottom of the stack takes in the root node, so `Add` has somewhere to put
        // it.
        _open.push_back({Kind::List, _file, 1});
    }

    Node GetDocument() const
    {
        const std::vector<Node>& documents = _open.front().items;
        // A text without a document gives a Null node, which reads as an empty map.
        return documents.empty() ? Node(std::make_shared<Data>(Data{Kind::Null, _file, 1})) : documents.front();
    }

    /// The line where the document began.
    int GetStart() const { return _start; }

    // The parser counts lines from 0, and messages count from 1.
    void OnDocumentStart(const YAML::Mark& mark) override { _start = mark.line + 1; }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(Begin(Kind::Null, mark)); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override
    {
        // `Parse` catches this and adds the file and the line.
        throw YAML::ParserException(mark, "aliases are not supported; use a template");
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& value) override
    {
        Data data = Begin(Kind::Text, mark);
        data.text = value;
        Add(std::move(data));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override
    {
        Open(Kind::List, mark);
    }
    void OnSequenceEnd() override { Add(Close()); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override
    {
        Open(Kind::Map, mark);
    }
    void OnMapEnd() override
    {
        Data map = Close();
        // In one pass, so that a key of a long map such as a catalogue costs no more than one of a short map.
        std::unordered_set<std::string_view> keys;
        // `{a: 1, b: 2}` has arrived as a, 1, b, 2 and becomes the entries (a, 1) and (b, 2).
        for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Node& key = map.items[i];
            // The views in `keys` stay valid because the nodes share their text instead of copying
            // it. `AsText` also refuses a key that is itself a list or a map.
            if (!keys.insert(key.AsText()).second)
                key.Fail("each key once");
            map.entries.push_back({key, map.items[i + 1]});
        }
        map.items = {};
        Add(std::move(map));
    }

private:
    Data Begin(Kind kind, const YAML::Mark& mark) const { return {kind, _file, mark.line + 1}; }
    // With 100 containers open the stack holds 101 elements, counting the bottom list, so the
    // 101st container is refused.
    void Open(Kind kind, const YAML::Mark& mark)
    {
        // The document's own list of documents is open too.
        if (_open.size() > MostNesting)
            throw YAML::ParserException(mark, fmt::format("lists and maps nested at most {} deep", MostNesting));
        _open.push_back(Begin(kind, mark));
    }
    void Add(Data data) { _open.back().items.push_back(Node(std::make_shared<Data>(std::move(data)))); }
    Data Close()
    {
        Data data = std::move(_open.back());
        _open.pop_back();
        return data;
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Data> _open; ///< The lists and maps that have begun and not yet ended.
    int _start = 1;
};

Node Node::Parse(const std::string& text, const std::string& file)
{
    Builder builder(file);
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        // The result does not matter here, since `GetDocument` copes with there being no document.
        parser.HandleNextDocument(builder);
        // What follows a second "---" would be left unread.
        if (Builder next(file); parser.HandleNextDocument(next))
            throw ContentError(
                fmt::format("{}:{}: expected one document in a file, found a second", file, next.GetStart()));
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: expected valid YAML: {}", file, error.mark.line + 1, error.msg));
    }
    return builder.GetDocument();
}

Node Node::WithItems(std::vector<Node> items) const
{
    // With the old file and line, errors about a rewritten list still point to where it was
    // written. The old node is unchanged.
    return Node(std::make_shared<Data>(Data{Kind::List, _data->file, _data->line, {}, std::move(items)}));
}

Node Node::WithEntries(std::vector<Entry> entries) const
{
    return Node(std::make_shared<Data>(Data{Kind::Map, _data->file, _data->line, {}, {}, std::move(entries)}));
}

bool Node::IsNull() const
{
    return _data->kind == Kind::Null;
}

bool Node::IsText() const
{
    return _data->kind == Kind::Text;
}

bool Node::IsList() const
{
    return _data->kind == Kind::List;
}

bool Node::IsMap() const
{
    return _data->kind == Kind::Map;
}

const std::string& Node::AsText() const
{
    if (!IsText())
        Fail("a name or a text");
    return _data->text;
}

bool Node::AsBool() const
{
    if (_data->text != "true" && _data->text != "false")
        Fail("true or false");
    return _data->text == "true";
}

int Node::AsInt() const
{
    const auto number = ParseNumber<int>(_data->text);
    if (!number)
        Fail("a whole number");
    return *number;
}

float Node::AsFloat() const
{
    const auto number = ParseNumber<float>(_data->text);
    // `from_chars` also accepts "inf" and "nan", which are refused here.
    if (!number || !std::isfinite(*number))
        Fail("a number");
    return *number;
}

const std::vector<Node>& Node::AsList() const
{
    // A key with nothing after it, such as `children:`, has a Null value, and its `items` are
    // empty.
    if (!IsList() && !IsNull())
        Fail("a list");
    return _data->items;
}

const std::vector<Node::Entry>& Node::AsMap() const
{
    if (!IsMap() && !IsNull())
        Fail("keys with values");
    return _data->entries;
}

const Node* Node::Find(std::string_view key) const
{
    // Looks through the entries one by one. The pointer it gives leads into the shared data, so it
    // is good for as long as some node holds that data.
    for (const Entry& entry : AsMap()) {
        if (entry.key.AsText() == key)
            return &entry.value;
    }
    return nullptr;
}

std::string Node::GetPlace() const
{
    return fmt::format("{}:{}", *_data->file, _data->line);
}

void Node::Fail(std::string_view expected) const
{
    // Only a text can be quoted in the message; for other kinds the place must do.
    const std::string found = IsText() ? fmt::format(", found \"{}\"", _data->text) : "";
    throw ContentError(fmt::format("{}: expected {}{}", GetPlace(), expected, found));
}

std::string Choice(std::string_view what, std::span<const std::string_view> options)
{
    std::vector<std::string_view> named(options.begin(), options.end());
    std::erase(named, "");
    // With no names left the message says so, instead of ending in empty brackets.
    return named.empty() ? fmt::format("{} (there is none)", what)
                         : fmt::format("{} ({})", what, fmt::join(named, ", "));
}

std::string Choice(std::string_view what, std::span<const std::string> options)
{
    return Choice(what, std::vector<std::string_view>(options.begin(), options.end()));
}

} // namespace Engine
