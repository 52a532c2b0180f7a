/*
 * Implements the probe component, the log capture and the runtime fixture that the engine tests
 * share. A test writes content files into the fixture's folder, starts the runtime over it, places
 * templates in the scene and runs frames. Probes record their lifecycle steps in one static
 * journal, which the fixture empties before each test.
 */
#include "Tests/Engine/EngineFixture.h"

#include "Engine/Core/Files.h"
#include "Engine/Loading/Template.h"

namespace EngineTests {

// Only what is listed here can be set or called from content. The counters are left out, so they
// stay run-time state that a clone does not take over.
void Probe::Describe(Engine::Schema<Probe>& schema)
{
    schema.Field("number", &Probe::number);
    schema.Field("label", &Probe::label);
    schema.Field("target", &Probe::target);
    schema.Field("partner", &Probe::partner);
    schema.Operation("Poke", &Probe::Poke);
    schema.Operation("Add", &Probe::Add);
    schema.Operation("Pair", &Probe::Pair);
}

std::vector<std::string>& Probe::Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

void Probe::Note(std::string_view step) const
{
    Journal().push_back(fmt::format("{} {}", GetObject().GetName(), step));
}

void Probe::OnCreate()
{
    // Records whether the reference was already resolved at creation, which a later look at
    // `target` could not tell.
    targetWhenCreated = target ? target->GetName() : "none";
    Note("create");
}

LogCapture::LogCapture()
{
    // The callback holds `this`, which is why the class cannot be copied and why the destructor
    // must take the callback away.
    Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture()
{
    Engine::Log::Redirect({});
}

bool LogCapture::Has(Engine::Log::Level level, std::string_view part) const
{
    return std::ranges::any_of(
        _lines, [&](const Line& line) { return line.level == level && line.text.find(part) != std::string::npos; });
}

EngineTest::EngineTest(Engine::PixelSize screen) : _headless(screen)
{
    Journal().clear();
    Write("Layers", "type: LayerTable\nlayers: [Default, Wall]\ntags: [Player]\n");
}

void EngineTest::Write(const std::string& name, std::string_view text) const
{
    Engine::ReplaceFile(PathOf(name), text);
}

std::filesystem::path EngineTest::PathOf(const std::string& name) const
{
    const std::filesystem::path path = _content.GetPath() / name;
    // "Blocks/Lamp" becomes "Blocks/Lamp.yaml", while a name that already has an extension is
    // kept.
    return path.has_extension() ? path : std::filesystem::path(path.string() + ".yaml");
}

Engine::Runtime& EngineTest::Start()
{
    Engine::RuntimeSettings settings = _headless.Settings();
    settings.contentFolder = _content.GetPath();
    return _runtime.emplace(settings, [](Engine::TypeRegistry& types) { types.Add<Probe>(); });
}

void EngineTest::RunFrames(int count, float seconds)
{
    for (int i = 0; i < count; ++i)
        _runtime->RunFrame(seconds);
}

Engine::Object& EngineTest::Place(const std::string& templateName)
{
    return Engine::AssetLibrary::Get().Load<Engine::Template>(templateName).Instantiate(GetScene());
}

} // namespace EngineTests
