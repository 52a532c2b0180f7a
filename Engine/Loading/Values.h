#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Names.h"
#include "Engine/Loading/Asset.h"
#include "Engine/Loading/Node.h"
#include "Engine/Scene/Component.h"

#include <map>
#include <optional>

/// How each kind of value is written in content. `scope` is the object on which the value stands, if there is one.
namespace Engine {

/// Finds an object by name: below `scope` first, then below each ancestor in turn. "Gate/Hinge" looks for the hinge
/// below the gate, and "." is `scope` itself. A name that fits two objects at once is an error.
Object& ResolveObject(const Node& node, Object* scope);
/// An asset by name, or one written in place, which is of type `expected`.
Asset& ReadAsset(const Node& node, const std::type_info& expected);
/// The name by which content knows a type: the one it was added to the `TypeRegistry` under, or its class name.
std::string ContentNameOf(const std::type_info& type);
/// The position of the node's text among `options`.
std::size_t ReadChoice(const Node& node, std::string_view what, std::span<const std::string_view> options);

void ReadValue(const Node& node, bool& value, Object* scope);
void ReadValue(const Node& node, int& value, Object* scope);
void ReadValue(const Node& node, float& value, Object* scope);
void ReadValue(const Node& node, std::string& value, Object* scope);
/// [x, y], or one number for both, as a range from one number to itself.
void ReadValue(const Node& node, Vec2& value, Object* scope);
/// [x, y, z]; [x, y] at depth 0; or one number for all three, as a size or a scale.
void ReadValue(const Node& node, Vec3& value, Object* scope);
/// [x, y, z], or [x, y] at depth 0, but never one number.
void ReadPoint(const Node& node, Vec3& value);
/// Euler angles.
void ReadValue(const Node& node, Quat& value, Object* scope);
/// [least x, least y, greatest x, greatest y].
void ReadValue(const Node& node, Rect& value, Object* scope);
/// "#rrggbb" or "#rrggbbaa".
void ReadValue(const Node& node, Color& value, Object* scope);

/// A type that reads itself.
template <class T>
concept ReadsItself = requires(const Node& node, Object* scope)
{
    T::FromContent(node, scope);
};

/// A type that lists its fields.
template <class T>
concept Described = requires
{
    &T::Describe;
};

template <class T>
void ReadRecord(const Node& node, T& record, Object* scope);

template <class T>
void ReadValue(const Node& node, T& value, Object* scope)
{
    if constexpr (std::is_enum_v<T>)
        value = T(ReadChoice(node, "a " + NameOf(typeid(T)), EnumNames<T>));
    else if constexpr (ReadsItself<T>)
        value = T::FromContent(node, scope);
    else
        ReadRecord(node, value, scope);
}

template <class T>
void ReadValue(const Node& node, T*& asset, Object*)
{
    asset = node.IsNull() ? nullptr : dynamic_cast<T*>(&ReadAsset(node, typeid(T)));
    if (!asset && !node.IsNull())
        node.Fail("a " + ContentNameOf(typeid(T)));
}

/// An object, or the first component of that type on an object.
template <class T>
void ReadValue(const Node& node, Ref<T>& ref, Object* scope)
{
    if (node.IsNull()) {
        ref = {};
    } else if constexpr (std::is_same_v<T, Object>) {
        ref = &ResolveObject(node, scope);
    } else {
        ref = ResolveObject(node, scope).GetComponent<T>();
        if (!ref)
            node.Fail("an object with a " + ContentNameOf(typeid(T)));
    }
}

template <class T>
void ReadValue(const Node& node, std::optional<T>& value, Object* scope)
{
    value.reset();
    if (!node.IsNull())
        ReadValue(node, value.emplace(), scope);
}

/// A list of one name may be written as that name.
template <class T>
void ReadValue(const Node& node, std::vector<T>& list, Object* scope)
{
    list.clear();
    for (const Node& item : node.IsText() ? std::vector{node} : node.AsList())
        ReadValue(item, list.emplace_back(), scope);
}

template <class T>
void ReadValue(const Node& node, std::map<std::string, T>& map, Object* scope)
{
    map.clear();
    for (const Node::Entry& entry : node.AsMap())
        ReadValue(entry.value, map[entry.key.AsText()], scope);
}

} // namespace Engine
