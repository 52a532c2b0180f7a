#pragma once

#include "Engine/Loading/Asset.h"
#include "Engine/Loading/Schema.h"
#include "Engine/Loading/Values.h"
#include "Engine/Scene/Responses.h"

#include <algorithm>

namespace Engine {

/// A value that many components share. It lasts for the whole run.
template <class T>
class Variable final : public Asset {
public:
    static void Describe(Schema<Variable>& schema)
    {
        schema.Field("value", &Variable::value);
        schema.Field("changed", &Variable::changed);
    }

    const T& Get() const { return value; }
    void Set(const T& newValue)
    {
        if (value == newValue)
            return;
        value = newValue;
        changed.Invoke(value);
    }

    Responses<T> changed;

private:
    T value{};
};

/// A field that content binds to a shared variable, by its name, or sets to a value of its own.
template <class T>
class Reference {
public:
    Reference() = default;
    explicit Reference(const T& constant) : _constant(constant) {}

    static Reference FromContent(const Node& node, Object* scope)
    {
        Reference reference;
        if (node.IsText() && node.AsText().find('/') != std::string::npos)
            ReadValue(node, reference._variable, scope);
        else
            ReadValue(node, reference._constant, scope);
        return reference;
    }

    const T& Get() const { return _variable ? _variable->Get() : _constant; }
    void Set(const T& value)
    {
        if (_variable)
            _variable->Set(value);
        else
            _constant = value;
    }

private:
    T _constant{};
    Variable<T>* _variable = nullptr;
};

/// A shared list of numbers.
class IntCollection final : public Asset {
public:
    static void Describe(Schema<IntCollection>& schema) { schema.Field("values", &IntCollection::values); }

    bool Contains(int value) const { return std::ranges::find(values, value) != values.end(); }

    std::vector<int> values;
};

using BoolReference = Reference<bool>;
using IntReference = Reference<int>;

} // namespace Engine
