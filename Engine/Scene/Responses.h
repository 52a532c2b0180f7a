#pragma once

#include "Engine/Core/Ref.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Engine {

class CloneMap;
class Node;
class Object;

/// One call that content has wired up. It does nothing once its target is gone.
///
///     {call: Gate.Open, on: EastGate}     an operation of a component; `on` is the own object unless given
///     {raise: Events/Opened}              a game event
///     {switchOn: Lamp}, {switchOff: Lamp} an object's switch
///
/// An operation or event that takes a value gets the one given by `with`, or else the payload.
class Call {
public:
    /// `payload` is the type of value that will be passed to `Invoke`: void for none.
    static Call FromContent(const Node& node, Object* scope, const std::type_info& payload);
    void Retarget(const CloneMap& clones);
    void Invoke(const void* payload) const;

private:
    Ref<Referable> _target;
    std::function<void(Referable&, const void*)> _operation;
    std::shared_ptr<const void> _argument;
    std::shared_ptr<const void> (*_retargetArgument)(const std::shared_ptr<const void>&, const CloneMap&) = nullptr;
};

std::vector<Call> ReadCalls(const Node& node, Object* scope, const std::type_info& payload);

/// What happens in answer to something: the calls wired in content, then those added by code.
template <class... Payload>
class Responses {
public:
    static_assert(sizeof...(Payload) <= 1);

    static Responses FromContent(const Node& node, Object* scope)
    {
        const std::type_info* payload = &typeid(void);
        ((payload = &typeid(Payload)), ...);
        Responses responses;
        responses._calls = ReadCalls(node, scope, *payload);
        return responses;
    }

    /// What code added belongs to the original; the clone's creation step adds its own.
    void Retarget(const CloneMap& clones)
    {
        _actions.clear();
        for (Call& call : _calls)
            call.Retarget(clones);
    }

    /// `action` is called for as long as `owner` exists.
    void Add(const Referable& owner, std::function<void(const Payload&...)> action)
    {
        _actions.push_back({&owner, std::move(action)});
    }

    void Invoke(const Payload&... payload) const
    {
        const void* address = nullptr;
        ((address = &payload), ...);
        for (const Call& call : _calls)
            call.Invoke(address);
        // A copy, because an action may add another.
        for (const Action& action : std::vector(_actions)) {
            if (action.owner)
                action.run(payload...);
        }
    }

private:
    struct Action {
        Ref<const Referable> owner;
        std::function<void(const Payload&...)> run;
    };

    std::vector<Call> _calls;
    std::vector<Action> _actions;
};

} // namespace Engine
