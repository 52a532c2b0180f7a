/*
 * Plays the game at random from a seed and looks for states that should not occur. Run draws
 * weighted moves until the frame budget is spent or a fault is recorded, and then has the bot try
 * to win a level. Moves send pointer input and step the game through RunFrames, which checks after
 * each frame. A fault is a record and not an exception: the loops stop because they see that the
 * report holds one. A quit destroys the game and builds another over the same data folder, while
 * the report, the trace and the random sequence carry on.
 */
#include "Tools/Driver/Monkey.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Input.h"
#include "Engine/Scene/Variable.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Scripts/Characters/Hero.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Services/Providers.h"
#include "Tools/Driver/Bot.h"
#include "Tools/Driver/State.h"

#include <fmt/ranges.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace Engine;

namespace Driver {
namespace {

constexpr std::size_t TraceLength = 80; ///< Moves kept for the report of a fault.
constexpr std::size_t LogLength = 40;   ///< Lines of the game's log kept for it.
constexpr int StateEvery = 30;          ///< Frames between the full checks of the state.
constexpr int DrawnLevels = 8;          ///< Past the campaign's, where a quit may come back: drawn at random.
constexpr float PlayOnSeconds = 120;    ///< For each attempt of the last check.
constexpr int PlayOnAttempts = 6;       ///< Before the last check gives up.
constexpr int WaitSeconds = 60;         ///< At most, for something to press in the last check.
constexpr float FarOut = 10000;         ///< Units from the middle: far past any level, even for a falling body.
constexpr int MostFrozenSeconds = 10;   ///< Of time standing still with no advertisement up.
constexpr int MostStuckSeconds = 60;    ///< With nothing to press and no attempt to play.
constexpr std::size_t ErrorKinds = 200; ///< Error lines of the log told apart; the rest are counted as one.

/// The monkey whose trace a sanitizer's report should end with.
Monkey* Current = nullptr;

// Looked up anew at each call, so no reference is held over a quit.
int ReadVariable(const std::string& name)
{
    return AssetLibrary::Get().Load<Variable<int>>("Variables/" + name).Get();
}

bool IsFinite(const Vec3& value)
{
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

bool IsFinite(const Quat& value)
{
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) && std::isfinite(value.w);
}

/// The path of every number in `value` that is not finite.
void FindNonFinite(const nlohmann::ordered_json& value, const std::string& path, std::vector<std::string>& found)
{
    // Whole numbers cannot be infinite or NaN and are passed over. The path grows on the way down:
    // the second item of a list `a` in `state` is reported as `state.a[1]`.
    if (value.is_number_float() && !std::isfinite(value.get<double>()))
        found.push_back(path);
    else if (value.is_object())
        for (const auto& [key, item] : value.items())
            FindNonFinite(item, fmt::format("{}.{}", path, key), found);
    else if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i)
            FindNonFinite(value[i], fmt::format("{}[{}]", path, i), found);
}

// The root is left out, since it is the object with no parent: for root, A and B in a chain, B
// gives "A/B" and A gives "A".
std::string PathOf(const Object& object)
{
    const Object* parent = object.GetParent();
    return parent && parent->GetParent() ? PathOf(*parent) + "/" + object.GetName() : object.GetName();
}

/// The controls on the screen. The driver also lists a shop tile scrolled off its side, which no finger reaches.
std::vector<Control> Reachable()
{
    const Vec2 screen = Device::Get().GetScreenSize();
    std::vector<Control> controls = Playtest::FindControls();
    std::erase_if(controls, [&](const Control& control) {
        const Vec2& at = control.position;
        return at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y;
    });
    return controls;
}

} // namespace

using Managers::LevelManager;

