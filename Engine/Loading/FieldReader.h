#pragma once

#include "Engine/Loading/Node.h"

#include <functional>

namespace Engine {

class Object;

/// Loading fails at the place of what is being loaded, saying what was expected there.
[[noreturn]] void FailContent(std::string_view expected);

/// For a `Schema::AfterLoad` step: loading fails where the value of `field` was written, or else at the place of what
/// is being loaded, saying what was expected there.
[[noreturn]] void FailField(std::string_view field, std::string_view expected);

/// For a `Schema::AfterLoad` step: unless `condition` holds, loading fails at the place of what is being loaded.
inline void ExpectContent(bool condition, std::string_view expected)
{
    if (!condition)
        FailContent(expected);
}

/// Hands out the values of one component, asset or record, and notices the keys that nobody asked for.
class FieldReader {
public:
    /// Later layers override earlier ones, key by key.
    FieldReader(std::vector<Node> layers, Object* scope) : _layers(std::move(layers)), _scope(scope) {}

    const Node& GetNode() const { return _layers.back(); }
    Object* GetScope() const { return _scope; }

    /// The value of `key`, or null. `key` must outlive the reader.
    const Node* Take(std::string_view key);
    void RefuseUnknownKeys() const;

    void AddFinalStep(std::function<void()> step) { _finalSteps.push_back(std::move(step)); }
    void RunFinalSteps() const;

private:
    std::vector<Node> _layers;
    Object* _scope;
    std::vector<std::string_view> _knownKeys;
    std::vector<std::function<void()>> _finalSteps;
};

} // namespace Engine
