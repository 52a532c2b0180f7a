#pragma once

#include "Engine/Core/Subsystem.h"
#include "Engine/Loading/Schema.h"

#include <filesystem>
#include <typeindex>

namespace Engine {

/// How to make and describe one type of component or asset.
struct TypeInfo {
    std::string name;
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::unique_ptr<Asset> (*makeAsset)() = nullptr;
    void (*describe)(Referable& target, const Referable* original, SchemaPass pass) = nullptr;
};

/// The types that content can name.
class TypeRegistry : public Subsystem<TypeRegistry> {
public:
    using FileLoader = std::unique_ptr<Asset> (*)(const std::filesystem::path&);

    /// A component or a data asset. Content knows it by its class name unless another is given.
    template <class T>
    void Add(std::string name = NameOf(typeid(T)))
    {
        TypeInfo type{std::move(name)};
        if constexpr (std::is_base_of_v<Component, T>)
            type.makeComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        else
            type.makeAsset = []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); };
        type.describe = [](Referable& target, const Referable* original, SchemaPass pass) {
            RunDescribe(static_cast<T&>(target), static_cast<const T*>(original), pass);
        };
        Add(typeid(T), std::move(type));
    }

    template <class... Types>
    void AddAll()
    {
        (Add<Types>(), ...);
    }

    /// An asset that is a whole file, constructed from its path.
    template <class T>
    void AddFileType(const std::string& extension)
    {
        _fileLoaders[extension] = [](const std::filesystem::path& path) -> std::unique_ptr<Asset> {
            return std::make_unique<T>(path);
        };
    }

    /// These give null when there is none.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    FileLoader FindFileLoader(const std::string& extension) const;

    /// Throws when the type was never added.
    const TypeInfo& Of(const Referable& instance) const;

private:
    void Add(std::type_index index, TypeInfo type);

    std::unordered_map<std::type_index, TypeInfo> _types;
    std::map<std::string_view, const TypeInfo*> _typesByName;
    std::map<std::string, FileLoader> _fileLoaders;
};

} // namespace Engine