// Members are initialised in the order of their declaration, so `_options` must be declared before
// `_random` and `_fps`, which read it. The ad network, the log redirection and `Current` are set
// for the whole process, and the destructor undoes them. The networks share `_ads` with the
// monkey, so its conditions carry over from one game to the next.
Monkey::Monkey(Options options)
    : _options(std::move(options)), _random(_options.seed),
      _ads(std::make_shared<Services::LocalAdNetwork::Conditions>()),
      _fps(_options.framesPerSecond.empty() ? 60 : _options.framesPerSecond.front())
{
    const std::vector<int> levels = Playtest::ListLevels(_options.settings.contentFolder);
    _lastLevel = levels.empty() ? 1 : levels.back();
    _report.seed = _options.seed;
    Services::Providers::UseAds([ads = _ads] { return std::make_unique<Services::LocalAdNetwork>(ads); });
    Log::Redirect([this](Log::Level level, std::string_view line) { NoteLog(level, line); });
    Current = this;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&Monkey::OnDeath);
#endif
}

Monkey::~Monkey()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(nullptr);
#endif
    Current = nullptr;
    // The game goes while the log still comes here, so its closing lines are noted. The
    // redirection is dropped next, since its callback holds `this`.
    _game.reset();
    Log::Redirect({});
    Services::Providers::Reset();
}

Monkey::Report Monkey::Run()
{
    Start();
    // The budget is looked at between moves, so the last move may run past it.
    while (_frame < _options.frames && _report.faults.empty()) {
        Act();
        if (_options.progressEvery > 0 && _frame >= _progressAt + _options.progressEvery) {
            _progressAt = _frame;
            std::fprintf(stderr, "monkey: frame %lld, level %d, %d wins, %d losses, %d quits\n",
                         static_cast<long long>(_frame), ReadVariable("game_CurrentLevelId"), _attempts.GetTally().wins,
                         _attempts.GetTally().losses, _report.quits);
        }
    }
    if (_report.faults.empty()) {
        Note("the last check: the bot plays on");
        _report.playedOn = PlayOn();
        // If PlayOn stopped at a fault of its own, that one stays first in the list and this one
        // follows it.
        if (!_report.playedOn)
            Fault("the game could not be played on: the bot never won the level it was at");
    }
    _report.frames = _frame;
    _report.wins = _attempts.GetTally().wins;
    _report.losses = _attempts.GetTally().losses;
    _report.revives = _attempts.GetTally().revives;
    _report.levels = _attempts.GetTally().levels;
    return _report;
}

void Monkey::Act()
{
    ++_report.actions;
    // Both are read once, so the two loops below see the same weights.
    const bool playing = Bot::CanPlay();
    const bool offered = !Reachable().empty();
    // Weights of the moves, while an attempt takes input and otherwise.
    struct Choice {
        void (Monkey::*move)();
        int whilePlaying;
        int otherwise;
    };
    static constexpr Choice Choices[] = {
        {&Monkey::TapControl, 4, 40},    {&Monkey::TapAnywhere, 10, 10}, {&Monkey::Drag, 12, 8},
        {&Monkey::Throw, 25, 2},         {&Monkey::PressTwice, 10, 4},   {&Monkey::Flick, 5, 4},
        {&Monkey::Hold, 5, 5},           {&Monkey::Idle, 12, 20},        {&Monkey::PauseAndResume, 2, 2},
        {&Monkey::LetTheBotPlay, 18, 0}, {&Monkey::ChangeTheAds, 1, 1},  {&Monkey::Quit, 1, 1},
    };
    const auto weigh = [&](const Choice& choice) {
        if (playing)
            return choice.whilePlaying;
        // With no control on offer, tapping one gets no weight. During an attempt it keeps its
        // weight, and TapControl falls back to idling.
        return offered || choice.move != &Monkey::TapControl ? choice.otherwise : 0;
    };
    int total = 0;
    for (const Choice& choice : Choices)
        total += weigh(choice);
    // During an attempt the weights add up to 105. A pick of 16 loses 4 for TapControl and 10 for
    // TapAnywhere, and the 2 that is left falls within the 12 of Drag.
    int pick = Uniform(0, total - 1);
    for (const Choice& choice : Choices) {
        const int weight = weigh(choice);
        if (pick < weight) {
            (this->*choice.move)();
            return;
        }
        pick -= weight;
    }
}

