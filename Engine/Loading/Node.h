#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Content is broken. The message names the file and the line, and says what was expected there.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a content file, which knows where it was written. It never changes, and is cheap to copy.
class Node {
public:
    struct Entry;

    /// Parses YAML. `file` is the name that errors will give.
    static Node Parse(const std::string& text, const std::string& file);
    /// Nodes that count as written where this one was.
    Node WithItems(std::vector<Node> items) const;
    Node WithEntries(std::vector<Entry> entries) const;

    bool IsNull() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    /// Each throws a `ContentError` when the node is something else. Null counts as an empty list or map.
    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::vector<Node>& AsList() const;
    const std::vector<Entry>& AsMap() const;

    /// The value of a map's key, or null.
    const Node* Find(std::string_view key) const;

    /// "file:line".
    std::string GetPlace() const;
    /// Throws a `ContentError`: `expected` belongs here, and this node is not that.
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    struct Data;
    class Builder;

    explicit Node(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

    std::shared_ptr<const Data> _data;
};

struct Node::Entry {
    Node key;
    Node value;
};

/// For error messages: "a fruit (apple, pear)".
std::string Choice(std::string_view what, std::span<const std::string_view> options);
std::string Choice(std::string_view what, std::span<const std::string> options);

} // namespace Engine
