/*
 * Turns names into assets and keeps what it has read. `Find` answers from its map or calls `Read`,
 * which picks a file loader, a whole document or an entry of a catalogue; `ReadData` then fills
 * typed assets through their registered description. Reading one asset can lead to `Find` for
 * another, so the names under way are held in `_loading`.
 */
#include "Engine/Loading/AssetLibrary.h"

#include "Engine/Loading/Template.h"
#include "Engine/Loading/TypeRegistry.h"

namespace Engine {
namespace {

const Node* FindCatalogue(const std::optional<Node>& document)
{
    return document ? document->Find("assets") : nullptr;
}

} // namespace

Asset* AssetLibrary::Find(const std::string& name)
{
    // A name that had nothing is kept too, as null, so it is not sought again and `Holds` is true
    // of it.
    if (const auto entry = _named.find(name); entry != _named.end())
        return entry->second.get();
    if (!_loading.insert(name).second)
        throw ContentError(fmt::format("{}: expected not to need itself", (_files.GetFolder() / name).string()));

    std::unique_ptr<Asset> asset;
    try {
        asset = Read(name);
    } catch (...) {
        // Otherwise a second try at broken content would be reported as an asset that needs
        // itself.
        _loading.erase(name);
        throw;
    }
    _loading.erase(name);
    return (_named[name] = std::move(asset)).get();
}

Asset& AssetLibrary::LoadInPlace(const Node& node, const std::type_info& type)
{
    // The asset lies on the heap, so the reference stays good when the vector grows.
    return *_unnamed.emplace_back(ReadData(node, TypeRegistry::Get().Find(type)));
}

void AssetLibrary::LoadAll()
{
    for (const std::string& name : _files.List()) {
        // A file that no loader reads, such as a video, is its player's to open and to find wanting.
        if (const std::string extension = std::filesystem::path(name).extension();
            !extension.empty() && !TypeRegistry::Get().FindFileLoader(extension))
            continue;
        if (const Node* catalogue = FindCatalogue(_files.Find(name))) {
            for (const Node::Entry& entry : catalogue->AsMap())
                Load<Asset>(name + '/' + entry.key.AsText());
        } else {
            Load<Asset>(name);
        }
    }
}

void AssetLibrary::FailMissing(const std::string& name, const std::type_info& type) const
{
    throw ContentError(
        fmt::format("{}: expected a {} of that name", (_files.GetFolder() / name).string(), ContentNameOf(type)));
}

std::unique_ptr<Asset> AssetLibrary::Read(const std::string& name)
{
    const std::filesystem::path path = name;
    if (const auto load = TypeRegistry::Get().FindFileLoader(path.extension())) {
        const std::filesystem::path file = _files.GetFolder() / path;
        return std::filesystem::is_regular_file(file) ? load(file) : nullptr;
    }
    if (const std::optional<Node> document = _files.Find(name))
        return document->Find("type") ? ReadData(*document, nullptr) : std::make_unique<Template>(name, *document);

    // "Events/Opened" with no document of its own is looked up as "Opened" in "Events".
    const Node* catalogue = FindCatalogue(_files.Find(path.parent_path()));
    const Node* entry = catalogue ? catalogue->Find(path.filename().string()) : nullptr;
    return entry ? ReadData(*entry, nullptr) : nullptr;
}

std::unique_ptr<Asset> AssetLibrary::ReadData(const Node& node, const TypeInfo* type)
{
    FieldReader reader({node}, nullptr);
    // A `type` in the content wins over the one that the caller expects.
    const Node* typeName = reader.Take("type");
    if (typeName)
        type = TypeRegistry::Get().Find(typeName->AsText());
    if (!type || !type->makeAsset)
        (typeName ? *typeName : node).Fail("a type of asset");

    std::unique_ptr<Asset> asset = type->makeAsset();
    type->describe(*asset, nullptr, {.reader = &reader});
    // Only after `describe` has read its fields can a key be called unknown. The final steps come
    // last, as they may compare whole fields.
    reader.RefuseUnknownKeys();
    reader.RunFinalSteps();
    return asset;
}

} // namespace Engine