void Monkey::TapControl()
{
    const std::vector<Control> controls = Reachable();
    if (controls.empty())
        return Idle();
    // Mostly the controls it has pressed least, so that the rare ways through are taken too.
    std::vector<double> weights;
    // The weight is 1 / (1 + taps): a control never tapped weighs 1 and one tapped three times
    // 0.25, so the first is four times as likely.
    for (const Control& offered : controls) {
        const auto tapped = _report.taps.find(offered.name);
        weights.push_back(1.0 / (1 + (tapped == _report.taps.end() ? 0 : tapped->second)));
    }
    const Control& control = controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_random)];
    ++_report.taps[control.name];
    // The screen is the part of the name before the first slash, or the whole name if it has none.
    _report.screens.insert(control.name.substr(0, control.name.find('/')));
    ++_report.moves["tap a control"];
    Note("tap " + control.name);
    // A finger lands a little off the middle, and stays a moment.
    Press(control.position + Vec2{Uniform(-6.0f, 6.0f), Uniform(-6.0f, 6.0f)});
    RunFrames(Uniform(0, 6));
    Release();
}

void Monkey::TapAnywhere()
{
    ++_report.moves["tap anywhere"];
    const Vec2 pixel = AnyPixel();
    Note("tap " + Describe(pixel));
    Press(pixel);
    RunFrames(Uniform(0, 10));
    Release();
}

void Monkey::Drag()
{
    ++_report.moves["drag"];
    // The length is drawn evenly on a logarithmic scale. On a screen of 540 by 1170 it runs from 1
    // to about 1933 pixels, and half of the drags are shorter than about 44.
    const Vec2 screen = Device::Get().GetScreenSize();
    // From a pixel to the length of the screen and past it, and now and then off its edge, as a mouse can.
    const float length = std::exp(Uniform(0.0f, std::log(glm::length(screen) * 1.5f)));
    const int steps = Uniform(1, 90);
    const bool wanders = Chance(0.3);
    Vec2 at = AnyPixel();
    float heading = Uniform(0.0f, glm::two_pi<float>());
    Note(
        fmt::format("drag {:.0f} px from {} in {} steps{}", length, Describe(at), steps, wanders ? ", wandering" : ""));
    Press(at);
    for (int step = 0; step < steps; ++step) {
        if (wanders)
            heading += Uniform(-1.0f, 1.0f);
        // Each step covers an equal share: 300 pixels in 60 steps move 5 pixels a frame. A
        // wandering drag turns by up to a radian a step, so it can end much nearer its start than
        // its length.
        at += Vec2{std::cos(heading), std::sin(heading)} * (length / float(steps));
        Move(at);
        if (Chance(0.1))
            RunFrames(Uniform(1, 20));
    }
    RunFrames(Uniform(0, 30));
    Release();
}

void Monkey::Throw()
{
    // Without a hero there is no chest to aim from, so the move becomes a plain drag.
    if (!LevelManager::Instance || !LevelManager::Instance->currentHero)
        return Drag();
    ++_report.moves["throw"];
    const Characters::Hero& hero = *LevelManager::Instance->currentHero;
    // The hero is read before the first frame runs and not afterwards, so the reference is not
    // used once the game has moved on. The gesture stays where it began even if the hero moves
    // during the aim.
    const Vec2 chest = Camera::Main()->WorldToScreen(hero.chest->GetPosition());
    const AimGesture gesture = AimGesture::For(chest);
    const float angle = Uniform(0.0f, glm::two_pi<float>());
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    // Now and then the finger comes back to where the aim began, and the drag has no direction.
    const float length = Chance(0.1) ? 0 : Uniform(0.0f, AimGesture::DragLength);
    const int aimFrames = Uniform(1, 90);
    Note(fmt::format("throw toward ({:.2f}, {:.2f}), drag {:.0f} px, aim {} frames", direction.x, direction.y, length,
                     aimFrames));
    Press(gesture.touch);
    Move(gesture.stick);
    // The drag grows evenly to its full length: 80 pixels over 4 frames go 20, 40, 60, 80.
    for (int frame = 0; frame < aimFrames; ++frame)
        Move(gesture.DragTo(direction, length * float(frame + 1) / float(aimFrames)));
    Release();
    // Now and then it teleports as the kunai flies.
    if (Chance(0.4)) {
        // The press comes 1 to 40 frames after the release, so it may fall early in the flight or
        // after it.
        RunFrames(Uniform(1, 40));
        Note("teleport");
        Press(gesture.touch);
        Release();
    }
}

