#include "Engine/Loading/FieldReader.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// A fault that does not know its file and line yet.
class UnplacedFault : public std::runtime_error {
public:
    explicit UnplacedFault(std::string_view expected, std::string_view field = {})
        : std::runtime_error(std::string(expected)), field(field)
    {
    }

    std::string field; ///< The key whose value is at fault, or empty for the whole.
};

} // namespace

void FailContent(std::string_view expected)
{
    throw UnplacedFault(expected);
}

void FailField(std::string_view field, std::string_view expected)
{
    throw UnplacedFault(expected, field);
}

const Node* FieldReader::Take(std::string_view key)
{
    _knownKeys.push_back(key);
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        if (const Node* value = layer->Find(key))
            return value;
    }
    return nullptr;
}

void FieldReader::RefuseUnknownKeys() const
{
    for (const Node& layer : _layers) {
        for (const Node::Entry& entry : layer.AsMap()) {
            if (std::ranges::find(_knownKeys, entry.key.AsText()) == _knownKeys.end())
                entry.key.Fail(Choice("a known key", _knownKeys));
        }
    }
}

void FieldReader::RunFinalSteps() const
{
    try {
        for (const auto& step : _finalSteps)
            step();
    } catch (const UnplacedFault& fault) {
        // A parameter's value keeps the place where the template was given it, so the fault is blamed there.
        for (auto layer = _layers.rbegin(); layer != _layers.rend() && !fault.field.empty(); ++layer) {
            if (const Node* value = layer->Find(fault.field))
                value->Fail(fault.what());
        }
        GetNode().Fail(fault.what());
    }
}

} // namespace Engine
