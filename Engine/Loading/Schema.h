#pragma once

#include "Engine/Loading/Cloning.h"
#include "Engine/Loading/FieldReader.h"
#include "Engine/Loading/Values.h"

#include <fmt/core.h>

namespace Engine {

/// A member function that content can bind.
struct Operation {
    std::function<void(Referable& target, const void* argument)> invoke;
    const std::type_info* parameter = nullptr; ///< Null when it takes nothing.
    std::shared_ptr<const void> (*readArgument)(const Node&, Object*) = nullptr;
    /// A clone's copy of an argument that `readArgument` gave, with its references moved into the clone.
    std::shared_ptr<const void> (*retargetArgument)(const std::shared_ptr<const void>&, const CloneMap&) = nullptr;
};

struct OperationSearch {
    std::string_view wanted;
    Operation found{};
    std::vector<std::string_view> names{};
};

/// Why a `Describe` function is being run: to load, to clone or to find an operation. One member is set.
struct SchemaPass {
    FieldReader* reader = nullptr;
    const CloneMap* clones = nullptr;
    OperationSearch* search = nullptr;
};

/// Runs the `Describe` that T has or inherits, if there is one. `original` is set when cloning.
template <class T>
void RunDescribe(T& target, const T* original, SchemaPass pass)
{
    if constexpr (Described<T>) {
        [&]<class Owner>(void (*describe)(Schema<Owner>&)) {
            Schema<Owner> schema(target, original, pass);
            describe(schema);
        }(&T::Describe);
    }
}

template <class T>
void ReadRecord(const Node& node, T& record, Object* scope)
{
    static_assert(Described<T>, "Content cannot hold this type");
    FieldReader reader({node}, scope);
    RunDescribe<T>(record, nullptr, {.reader = &reader});
    reader.RefuseUnknownKeys();
    reader.RunFinalSteps();
}

/// Points the references in a freshly copied value at the clones of their targets.
template <class T>
void Retarget(T& value, const CloneMap& clones)
{
    if constexpr (requires { value.Retarget(clones); })
        value.Retarget(clones);
    else
        RunDescribe(value, &value, {.clones = &clones});
}

template <class T>
void Retarget(Ref<T>& ref, const CloneMap& clones)
{
    ref = clones.Map(ref.Get());
}

template <class T>
void Retarget(std::vector<T>& list, const CloneMap& clones)
{
    for (T& item : list)
        Retarget(item, clones);
}

/// What content must give for a field. The rules are tested when it is loaded.
template <class Value>
class FieldRules {
public:
    FieldRules(std::string_view name, const Value& value, const FieldReader* reader, const Node* node)
        : _name(name), _value(value), _reader(reader), _node(node)
    {
    }

    FieldRules& Required()
    {
        if (_reader && (!_node || _node->IsNull()))
            _reader->GetNode().Fail(fmt::format("a value for \"{}\"", _name));
        return *this;
    }

    FieldRules& AtLeast(const Value& least)
    {
        if (_node && _value < least)
            _node->Fail(fmt::format("\"{}\" to be at least {}", _name, least));
        return *this;
    }

    FieldRules& AtMost(const Value& most)
    {
        if (_node && _value > most)
            _node->Fail(fmt::format("\"{}\" to be at most {}", _name, most));
        return *this;
    }

    FieldRules& Positive()
    {
        if (_node && _value <= 0)
            _node->Fail(fmt::format("\"{}\" to be above 0", _name));
        return *this;
    }

private:
    std::string_view _name;
    const Value& _value;
    const FieldReader* _reader;
    const Node* _node;
};

/// What a class's `Describe` lists its content fields and bindable operations to.
/// That one list serves loading, validation, cloning and wiring.
template <class T>
class Schema {
public:
    Schema(T& target, const T* original, SchemaPass pass) : _target(target), _original(original), _pass(pass) {}

    /// Takes in the list of a base class.
    template <class Base>
    void Extends()
    {
        RunDescribe<Base>(_target, _original, _pass);
    }

    template <class Value, class Owner>
    FieldRules<Value> Field(std::string_view name, Value Owner::*member)
    {
        Value& value = _target.*member;
        const Node* node = _pass.reader ? _pass.reader->Take(name) : nullptr;
        if (node)
            ReadValue(*node, value, _pass.reader->GetScope());
        if (_pass.clones) {
            value = _original->*member;
            Retarget(value, *_pass.clones);
        }
        return {name, value, _pass.reader, node};
    }

    /// What the method gives back, such as a task that runs on by itself, is let go.
    template <class Owner, class Result, class... Parameter>
    void Operation(std::string_view name, Result (Owner::*method)(Parameter...))
    {
        static_assert(sizeof...(Parameter) <= 1);
        if (!_pass.search || _pass.search->names.emplace_back(name) != _pass.search->wanted)
            return;
        _pass.search->found.invoke = [method](Referable& target, [[maybe_unused]] const void* argument) {
            static_cast<void>(
                (static_cast<T&>(target).*method)(*static_cast<const std::remove_cvref_t<Parameter>*>(argument)...));
        };
        (DescribeParameter<std::remove_cvref_t<Parameter>>(_pass.search->found), ...);
    }

    /// Runs `step` once everything in the file has been read, to check it with `ExpectContent`. An asset may also work
    /// things out there; a component may not, since its clones do not run the step.
    template <class Step>
    void AfterLoad(Step step)
    {
        if (_pass.reader)
            _pass.reader->AddFinalStep([&target = _target, step] { (target.*step)(); });
    }

private:
    template <class Value>
    static void DescribeParameter(Engine::Operation& operation)
    {
        operation.parameter = &typeid(Value);
        operation.readArgument = [](const Node& node, Object* scope) -> std::shared_ptr<const void> {
            auto value = std::make_shared<Value>();
            ReadValue(node, *value, scope);
            return value;
        };
        operation.retargetArgument = [](const std::shared_ptr<const void>& argument,
                                        const CloneMap& clones) -> std::shared_ptr<const void> {
            auto value = std::make_shared<Value>(*static_cast<const Value*>(argument.get()));
            Engine::Retarget(*value, clones);
            return value;
        };
    }

    T& _target;
    const T* _original;
    SchemaPass _pass;
};

} // namespace Engine