void Monkey::Flick()
{
    ++_report.moves["flick"];
    // Down, across and up between two frames, as a quick finger is at a low frame rate.
    const std::vector<Control> controls = Reachable();
    const Vec2 from = !controls.empty() && Chance(0.5)
                          ? controls[std::size_t(Uniform(0, int(controls.size()) - 1))].position
                          : AnyPixel();
    const Vec2 to = Chance(0.5) ? from : AnyPixel();
    Note(fmt::format("flick from {} to {} in a frame", Describe(from), Describe(to)));
    // Input is called directly because the monkey's own Press, Move and Release each run a frame,
    // and all three events have to fall within one.
    Input::Get().PressPointer(from);
    Input::Get().MovePointer(to);
    Input::Get().ReleasePointer();
    RunFrames(1);
}

void Monkey::PressTwice()
{
    ++_report.moves["press twice"];
    const Vec2 pixel = AnyPixel();
    const int gap = Uniform(0, 15);
    Note(fmt::format("press twice on {}, {} frames apart", Describe(pixel), gap));
    Press(pixel);
    Release();
    // Release has already run a frame, so even with a gap of 0 the game sees the finger up between
    // the presses.
    RunFrames(gap);
    Press(pixel + Vec2{Uniform(-10.0f, 10.0f), Uniform(-10.0f, 10.0f)});
    Release();
}

void Monkey::Hold()
{
    ++_report.moves["hold"];
    const std::vector<Control> controls = Reachable();
    // On a control or anywhere, for long enough that screens come and go beneath the finger.
    const Vec2 pixel = !controls.empty() && Chance(0.5)
                           ? controls[std::size_t(Uniform(0, int(controls.size()) - 1))].position
                           : AnyPixel();
    const int frames = Uniform(30, 1200);
    Note(fmt::format("hold {} for {} frames", Describe(pixel), frames));
    Press(pixel);
    // Time is counted by stretches, so the hold may last up to 119 frames longer than drawn, plus
    // a frame for each move. `done` grows even when RunFrames stops at a fault, and so the loop
    // still ends.
    for (int done = 0; done < frames;) {
        const int stretch = Uniform(1, 120);
        RunFrames(stretch);
        done += stretch;
        // Offsets are taken from the first pixel, not from the last, so the finger trembles about
        // one place and does not drift away.
        if (Chance(0.3))
            Move(pixel + Vec2{Uniform(-40.0f, 40.0f), Uniform(-40.0f, 40.0f)});
    }
    Release();
}

// The chances are drawn in turn: 5 in 100 idles are long, 30 in 100 of the others (28.5 in all)
// are middling, and the remaining 66.5 are a second or less at 60 frames a second.
void Monkey::Idle()
{
    ++_report.moves["idle"];
    // Mostly a moment; now and then the player puts the phone down for a minute or more.
    const int frames = Chance(0.05) ? Uniform(600, 6000) : Chance(0.3) ? Uniform(60, 600) : Uniform(1, 60);
    Note(fmt::format("idle {} frames", frames));
    RunFrames(frames);
}

