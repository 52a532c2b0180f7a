/*
 * Runs the game without a display, one fixed-length frame at a time, and plays it through pointer
 * input. Each press, move or release goes into the shared input state and is followed by one
 * frame, so its effect is there when the call returns. Controls are looked up afresh from the live
 * buttons at each call, because any frame may change the screens. The static helpers work outside
 * a running frame: they prepare a save, list levels and read what can be pressed.
 */
#include "Tools/Driver/Playtest.h"

#include "App/Settings.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Platform/Device.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/EventSystem.h"
#include "Scripts/Managers/SaveLoad.h"

#include <algorithm>
#include <charconv>
#include <chrono>

using namespace Engine;

namespace Driver {
namespace {

/// The ancestor that hangs directly on the canvas.
const Object& FindScreen(const Object& object)
{
    const Object* parent = object.GetParent();
    return !parent || parent->GetComponent<Canvas>() ? object : FindScreen(*parent);
}

} // namespace

// Loads the existing record first, so that the fields not set here are written back as they were
// loaded.
void Playtest::SaveAtLevel(const std::filesystem::path& dataFolder, int level, std::optional<int> skin)
{
    SaveStore store(dataFolder);
    GameData data;
    store.Load(Managers::SaveLoad::GameDataKey, data.AsRecord());
    data.CurrentLevelId = level;
    if (skin) {
        data.SkinId = *skin;
        // A skin already in the list is not added twice.
        if (std::ranges::find(data.UnlockSkins, *skin) == data.UnlockSkins.end())
            data.UnlockSkins.push_back(*skin);
    }
    if (!store.Save(Managers::SaveLoad::GameDataKey, data.AsRecord()))
        throw std::runtime_error("The level could not be set");
}

std::vector<int> Playtest::ListLevels(const std::filesystem::path& contentFolder)
{
    std::vector<int> levels;
    for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "Levels")) {
        const std::string name = entry.path().stem().string();
        constexpr std::string_view Prefix = "Level";
        int number = 0;
        // The digits must run to the end of the stem: "Level12" gives 12, while "Level12b" stops
        // at the b and is left out.
        if (entry.path().extension() == ".yaml" && name.starts_with(Prefix) &&
            std::from_chars(name.data() + Prefix.size(), name.data() + name.size(), number).ptr ==
                name.data() + name.size())
            levels.push_back(number);
    }
    // Directory order is unspecified; sorting the numbers puts 2 before 10, which sorting names
    // would not.
    std::ranges::sort(levels);
    return levels;
}

std::vector<Control> Playtest::FindControls()
{
    std::vector<Control> controls;
    for (const Button* button : Button::All()) {
        const Object& object = button->GetObject();
        const Vec2 middle = UiFrame::Of(object).GetScreenCenter();
        // A button counts only if a hit test at its own middle finds it, so one covered there by
        // another is left out.
        if (EventSystem::FindButtonAt(middle) == button)
            controls.push_back({FindScreen(object).GetName() + '/' + object.GetName(), middle});
    }
    return controls;
}

std::optional<Control> Playtest::FindWayOn()
{
    // The order is the priority: with "Settings/Close" and "Home/Play" both pressable, the
    // settings are closed first.
    static const char* const Onward[] = {AdClose,          "Tutorial/Close", "RateUs/Later",  "SkinAlert/Close",
                                         "Win/Close",      "Lose/Retry",     "Lose/NoThanks", "Settings/Close",
                                         "SkinShop/Close", "Home/Play"};
    const std::vector<Control> controls = FindControls();
    for (const char* name : Onward) {
        if (const auto found = std::ranges::find(controls, name, &Control::name); found != controls.end())
            return *found;
    }
    return std::nullopt;
}

Playtest::Playtest(const RuntimeSettings& settings, int framesPerSecond, bool drawsEveryFrame)
    : _game(settings), _frameTime(1 / float(framesPerSecond)), _drawsEveryFrame(drawsEveryFrame)
{
    // A test's own content may have no advertisements to set up.
    if (AssetLibrary::Get().Find(App::AdSettings::Name))
        App::UseAdSettings();
}

void Playtest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        _game.RunFrame(_frameTime);
        if (_drawsEveryFrame) {
            Draw();
            _renderer->Finish();
        }
        // Real time, drawing included when every frame is drawn; the game itself still advances by
        // the fixed frame time, however long this took.
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        _cost = {_cost.frames + 1, _cost.total + spent.count(), std::max(_cost.worst, spent.count())};
    }
}

void Playtest::Press(const Vec2& pixel)
{
    Input::Get().PressPointer(pixel);
    RunFrames(1);
}

void Playtest::Move(const Vec2& pixel)
{
    Input::Get().MovePointer(pixel);
    RunFrames(1);
}

void Playtest::Release()
{
    Input::Get().ReleasePointer();
    RunFrames(1);
}

bool Playtest::IsAdUp()
{
    return std::ranges::count(FindControls(), AdClose, &Control::name) > 0;
}

bool Playtest::Tap(std::string_view control)
{
    const std::vector<Control> controls = FindControls();
    const auto found = std::ranges::find(controls, control, &Control::name);
    if (found == controls.end())
        return false;
    // A tap found takes two frames, one down and one up; a missing control runs none.
    Press(found->position);
    Release();
    return true;
}

Bitmap Playtest::TakeScreenshot()
{
    Draw();
    return _renderer->ReadScreen();
}

void Playtest::Draw()
{
    // Opened at the first drawing, so a run that never draws needs no surface. The surface keeps
    // the screen size of that moment.
    if (!_renderer) {
        _surface = GlSurface::OpenOffscreen(Device::Get().GetScreenSize());
        _renderer.emplace();
    }
    _renderer->Render();
}

AimGesture AimGesture::For(const Engine::Vec2& chest)
{
    constexpr float StickOffset = 20; // Pixels from the first touch back to the middle of the joystick.
    const Engine::Vec2 screen = Engine::Device::Get().GetScreenSize();
    // The touch goes in the other half from the chest, at least 0.18 of the screen's height away,
    // so the direction between them is never zero. On a screen 1000 high, a chest at 300 gives a
    // touch at 680.
    const Engine::Vec2 touch = screen * Engine::Vec2{0.5f, chest.y < screen.y / 2 ? 0.68f : 0.32f};
    // The middle lies from the touch toward the chest: touch (500, 680) and chest (500, 300) give
    // (500, 660).
    return {touch, touch - Engine::Normalized(touch - chest) * StickOffset};
}

} // namespace Driver
