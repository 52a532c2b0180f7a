// A content file of any text, read over the shipped content as a data asset or a template, which is built and cloned:
// it loads, or it is refused with a content error, and nothing else.

#include "App/GameTypes.h"
#include "App/Settings.h"
#include "Engine/Loading/FieldReader.h"
#include "Engine/Loading/Template.h"
#include "Engine/Loading/TypeRegistry.h"
#include "Engine/Media/AudioOutput.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/LayerTable.h"
#include "Tests/Fuzz/FuzzFolder.h"

namespace {

/// The engine with the game's types, its content and a data folder of its own, made once.
struct ShippedContent {
    ShippedContent()
    {
        Engine::RuntimeSettings settings = App::Settings::Defaults().runtime;
        settings.dataFolder = data.GetPath();
        runtime.emplace(settings, App::AddGameTypes);
    }

    Fuzz::DataFolder data;
    Engine::Device device{{540, 1170}};
    Engine::AudioOutput silence;
    std::optional<Engine::Runtime> runtime;
};

/// As the asset library reads a file with a type.
void ReadDataAsset(const Engine::Node& document, const Engine::Node& typeName)
{
    const Engine::TypeInfo* type = Engine::TypeRegistry::Get().Find(typeName.AsText());
    if (!type || !type->makeAsset)
        typeName.Fail("a type of asset");
    // One layer table exists at a time, and the engine's own is loaded.
    if (type == Engine::TypeRegistry::Get().Find(typeid(Engine::LayerTable)))
        return;
    Engine::FieldReader reader({document}, nullptr);
    reader.Take("type");
    const std::unique_ptr<Engine::Asset> asset = type->makeAsset();
    type->describe(*asset, nullptr, {.reader = &reader});
    reader.RefuseUnknownKeys();
    reader.RunFinalSteps();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ShippedContent content;
    try {
        const Engine::Node document =
            Engine::Node::Parse(std::string(reinterpret_cast<const char*>(data), size), "Fuzz.yaml");
        // A file with a type is a data asset, such as a model or an animation controller; any other is a template.
        if (const Engine::Node* typeName = document.IsMap() ? document.Find("type") : nullptr) {
            ReadDataAsset(document, *typeName);
        } else {
            const Engine::Template made("Fuzz", document);
            made.Instantiate();
        }
    } catch (const Engine::ContentError&) {
    }
    return 0;
}