void Monkey::PauseAndResume()
{
    ++_report.moves["pause"];
    const bool pressing = Chance(0.3);
    const int frames = Chance(0.2) ? Uniform(300, 3000) : Uniform(0, 120);
    Note(fmt::format("pause for {} frames{}", frames, pressing ? ", pressed" : ""));
    // The finger goes down before the pause and up after the return, so the pause falls in the
    // middle of a press.
    if (pressing)
        Press(AnyPixel());
    _game->NotifyPause(true);
    RunFrames(frames);
    _game->NotifyPause(false);
    RunFrames(Uniform(0, 5));
    if (pressing)
        Release();
}

void Monkey::LetTheBotPlay()
{
    ++_report.moves["bot"];
    const float seconds = Chance(0.5) ? Uniform(1.0f, 10.0f) : Uniform(10.0f, 90.0f);
    Note(fmt::format("the bot plays for {:.1f} s", seconds));
    // The bot steps the game itself and not through RunFrames. The frames it used are therefore
    // added from the engine's clock, and the checks run once, after it has finished.
    const std::int64_t before = Clock::Get().GetFrame();
    Bot bot(*_game);
    bot.Play(seconds);
    _frame += Clock::Get().GetFrame() - before;
    Check();
}

void Monkey::ChangeTheAds()
{
    ++_report.moves["change the ads"];
    using Mode = Services::LocalAdNetwork::Mode;
    // Repeated entries are weights: the ads are ready in 3 draws of 6, and each other mode comes
    // up in 1 of 6. Half of the latenesses are zero in the same way.
    static constexpr std::pair<Mode, const char*> Modes[] = {{Mode::Ready, "ready"},
                                                             {Mode::Ready, "ready"},
                                                             {Mode::Ready, "ready"},
                                                             {Mode::NoFill, "no-fill"},
                                                             {Mode::DisplayFails, "display-fails"},
                                                             {Mode::Offline, "offline"}};
    static constexpr float Latenesses[] = {0, 0, 0, 3, 20, 90};
    const auto& [mode, name] = Modes[Uniform(0, int(std::size(Modes)) - 1)];
    // The running network shares these conditions, so they change without a restart.
    _ads->mode = mode;
    _ads->lateness = Latenesses[Uniform(0, int(std::size(Latenesses)) - 1)];
    ++_report.moves[fmt::format("ads {}{}", name, _ads->lateness > 0 ? " and late" : "")];
    Note(fmt::format("the ads are now {}, {} s late", name, _ads->lateness));
}

void Monkey::Quit()
{
    ++_report.quits;
    ++_report.moves["quit"];
    const int fps = _options.framesPerSecond.empty()
                        ? _fps
                        : _options.framesPerSecond[std::size_t(Uniform(0, int(_options.framesPerSecond.size()) - 1))];
    // Mostly to a level it has not played yet.
    std::vector<int> unplayed;
    const int furthest = _lastLevel + DrawnLevels;
    for (int level = 1; level <= furthest; ++level) {
        if (!_attempts.GetTally().levels.contains(level))
            unplayed.push_back(level);
    }
    // Zero means to carry on from the save as it stands, which is 30 in 100 quits. Of the other
    // 70, 56 draw a campaign level and 14 one past it.
    int level = Chance(0.3) ? 0 : Chance(0.8) ? Uniform(1, _lastLevel) : Uniform(_lastLevel + 1, furthest);
    // Seven in ten of the chosen levels are then replaced by one not yet played, as long as there
    // is one. A level of 0 is left alone.
    if (level > 0 && !unplayed.empty() && Chance(0.7))
        level = unplayed[std::size_t(Uniform(0, int(unplayed.size()) - 1))];
    Note(level ? fmt::format("quit, and come back at level {} at {} fps", level, fps)
               : fmt::format("quit, and come back at {} fps", fps));
    // The game is destroyed first, so it is no longer running when its save is replaced and read
    // back.
    _game.reset();
    _fps = fps;
    if (level > 0)
        Playtest::SaveAtLevel(_options.settings.dataFolder, level);
    // What the player's files say must read back sanely.
    nlohmann::json save;
    // A missing file, broken JSON, an absent key and a value of the wrong type all raise a JSON
    // exception, and so all end as a fault.
    try {
        std::ifstream(_options.settings.dataFolder / "save.json") >> save;
        const nlohmann::json& data = save.at("gameData");
        if (data.at("Coins").get<int>() < 0)
            Fault(fmt::format("the save has {} coins", data.at("Coins").get<int>()));
        if (data.at("CurrentLevelId").get<int>() < 1)
            Fault(fmt::format("the save is at level {}", data.at("CurrentLevelId").get<int>()));
    } catch (const nlohmann::json::exception& error) {
        Fault(fmt::format("the save does not read: {}", error.what()));
    }
    Start();
}

