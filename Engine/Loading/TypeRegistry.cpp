/*
 * Keeps the types that content can name and finds them by name, by C++ type or by file extension.
 * Add fills two maps together: one owns each TypeInfo, and the other points into it.
 */
#include "Engine/Loading/TypeRegistry.h"

namespace Engine {

const TypeInfo* TypeRegistry::Find(std::string_view name) const
{
    const auto entry = _typesByName.find(name);
    return entry == _typesByName.end() ? nullptr : entry->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const
{
    const auto entry = _types.find(type);
    return entry == _types.end() ? nullptr : &entry->second;
}

TypeRegistry::FileLoader TypeRegistry::FindFileLoader(const std::string& extension) const
{
    const auto entry = _fileLoaders.find(extension);
    return entry == _fileLoaders.end() ? nullptr : entry->second;
}

const TypeInfo& TypeRegistry::Of(const Referable& instance) const
{
    const TypeInfo* type = Find(typeid(instance));
    if (!type)
        throw ContentError(fmt::format("content cannot use a {} in this way", NameOf(typeid(instance))));
    return *type;
}

void TypeRegistry::Add(std::type_index index, TypeInfo type)
{
    // An unordered_map never moves its elements, so the pointer and the view of `name` stay good
    // as more are added. Adding a type twice throws too.
    const TypeInfo& added = _types.emplace(index, std::move(type)).first->second;
    if (!_typesByName.emplace(added.name, &added).second)
        throw std::logic_error(fmt::format("Two types are called {}", added.name));
}

} // namespace Engine
