/*
 * Turns a response written in content into a call bound to its target, and checks names and types
 * while reading, so that a mistake is reported against its node. ReadTarget picks one of four
 * forms and gives back the target with a function that hides its type; Call::FromContent adds the
 * argument, if any. Invoke later passes on that argument or else the payload.
 */
#include "Engine/Scene/Responses.h"

#include "Engine/Loading/Schema.h"
#include "Engine/Loading/TypeRegistry.h"

namespace Engine {
namespace {

Operation FindOperation(Referable& target, std::string_view name, const Node& where)
{
    OperationSearch search{.wanted = name};
    // The type's own describe function does the search: it fills in the wanted operation, and the
    // names for the message if there is none.
    TypeRegistry::Get().Of(target).describe(target, nullptr, {.search = &search});
    if (!search.found.invoke)
        where.Fail(Choice("an operation", search.names));
    return search.found;
}

Component& FindComponent(Object& object, std::string_view type, const Node& where)
{
    std::vector<std::string_view> types;
    for (const auto& component : object.GetComponents()) {
        // Names are gathered along the way for the message below. Of two components of the same
        // type, the first is taken.
        if (types.emplace_back(TypeRegistry::Get().Of(*component).name) == type)
            return *component;
    }
    where.Fail(Choice(fmt::format("a component of \"{}\"", object.GetName()), types));
}

Operation MakeSwitch(bool active)
{
    // The cast holds because ReadTarget pairs this only with what ResolveObject returns.
    return {.invoke = [active](Referable& object, const void*) { static_cast<Object&>(object).SetActive(active); }};
}

std::pair<Referable*, Operation> ReadTarget(FieldReader& fields, Object* scope)
{
    // The forms are tried in turn and the first one present wins. A second one in the same node is
    // left untaken, for RefuseUnknownKeys to meet.
    if (const Node* event = fields.Take("raise")) {
        Asset& asset = ReadAsset(*event, typeid(Asset));
        return {&asset, FindOperation(asset, "Raise", *event)};
    }
    if (const Node* name = fields.Take("switchOn"))
        return {&ResolveObject(*name, scope), MakeSwitch(true)};
    if (const Node* name = fields.Take("switchOff"))
        return {&ResolveObject(*name, scope), MakeSwitch(false)};

    const Node* call = fields.Take("call");
    if (!call || !scope)
        fields.GetNode().Fail("a response with call, raise, switchOn or switchOff");
    const std::string_view text = call->AsText();
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos)
        call->Fail("Component.Operation");
    const Node* on = fields.Take("on");
    // Split at the first dot: "Gate.Open" has it at 4, which gives the component "Gate" and the
    // operation "Open".
    Component& component = FindComponent(on ? ResolveObject(*on, scope) : *scope, text.substr(0, dot), *call);
    return {&component, FindOperation(component, text.substr(dot + 1), *call)};
}

} // namespace

Call Call::FromContent(const Node& node, Object* scope, const std::type_info& payload)
{
    FieldReader fields({node}, scope);
    auto [target, operation] = ReadTarget(fields, scope);

    Call call;
    call._target = target;
    call._operation = std::move(operation.invoke);
    // Invoke passes an untyped pointer, so the types must agree here. An operation that takes an
    // int accepts an int payload as it is, but with a void or string payload it needs "with",
    // which wins over the payload in any case.
    if (operation.parameter) {
        if (const Node* argument = fields.Take("with")) {
            call._argument = operation.readArgument(*argument, scope);
            call._retargetArgument = operation.retargetArgument;
        } else if (*operation.parameter != payload) {
            node.Fail(fmt::format("\"with\" and a {}", NameOf(*operation.parameter)));
        }
    }
    fields.RefuseUnknownKeys();
    return call;
}

// Replaces the argument pointer instead of writing through it, since copies of this call share the
// argument.
void Call::Retarget(const CloneMap& clones)
{
    _target = clones.Map(_target.Get());
    // An object or component given as the argument moves into the clone too, when it lies inside it.
    if (_argument && _retargetArgument)
        _argument = _retargetArgument(_argument, clones);
}

void Call::Invoke(const void* payload) const
{
    if (_target)
        _operation(*_target, _argument ? _argument.get() : payload);
}

std::vector<Call> ReadCalls(const Node& node, Object* scope, const std::type_info& payload)
{
    std::vector<Call> calls;
    for (const Node& item : node.AsList())
        calls.push_back(Call::FromContent(item, scope, payload));
    return calls;
}

} // namespace Engine