bool Monkey::PlayOn()
{
    // ChangeTheAds may have left the ads 90 seconds late, which is longer than the 60 that this
    // check waits for something to press.
    _ads->lateness = std::min(_ads->lateness, 20.0f);
    for (int attempt = 0; attempt < PlayOnAttempts && _report.faults.empty();) {
        int waited = 0;
        // The wait is counted in frames: 60 seconds at 60 frames a second are 3600. `waited` grows
        // even if a fault keeps RunFrames from stepping, so the loop ends all the same.
        while (!Bot::CanPlay() && waited < WaitSeconds * _fps) {
            if (PressOnward()) {
                // What PressOnward runs: a frame for the press, one for the release and 8 more.
                // Change the two together.
                waited += 10;
            } else {
                RunFrames(1);
                ++waited;
            }
        }
        if (!Bot::CanPlay())
            return false;
        ++attempt;
        const std::int64_t before = Clock::Get().GetFrame();
        const int wins = _attempts.GetTally().wins;
        Bot bot(*_game);
        bot.Play(PlayOnSeconds);
        _frame += Clock::Get().GetFrame() - before;
        Check();
        Note("the bot: " + bot.DescribeEnding());
        // The tally is compared with the one before, since wins from the random play are in it
        // too.
        if (_attempts.GetTally().wins > wins)
            return true;
    }
    return false;
}

// False means that there was nothing to press and that no frame was run, so the caller has to step
// the game itself.
bool Monkey::PressOnward()
{
    const std::optional<Control> onward = Playtest::FindWayOn();
    if (!onward)
        return false;
    Note("onward: " + onward->name);
    Press(onward->position);
    Release();
    RunFrames(8);
    return true;
}

void Monkey::Start()
{
    Engine::RuntimeSettings settings = _options.settings;
    // Each game of a run gets a seed of its own that can be worked out again: seed 1 after two
    // quits gives 1002. Runs with neighbouring seeds share none until one has quit 1000 times.
    settings.seed = _options.seed * 1000 + std::uint64_t(_report.quits);
    _game.emplace(settings, _fps, false);
    _attempts.Follow();
    // The new game has not stood still yet, so the counts of the old one must not carry over.
    _frozenFrames = _stuckFrames = 0;
}

// Like Move and Release, it runs a frame after the event, so the game meets each event by itself.
void Monkey::Press(const Vec2& pixel)
{
    Input::Get().PressPointer(pixel);
    RunFrames(1);
}

void Monkey::Move(const Vec2& pixel)
{
    Input::Get().MovePointer(pixel);
    RunFrames(1);
}

void Monkey::Release()
{
    Input::Get().ReleasePointer();
    RunFrames(1);
}

void Monkey::RunFrames(int count)
{
    // Frames go one at a time, so a fault is recorded at the frame where it shows, and whatever is
    // left of the move does not run.
    for (int i = 0; i < count && _report.faults.empty(); ++i) {
        _game->RunFrames(1);
        ++_frame;
        Check();
    }
}

