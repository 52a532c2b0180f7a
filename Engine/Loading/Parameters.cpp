/*
 * Puts values in place of the `$name` texts in a template. `ApplyParameters` takes `parameters`
 * out and lets `Substitution` walk the rest, building new lists and maps that keep the places of
 * the old ones. A document without `parameters` comes back as it is, even if a text in it starts
 * with "$".
 */
#include "Engine/Loading/Parameters.h"

#include <algorithm>

namespace Engine {
namespace {

class Substitution {
public:
    Substitution(const Node& defaults, const Node* placement) : _defaults(defaults), _placement(placement) {}

    Node Apply(const Node& node) const
    {
        // The value goes in whole and is not itself searched for parameters.
        if (IsParameter(node))
            return GetValue(node);
        if (node.IsList()) {
            std::vector<Node> items;
            for (const Node& item : node.AsList())
                items.push_back(Apply(item));
            return node.WithItems(std::move(items));
        }
        if (!node.IsMap())
            return node;

        std::vector<Node::Entry> entries = node.AsMap();
        // A choice: with `facing` set to "left", `{$facing: {left: 90, right: 270}}` becomes 90.
        // The chosen branch is walked in turn, so it may hold parameters.
        if (entries.size() == 1 && IsParameter(entries[0].key))
            return Apply(Choose(entries[0].value, GetValue(entries[0].key)));
        // Only values are replaced; keys stay as written.
        for (Node::Entry& entry : entries)
            entry.value = Apply(entry.value);
        return node.WithEntries(std::move(entries));
    }

private:
    static bool IsParameter(const Node& node) { return node.IsText() && node.AsText().starts_with('$'); }

    /// The value that `map` has for `key`; `asker` is to blame when there is none.
    static const Node& Look(const Node& map, std::string_view key, const Node& asker, std::string_view what)
    {
        if (const Node* value = map.Find(key))
            return *value;
        std::vector<std::string_view> keys;
        for (const Node::Entry& entry : map.AsMap())
            keys.push_back(entry.key.AsText());
        asker.Fail(Choice(what, keys));
    }

    static const Node& Choose(const Node& options, const Node& value)
    {
        // Blames the value, so the error points to where it was given rather than to the choice.
        return Look(options, value.AsText(), value, "one of the choices");
    }

    const Node& GetValue(const Node& parameter) const
    {
        const std::string_view name = std::string_view(parameter.AsText()).substr(1);
        // Looked up even when the placement gives a value, so a parameter that the template does
        // not declare is refused.
        const Node& fallback = Look(_defaults, name, parameter, "a parameter of this template");
        const Node* given = _placement ? _placement->Find(name) : nullptr;
        return given ? *given : fallback;
    }

    const Node& _defaults;
    const Node* _placement;
};

} // namespace

Node ApplyParameters(const Node& document, const Node* placement)
{
    const Node* defaults = document.Find("parameters");
    if (!defaults)
        return document;
    std::vector<Node::Entry> body = document.AsMap();
    std::erase_if(body, [](const Node::Entry& entry) { return entry.key.AsText() == "parameters"; });
    return Substitution(*defaults, placement).Apply(document.WithEntries(std::move(body)));
}

} // namespace Engine
