#pragma once

#include "Engine/Core/Names.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Loading/Asset.h"
#include "Engine/Loading/ContentFiles.h"

#include <set>

namespace Engine {

struct TypeInfo;

/// Loads assets by name and keeps them. A name stands for one of:
///  - a picture, sound or video, with its extension;
///  - a YAML file with a `type`, which is a data asset;
///  - an entry of a YAML file with `assets`: "Events/Opened" is the entry "Opened" of "Events";
///  - any other YAML file, which is a `Template`.
///
/// Broken content throws a `ContentError`.
class AssetLibrary : public Subsystem<AssetLibrary> {
public:
    explicit AssetLibrary(std::filesystem::path folder) : _files(std::move(folder)) {}

    ContentFiles& GetFiles() { return _files; }

    /// Null when nothing has that name.
    Asset* Find(const std::string& name);
    /// Whether it has been read already, so that finding it reads nothing.
    bool Holds(const std::string& name) const { return _named.contains(name); }

    template <class T>
    T& Load(const std::string& name)
    {
        T* asset = dynamic_cast<T*>(Find(name));
        if (!asset)
            FailMissing(name, typeid(T));
        return *asset;
    }

    /// An asset that is written where it is used, and has no name.
    Asset& LoadInPlace(const Node& node, const std::type_info& type);
    /// Loads every asset, to find whatever is broken.
    void LoadAll();

private:
    [[noreturn]] void FailMissing(const std::string& name, const std::type_info& type) const;
    std::unique_ptr<Asset> Read(const std::string& name);
    static std::unique_ptr<Asset> ReadData(const Node& node, const TypeInfo* type);

    ContentFiles _files;
    std::map<std::string, std::unique_ptr<Asset>> _named;
    std::vector<std::unique_ptr<Asset>> _unnamed;
    std::set<std::string> _loading; ///< To catch an asset that needs itself.
};

} // namespace Engine