void Monkey::Check()
{
    // Once there is a fault nothing more is checked, so what follows from it is not reported as
    // well.
    if (!_report.faults.empty())
        return;
    const int coins = ReadVariable("game_Coins");
    if (coins < 0)
        return Fault(fmt::format("{} coins", coins));
    std::vector<std::string> lost;
    World::Get().GetRoot().Visit(Search::IncludeInactive, [&](const Object& object) {
        if (!(IsFinite(object.GetLocalPosition()) && IsFinite(object.GetLocalRotation()) &&
              IsFinite(object.GetLocalScale())))
            lost.push_back(PathOf(object));
    });
    if (!lost.empty()) {
        // Up to 6 paths are written out: with 8 lost objects the message gives the count 8, six
        // paths and an ellipsis.
        constexpr std::size_t Named = 6;
        const std::size_t named = std::min(lost.size(), Named);
        return Fault(fmt::format("{} objects have a pose that is not a number: {}{}", lost.size(),
                                 fmt::join(lost.begin(), lost.begin() + std::ptrdiff_t(named), ", "),
                                 lost.size() > named ? ", ..." : ""));
    }

    if (std::optional<std::string> broken = _attempts.TakeFault())
        return Fault(*broken);

    // The full check describes the whole state, so it runs on frames that are multiples of
    // StateEvery and not on the others.
    if (_frame % StateEvery == 0)
        CheckState();
}

// Unlike Check, it goes on after a fault, so one call may record several.
void Monkey::CheckState()
{
    const nlohmann::ordered_json state = DescribeState(_game->TakeCost());
    for (const auto& screen : state["screens"])
        _report.screens.insert(screen.get<std::string>());
    std::vector<std::string> wrong;
    FindNonFinite(state, "state", wrong);
    for (const std::string& path : wrong)
        Fault(fmt::format("{} is not a number", path));
    if (const std::optional<std::string> lost = FindOutOfTheWorld())
        Fault(*lost);
    // The level's resources are chosen only once it loads.
    if (state["level"].get<int>() < 1 || state["resourceLevel"].get<int>() < 0)
        Fault(fmt::format("the state is at level {}, resource level {}", state["level"].dump(),
                          state["resourceLevel"].dump()));
    if (state["skin"].get<int>() < 1)
        Fault(fmt::format("the state wears skin {}", state["skin"].dump()));
    const double timeScale = state["timeScale"].get<double>();
    // Written as a negated range so that NaN, which fails both comparisons, is a fault too.
    if (!(timeScale >= 0 && timeScale <= 1))
        Fault(fmt::format("time runs at {}", timeScale));
    // Time stands still only beneath a full-screen advertisement, and there is always a way on.
    const bool adUp = Playtest::IsAdUp();
    // A check stands for the 30 frames since the last, and one good check sets the count back to
    // zero. At 60 frames a second the limit is 600, so the 21st frozen check in a row, at 630, is
    // the fault.
    _frozenFrames = timeScale == 0 && !adUp ? _frozenFrames + StateEvery : 0;
    if (_frozenFrames > MostFrozenSeconds * _fps)
        Fault(fmt::format("time has stood still for {} frames with no advertisement up", _frozenFrames));
    // All three must hold: no control, no attempt that takes input, and no finger down. A long
    // press therefore starts the count again.
    _stuckFrames =
        state["controls"].empty() && !Bot::CanPlay() && !Input::Get().IsPointerDown() ? _stuckFrames + StateEvery : 0;
    if (_stuckFrames > MostStuckSeconds * _fps)
        Fault(fmt::format("for {} frames there has been nothing to press and no attempt to play", _stuckFrames));
}

std::optional<std::string> Monkey::FindOutOfTheWorld()
{
    std::optional<std::string> found;
    World::Get().GetRoot().Visit(Search::IncludeInactive, [&](const Object& object) {
        const Vec3 at = object.GetPosition();
        // Anything under a canvas may lie at any distance but must still be finite. This is the
        // position in the world, which can overflow through the parents although each local pose
        // that Check looks at is finite. The first object found is kept.
        if (!found && !(IsFinite(at) && (glm::length(at) < FarOut || object.GetComponentAbove<Canvas>())))
            found = fmt::format("{} is out of the world, at ({}, {}, {})", PathOf(object), at.x, at.y, at.z);
    });
    return found;
}

// The trace and the log are copied into the text at once, so they show the moves that led here. It
// returns to the caller, which has to stop by itself.
void Monkey::Fault(const std::string& what)
{
    const std::string fault = fmt::format("seed {}, frame {}: {}", _options.seed, _frame, what);
    _report.faults.push_back(fault + "\n" + Recall());
}

// Moves are noted before the frames they run, so a fault in the middle of a move has that move in
// its trace. The oldest entry goes once there are more than TraceLength.
void Monkey::Note(std::string what)
{
    _trace.push_back(fmt::format("{:>9} {}", _frame, what));
    if (_trace.size() > TraceLength)
        _trace.pop_front();
}

void Monkey::NoteLog(Log::Level level, std::string_view line)
{
    const std::scoped_lock lock(_logMutex);
    if (level == Log::Level::Error) {
        // Errors are told apart by their first 160 characters. Once 200 kinds are held, a new one
        // is counted under "(others)", while the known ones keep their own counts.
        std::string kind(line.substr(0, 160));
        if (_report.errors.size() >= ErrorKinds && !_report.errors.contains(kind))
            kind = "(others)";
        ++_report.errors[kind];
    }
    _log.emplace_back(line);
    if (_log.size() > LogLength)
        _log.pop_front();
}

std::string Monkey::Recall() const
{
    std::string text = "its last moves (frame, move):\n";
    for (const std::string& move : _trace)
        text += "  " + move + "\n";
    // The lock covers the log's lines, which NoteLog adds under the same mutex. The trace above is
    // read without it.
    const std::scoped_lock lock(_logMutex);
    text += "the game's last lines:\n";
    for (const std::string& line : _log)
        text += "  " + line + "\n";
    return text;
}

// The sanitizer's callback is a plain function with no argument, so the monkey is reached through
// `Current`.
void Monkey::OnDeath()
{
    if (Current)
        std::fprintf(stderr, "monkey: seed %llu, frame %lld\n%s",
                     static_cast<unsigned long long>(Current->_options.seed), static_cast<long long>(Current->_frame),
                     Current->Recall().c_str());
}

// Both ends can come up, and `least` must not be above `most`. All draws share `_random`, so a
// seed repeats its run; one draw more or less changes every move after it.
int Monkey::Uniform(int least, int most)
{
    return std::uniform_int_distribution<int>(least, most)(_random);
}

float Monkey::Uniform(float least, float most)
{
    return std::uniform_real_distribution<float>(least, most)(_random);
}

bool Monkey::Chance(double probability)
{
    return std::bernoulli_distribution(probability)(_random);
}

Vec2 Monkey::AnyPixel(float margin)
{
    // The margin widens both sides: 20 on a screen 540 wide draws x from -20 to 560. Braces fix
    // the order, so x is drawn before y and a seed gives the same pixel again.
    const Vec2 screen = Device::Get().GetScreenSize();
    return {Uniform(-margin, screen.x + margin), Uniform(-margin, screen.y + margin)};
}

std::string Monkey::Describe(const Vec2& pixel) const
{
    return fmt::format("({:.0f}, {:.0f})", pixel.x, pixel.y);
}

nlohmann::ordered_json Monkey::Report::ToJson() const
{
    return {{"seed", seed},     {"frames", frames},   {"actions", actions},   {"quits", quits},   {"wins", wins},
            {"losses", losses}, {"revives", revives}, {"playedOn", playedOn}, {"faults", faults}, {"screens", screens},
            {"taps", taps},     {"levels", levels},   {"moves", moves},       {"errors", errors}};
}

} // namespace Driver
