// The game's speed, as ratios within one run of this program, and the figures that go with them.
//
//   blinkblade-bench [--quick]   the benchmarks, the busiest level, allocations and the slow frames of play
//   blinkblade-bench moments     the slow frames of play alone: the first kill, a retry and the shop, for a profile
//   blinkblade-bench shop [DIR]  each frame of the first opening of the shop: its cost on each thread, and its picture
//   blinkblade-bench moves       from each level to the next as a player goes: the slowest frames that show
//                                [--from N] [--to N] [--hashes FILE] [--shots FOLDER] [--threads on], to walk only some
//                                of the moves, to tell each frame's pixels (one line each: level, frame, hash) or see
//                                them, and to list each frame's time on each thread
//   blinkblade-bench levels      500 level loads: memory along the way, and the slowest frame of a bare load
//
// Each figure is printed as a row, "measure | figure | target | pass | how", after the benchmarks' own output.

#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Loading/AssetLibrary.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Input.h"
#include "Engine/Scene/Variable.h"
#include "Scripts/Managers/BgManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/LevelManager.h"
#include "Scripts/Managers/WeaponManager.h"
#include "Scripts/Panels/Panel.h"
#include "Scripts/Ui/LevelTransfer.h"
#include "Tools/Bench/Allocations.h"
#include "Tools/Bench/BareWorld.h"
#include "Tools/Bench/Stage.h"
#include "Tools/Bench/TexturedPass.h"
#include "Tools/Bench/ThreadTimes.h"
#include "Tools/Driver/Bot.h"

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS
#define CALLGRIND_TOGGLE_COLLECT
#endif
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

using namespace Engine;

namespace Bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int FramesPerSecond = 60;
constexpr double FrameBudget = 1000.0 / 60; ///< Milliseconds of one 60 Hz frame.
constexpr int LevelCount = 42;

struct Row {
    std::string measure;
    std::string figure;
    std::string target;
    bool passes;
    std::string how;
};

std::vector<Row> rows;

void AddRow(std::string measure, std::string figure, std::string target, bool passes, std::string how)
{
    rows.push_back({std::move(measure), std::move(figure), std::move(target), passes, std::move(how)});
}

void PrintRows()
{
    for (const Row& row : rows)
        fmt::print("ROW | {} | {} | {} | {} | {}\n", row.measure, row.figure, row.target, row.passes ? "pass" : "FAIL",
                   row.how);
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The medians of the benchmarks' repetitions, by name and argument, in microseconds, with their counters. A
/// benchmark registered several times, to take turns with others, gives the median of all its runs.
class Collector final : public benchmark::ConsoleReporter {
public:
    struct Result {
        double microseconds = 0;
        std::map<std::string, double> counters;
        std::vector<double> runs; ///< Of a benchmark registered several times.
    };

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // A lone run stands for its median.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name != "median" : runs.size() > 1)
                continue;
            Result& result = results[run.run_name.function_name + '/' + run.run_name.args];
            result.runs.push_back(run.GetAdjustedRealTime());
            std::vector<double> sorted = result.runs;
            std::ranges::sort(sorted);
            const std::size_t middle = sorted.size() / 2;
            result.microseconds = sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
            for (const auto& [name, counter] : run.counters)
                result.counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, Result> results;
};

// Ragdolls ---------------------------------------------------------------------------------------------------------

constexpr int SettleFrames = 6;    ///< After the kill: the blood is out and the limbs are loose.
constexpr int RagdollFrames = 120; ///< Two seconds, in which the bodies tumble and fall.
constexpr int RagdollSteps = 100;  ///< As many physics steps as those frames take at 50 Hz.
constexpr std::uint64_t RagdollSeed = 3;

/// What the command line asks for, apart from Google Benchmark's own flags.
struct Options {
    bool quick = false;
    bool filtered = false;      ///< Only some benchmarks, and none of the other measures.
    int frames = RagdollFrames; ///< More make a longer profile.
    int level = 0;              ///< The level to draw, rather than the busiest.
};

Options options;

/// The crowd's first `dead` killed, and a few frames later.
std::unique_ptr<Testing::Arena> KillCrowd(int dead)
{
    auto arena = std::make_unique<Testing::Arena>(MakeCrowd(dead), FramesPerSecond, RagdollSeed);
    Kill(dead);
    arena->GetGame().RunFrames(SettleFrames);
    return arena;
}

/// What the world holds, as the benchmark's counters.
void CountBodies(benchmark::State& state, const PhysicsCounts& counts)
{
    state.counters["awakeAtEnd"] = counts.awake;
    state.counters["joints"] = counts.joints;
    state.counters["contacts"] = counts.contacts;
    state.counters["points"] = counts.points;
}

void GameFrames(benchmark::State& state)
{
    const int dead = int(state.range(0));
    const std::unique_ptr<Testing::Arena> arena = KillCrowd(dead);
    const StepCounter counter;
    const int awakeAtStart = Physics::Get().Count().awake;
    // Under callgrind started with --collect-atstart=no, only the timed frames and steps are counted.
    CALLGRIND_TOGGLE_COLLECT;
    for ([[maybe_unused]] auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        arena->GetGame().RunFrames(1);
        state.SetIterationTime(Seconds(begin));
    }
    CALLGRIND_TOGGLE_COLLECT;
    state.counters["steps"] = counter.steps;
    state.counters["usInBullet"] = counter.seconds * 1e6 / counter.steps;
    state.counters["timeScale"] = Clock::Get().GetTimeScale();
    state.counters["awake"] = awakeAtStart;
    CountBodies(state, Physics::Get().Count());
}

void BulletSteps(benchmark::State& state)
{
    const int dead = int(state.range(0));
    const std::unique_ptr<Testing::Arena> arena = KillCrowd(dead);
    BareWorld bare;
    const int awakeAtStart = bare.Count().awake;
    // The slow motion of the kill ends within the frames, and the steps lengthen: the game goes on without being
    // timed to tell the bare world how long each of its steps is.
    std::vector<float> lengths;
    {
        const StepCounter counter;
        arena->GetGame().RunFrames(options.frames);
        lengths = counter.lengths;
    }
    std::size_t next = 0;
    CALLGRIND_TOGGLE_COLLECT;
    for ([[maybe_unused]] auto _ : state) {
        const float step = lengths[std::min(next++, lengths.size() - 1)];
        const auto begin = std::chrono::steady_clock::now();
        bare.Step(step);
        state.SetIterationTime(Seconds(begin));
    }
    CALLGRIND_TOGGLE_COLLECT;
    state.counters["awake"] = awakeAtStart;
    CountBodies(state, bare.Count());
}

// Drawing ----------------------------------------------------------------------------------------------------------

struct LevelCounts {
    int level = 0;
    DrawCounts counts;
};

/// Each shipped level as its attempt begins, drawn once to load its pictures and again to be counted.
LevelCounts FindBusiestLevel(std::vector<LevelCounts>& all)
{
    for (int level = 1; level <= LevelCount; ++level) {
        Testing::Arena arena(level, FramesPerSecond);
        Screen screen;
        screen.Draw();
        arena.GetGame().RunFrames(1);
        screen.Draw();
        all.push_back({level, screen.GetCounts()});
    }
    return *std::ranges::max_element(all, {}, [](const LevelCounts& each) { return each.counts.triangles; });
}

/// The busiest level in play, its screen, and a plain textured pass in the same context.
struct DrawStage {
    DrawStage(int busiest, std::string levels)
        : level(busiest), survey(std::move(levels)), arena(level, FramesPerSecond), quad(Device::Get().GetScreenSize())
    {
        // Its pictures are made on first sight.
        for (int i = 0; i < 3; ++i) {
            arena.GetGame().RunFrames(1);
            screen.Draw();
        }
    }

    int level;
    std::string survey; ///< Each level's triangles.
    Testing::Arena arena;
    Screen screen;
    TexturedPass quad;
    std::vector<double> frames; ///< Logic and drawing, in milliseconds.
};

std::unique_ptr<DrawStage> drawStage;

void DrawLevel(benchmark::State& state)
{
    if (!drawStage && options.level > 0)
        drawStage = std::make_unique<DrawStage>(options.level, "chosen on the command line");
    if (!drawStage) {
        std::vector<LevelCounts> levels;
        const LevelCounts busiest = FindBusiestLevel(levels);
        std::string survey;
        for (const LevelCounts& each : levels)
            survey += fmt::format("{}{}:{}", survey.empty() ? "" : " ", each.level, each.counts.triangles);
        drawStage = std::make_unique<DrawStage>(busiest.level, survey);
    }
    for ([[maybe_unused]] auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        drawStage->arena.GetGame().RunFrames(1);
        const auto drawn = std::chrono::steady_clock::now();
        drawStage->screen.Draw();
        state.SetIterationTime(Seconds(drawn));
        drawStage->frames.push_back(Milliseconds(std::chrono::steady_clock::now() - begin).count());
    }
    state.counters["triangles"] = double(drawStage->screen.GetCounts().triangles);
    state.counters["drawCalls"] = drawStage->screen.GetCounts().drawCalls;
}

/// The busiest level's frames as the camera glides, as it does after the kunai or to the shop: the backdrop's layers
/// move at rates of their own, and no painting of them can be kept. The logic is left out, so the camera goes where
/// it is put.
void DrawMoving(benchmark::State& state)
{
    if (!drawStage)
        state.SkipWithError("The level is drawn first");
    Object& camera = Camera::Main()->GetObject();
    const Vec3 home = camera.GetPosition();
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        const float along = std::sin(float(frame++) * 0.05f);
        camera.SetPosition(home + Vec3{0.5f * along, 2.0f * along, 0});
        const auto begin = std::chrono::steady_clock::now();
        drawStage->screen.Draw();
        state.SetIterationTime(Seconds(begin));
    }
    camera.SetPosition(home);
}

void DrawTexturedPass(benchmark::State& state)
{
    if (!drawStage)
        state.SkipWithError("The level is drawn first");
    for ([[maybe_unused]] auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        drawStage->quad.Draw();
        state.SetIterationTime(Seconds(begin));
    }
}

// Allocations ------------------------------------------------------------------------------------------------------

/// Where a throw is: aiming and flying are the steady frames of play, between which come the press, the release and
/// the teleport.
enum class Part { Event, Steady };

/// One throw as a player makes it: press, aim for a while with the finger wandering, release, and watch the flight.
/// Then a tap teleports the hero to the kunai. `enter` is told each part as it begins.
void PlayThrow(
    FrameTimer& frames, const Vec2& direction, const std::function<void(Part)>& enter = [](Part) {})
{
    constexpr int AimFrames = 40;
    constexpr int FlightFrames = 40;
    constexpr int AfterFrames = 30;
    frames.RunUntil([] { return !Managers::LevelManager::Instance->currentHero->IsShooting(); }, 60);
    const Vec2 chest = Managers::LevelManager::Instance->currentHero->chest->GetPosition();
    const Driver::AimGesture gesture = Driver::AimGesture::For(Camera::Main()->WorldToScreen(chest));
    enter(Part::Event);
    Input::Get().PressPointer(gesture.touch);
    frames.Run(2);
    enter(Part::Steady);
    for (int i = 0; i < AimFrames; ++i) {
        const float wander = 0.15f * std::sin(float(i) * 0.3f);
        Input::Get().MovePointer(gesture.DragTo(direction + Vec2{wander, 0}));
        frames.Run();
    }
    enter(Part::Event);
    Input::Get().ReleasePointer();
    frames.Run(2);
    enter(Part::Steady);
    frames.Run(FlightFrames);
    enter(Part::Event);
    const Vec2 screen = Device::Get().GetScreenSize();
    Input::Get().PressPointer(screen * Vec2{0.5f, 0.4f});
    frames.Run();
    Input::Get().ReleasePointer();
    frames.Run(AfterFrames);
}

struct Tally {
    std::size_t count = 0;
    int ours = 0;
    std::string where;
};

Tally DescribeSites(std::size_t count)
{
    Tally tally{count, 0, {}};
    for (const Allocations::Site& site : Allocations::FindSites()) {
        if (site.library.empty())
            tally.ours += site.count;
        fmt::print("allocation site: {} x{} {}\n", site.library.empty() ? "our code" : site.library, site.count,
                   site.function);
        if (tally.where.size() < 300)
            tally.where += fmt::format("{}{} x{}", tally.where.empty() ? "" : "; ",
                                       site.library.empty() ? site.function : site.library, site.count);
    }
    return tally;
}

/// Throws up the hall, away from the dancers, first to settle and then while counting: over the steady frames, and
/// apart from them over the frames of the press, the release and the teleport.
void CountAllocations()
{
    Testing::Room room = Testing::Room::Hall();
    for (const float x : {2.0f, 3.5f, 5.0f, 6.5f})
        room.extra += fmt::format("  - {{template: Characters/HarmLessEnemy, at: [{}, 0], facing: left}}\n", x);
    Testing::Arena arena(room, FramesPerSecond);
    Screen screen;
    FrameTimer frames(arena.GetGame(), &screen);
    frames.Run(60);
    const Vec2 up{0.05f, 1};
    PlayThrow(frames, up);
    PlayThrow(frames, up);

    std::array<std::size_t, 2> counts{};
    std::array<std::size_t, 2> framesIn{};
    std::array<bool, 2> begun{};
    std::optional<Part> current;
    std::size_t mark = frames.GetTimes().size();
    const auto close = [&] {
        if (!current)
            return;
        const auto index = std::size_t(*current);
        counts[index] += Allocations::Close();
        framesIn[index] += frames.GetTimes().size() - mark;
    };
    const auto count = [&](Part which) {
        // Only the steady frames' call stacks are kept.
        close();
        current = which;
        mark = frames.GetTimes().size();
        const auto index = std::size_t(which);
        Allocations::Open(which == Part::Steady && !std::exchange(begun[index], true), which == Part::Steady);
    };
    PlayThrow(frames, up, count);
    close();
    const Tally steady = DescribeSites(counts[std::size_t(Part::Steady)]);

    AddRow("heap allocations by our code in steady play", fmt::format("{} ({} in all)", steady.ours, steady.count), "0",
           steady.ours == 0,
           fmt::format("operator new counted over {} drawn frames of aiming and flight, four dancers on the floor{}; "
                       "the {} frames of the press, the release and the teleport took {} more",
                       framesIn[std::size_t(Part::Steady)], steady.where.empty() ? "" : ": " + steady.where,
                       framesIn[std::size_t(Part::Event)], counts[std::size_t(Part::Event)]));
}

// Slow frames ------------------------------------------------------------------------------------------------------

/// The first kill of a run, and a retry after losing, with drawing.
void MeasureKillAndRetry()
{
    Testing::Room room = Testing::Room::Hall();
    for (const float x : {-4.0f, -1.5f, 1.0f, 3.5f, 6.7f})
        room.extra += fmt::format("  - {{template: Characters/HarmLessEnemy, at: [{}, 0], facing: left}}\n", x);
    Testing::Arena arena(room, FramesPerSecond);
    Screen screen;
    FrameTimer frames(arena.GetGame(), &screen);
    frames.Run(30);
    frames.TakeWorst();
    frames.TakeWorstLogic();
    const double steady = FindSlowest(frames.GetTimes(), 0.5);

    const auto& enemies = Managers::LevelManager::Instance->currentEnemies;
    const Vec2 chest = arena.GetChest();
    const Driver::AimGesture gesture = Driver::AimGesture::For(Camera::Main()->WorldToScreen(chest));
    Input::Get().PressPointer(gesture.touch);
    frames.Run();
    Input::Get().MovePointer(gesture.DragTo({1, 0}));
    frames.Run(2);
    Input::Get().ReleasePointer();
    const bool killed = frames.RunUntil([&] { return enemies.front()->isDead; }, 120);
    frames.Run(30);
    const double kill = frames.TakeWorst();
    AddRow("slowest frame of the first kill", fmt::format("{:.1f} ms", kill), "16.7 ms", killed && kill <= FrameBudget,
           fmt::format("logic and drawing, from the release of the first throw to half a second after the kill{}; "
                       "the logic alone at most {:.1f} ms; a usual frame here {:.1f} ms",
                       killed ? "" : " (nobody was killed)", frames.TakeWorstLogic(), steady));

    // The lose screen shows after a delay.
    Managers::GameManager::Instance->Lose();
    const bool offered = frames.RunUntil(
        [] { return std::ranges::count(Driver::Playtest::FindControls(), "Lose/Retry", &Driver::Control::name) > 0; },
        600);
    frames.TakeWorst();
    frames.TakeWorstLogic();
    frames.Tap("Lose/Retry");
    frames.RunUntil([] { return Driver::Playtest::IsAdUp() || Driver::Bot::CanPlay(); }, 120);
    frames.Run(5);
    const double retry = frames.TakeWorst();
    AddRow("slowest frame of a retry", fmt::format("{:.1f} ms", retry), "16.7 ms", offered && retry <= FrameBudget,
           fmt::format("logic and drawing, from the tap on retry until the attempt runs again (or an advertisement "
                       "covers it); the logic alone at most {:.1f} ms",
                       frames.TakeWorstLogic()));
}

void MeasureShop()
{
    const Testing::Headless headless;
    Driver::Playtest game(headless.Settings(), FramesPerSecond, false);
    Screen screen;
    FrameTimer frames(game, &screen);
    frames.RunUntil(
        [] { return std::ranges::count(Driver::Playtest::FindControls(), "Home/Shop", &Driver::Control::name) > 0; },
        1800);
    frames.Run(30);
    frames.TakeWorst();
    frames.TakeWorstLogic();
    const bool opened = frames.Tap("Home/Shop");
    frames.Run(30);
    const double shop = frames.TakeWorst();
    AddRow("slowest frame of the first opening of the shop", fmt::format("{:.1f} ms", shop), "16.7 ms",
           opened && shop <= FrameBudget,
           fmt::format("logic and drawing, from the tap on the shop to half a second later; the logic alone at most "
                       "{:.1f} ms",
                       frames.TakeWorstLogic()));
}

/// Each frame of the first opening of the shop, from the press on its button: what it cost, and the time that each
/// thread spent on a processor in it. With a folder, each frame's picture goes there too.
int RunShopFrames(const std::optional<std::filesystem::path>& shots)
{
    const Testing::Headless headless;
    Driver::Playtest game(headless.Settings(), FramesPerSecond, false);
    Screen screen;
    FrameTimer frames(game, &screen);
    ThreadTimes times;
    frames.RunUntil(
        [] { return std::ranges::count(Driver::Playtest::FindControls(), "Home/Shop", &Driver::Control::name) > 0; },
        1800);
    frames.Run(30);
    const std::vector<Driver::Control> controls = Driver::Playtest::FindControls();
    const auto button = std::ranges::find(controls, "Home/Shop", &Driver::Control::name);
    if (button == controls.end())
        return 1;
    constexpr int Frames = 64; // The glide and the slide, and the still shop after them.
    times.Take();
    // Under callgrind, each frame's instructions go to a file of their own for each thread.
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS;
    for (int frame = 0; frame < Frames; ++frame) {
        if (frame == 0)
            Input::Get().PressPointer(button->position);
        if (frame == 1)
            Input::Get().ReleasePointer();
        frames.Run();
        CALLGRIND_DUMP_STATS;
        std::string each;
        for (const ThreadTimes::Thread& thread : times.Take()) {
            if (thread.milliseconds >= 0.1)
                each += fmt::format(" {} {:.1f}", thread.name, thread.milliseconds);
        }
        fmt::print("FRAME {:2} | {:5.1f} ms | logic {:4.1f} ms |{}\n", frame, frames.GetTimes().back(),
                   frames.GetLastLogic(), each);
        if (shots)
            screen.Read().SavePng(*shots / fmt::format("shop{:02}.png", frame));
    }
    return 0;
}

// Moves to the next level -----------------------------------------------------------------------------------------

/// True when the two pictures differ anywhere.
bool Differ(const Bitmap& one, const Bitmap& other)
{
    return one.GetSize() != other.GetSize() ||
           !std::ranges::equal(one.GetPixels(), other.GetPixels(), [](const auto& a, const auto& b) { return a == b; });
}

/// A frame of a move that showed something new.
struct MoveFrame {
    int level;
    int frame; ///< Since the first frame drawn after the win.
    std::string screens;
    double logic;
    double total;
    DrawCounts counts;
};

/// The screens that are up, and the transfer's cover while it is.
std::string DescribeScreens()
{
    std::string names;
    for (const Ref<Panels::Panel>& panel : World::Get().GetRoot().GetComponentsBelow<Panels::Panel>())
        names += (names.empty() ? "" : ",") + panel->GetObject().GetName();
    if (World::Get().GetRoot().GetComponentBelow<Ui::LevelTransfer>())
        names += ",Transfer";
    return names;
}

/// The slowest of them, where a profile would begin.
void PrintSlowest(std::vector<MoveFrame> frames)
{
    constexpr std::size_t Listed = 40;
    std::ranges::sort(frames, std::greater{}, &MoveFrame::total);
    frames.resize(std::min(frames.size(), Listed));
    for (const MoveFrame& frame : frames)
        fmt::print("SLOW | level {} | frame {} | {} | logic {:.1f} ms | drawing {:.1f} ms | {} calls, {} triangles\n",
                   frame.level, frame.frame, frame.screens, frame.logic, frame.total - frame.logic,
                   frame.counts.drawCalls, frame.counts.triangles);
}

/// What the moves are asked for besides their figures.
struct MoveOptions {
    int from = 1;        ///< The level first won.
    int to = LevelCount; ///< The level last moved to.
    std::string hashes;  ///< A file for a line on each frame drawn.
    std::string shots;   ///< A folder for a picture of each frame that showed something new.
    /// A line on each frame drawn with each thread's time, and under callgrind a file of its own.
    bool threads = false;
};

MoveOptions ReadMoveOptions(int argc, char** argv)
{
    MoveOptions read;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view argument = argv[i];
        if (argument == "--from")
            read.from = std::stoi(argv[i + 1]);
        else if (argument == "--to")
            read.to = std::stoi(argv[i + 1]);
        else if (argument == "--hashes")
            read.hashes = argv[i + 1];
        else if (argument == "--shots")
            read.shots = argv[i + 1];
        else if (argument == "--threads")
            read.threads = std::string_view(argv[i + 1]) == "on";
        else
            throw std::runtime_error(fmt::format("unknown option {}", argument));
    }
    read.from = std::clamp(read.from, 1, LevelCount - 1);
    read.to = std::clamp(read.to, read.from + 1, LevelCount);
    return read;
}

/// Of a frame's pixels, to tell two runs' frames apart (FNV-1a).
std::uint64_t Hash(const Bitmap& frame)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const glm::u8vec4& pixel : frame.GetPixels()) {
        for (int channel = 0; channel < 4; ++channel)
            hash = (hash ^ pixel[channel]) * 1099511628211ull;
    }
    return hash;
}

/// From each level to the next as a player goes: the win, its screen, under which the next level is made ready, the
/// transfer that covers the move, and the next level's home screen. Only the frames that show something new count:
/// under a cover that lies still a long frame is not seen.
int RunMoves(const MoveOptions& asked)
{
    constexpr int WinScreenFrames = 2 * FramesPerSecond; ///< The game's pause after the kill, before its screen.
    constexpr int LeadFrames = 10;                       ///< Of that pause, drawn.
    constexpr int MostFrames = 30 * FramesPerSecond;     ///< For one move, however the screens go.
    const Testing::Headless headless;
    if (asked.from > 1)
        Driver::Playtest::SaveAtLevel(headless.DataFolder(), asked.from);
    Driver::Playtest game(headless.Settings(), FramesPerSecond, false);
    Screen screen;
    FrameTimer frames(game, &screen);
    FrameTimer undrawn(game, nullptr);
    ThreadTimes times;
    std::ofstream hashes;
    if (!asked.hashes.empty())
        hashes.open(asked.hashes);
    const auto canStart = [] {
        return std::ranges::count(Driver::Playtest::FindControls(), "Home/Play", &Driver::Control::name) > 0;
    };
    frames.RunUntil(canStart, 1800);
    const Variable<int>& levelId = AssetLibrary::Get().Load<Variable<int>>("Variables/game_CurrentLevelId");

    double slowest = 0;
    double slowestLogic = 0;
    int slowestLevel = 0;
    int frameOfMove = 0;
    std::vector<MoveFrame> shown;
    int seen = 0;
    int unseen = 0;
    bool stuck = false;
    Bitmap last;
    const auto step = [&] {
        if (asked.threads) {
            // What ran between two frames drawn goes to a file of its own.
            CALLGRIND_DUMP_STATS;
            times.Take();
        }
        frames.Run();
        if (asked.threads) {
            CALLGRIND_DUMP_STATS;
            std::string each;
            for (const ThreadTimes::Thread& thread : times.Take()) {
                if (thread.milliseconds >= 0.1)
                    each += fmt::format(" {} {:.1f}", thread.name, thread.milliseconds);
            }
            fmt::print("FRAME {} {:3} | {:5.1f} ms | logic {:4.1f} ms | {} calls, {} triangles |{}\n", levelId.Get(),
                       frameOfMove + 1, frames.GetTimes().back(), frames.GetLastLogic(), screen.GetCounts().drawCalls,
                       screen.GetCounts().triangles, each);
            std::fflush(stdout);
        }
        Bitmap now = screen.Read();
        const bool changed = Differ(now, last);
        if (hashes.is_open())
            hashes << fmt::format("{} {} {:016x}\n", levelId.Get(), frameOfMove + 1, Hash(now));
        if (changed && !asked.shots.empty())
            now.SavePng(fmt::format("{}/{:02}-{:04}.png", asked.shots, levelId.Get(), frameOfMove + 1));
        last = std::move(now);
        ++(changed ? seen : unseen);
        ++frameOfMove;
        if (!changed)
            return;
        shown.push_back({levelId.Get(), frameOfMove, DescribeScreens(), frames.GetLastLogic(), frames.GetTimes().back(),
                         screen.GetCounts()});
        if (frames.GetTimes().back() > slowest)
            std::tie(slowest, slowestLevel) = std::pair{frames.GetTimes().back(), levelId.Get()};
        slowestLogic = std::max(slowestLogic, frames.GetLastLogic());
    };
    if (asked.threads)
        CALLGRIND_START_INSTRUMENTATION;
    for (int level = asked.from + 1; level <= asked.to; ++level) {
        frames.Tap("Home/Play");
        frames.RunUntil(Driver::Bot::CanPlay, 120);
        Managers::GameManager::Instance->Win();
        undrawn.Run(WinScreenFrames - LeadFrames);
        frames.Run();
        last = screen.Read();
        frameOfMove = 0;
        int spent = 0;
        for (; spent < MostFrames && !(levelId.Get() == level && canStart()); ++spent) {
            const std::optional<Driver::Control> way = Driver::Playtest::FindWayOn();
            if (!way || way->name == "Home/Play") {
                step();
                continue;
            }
            Input::Get().PressPointer(way->position);
            step();
            Input::Get().ReleasePointer();
            step();
        }
        stuck = stuck || spent == MostFrames;
        for (int i = 0; i < FramesPerSecond / 2; ++i)
            step();
    }
    AddRow("slowest frame of a level load, on the move to the next level",
           fmt::format("{:.1f} ms (to level {})", slowest, slowestLevel), "16.7 ms", slowest <= FrameBudget && !stuck,
           fmt::format("logic and drawing, from the win of each of levels {} to {} through its screen, the transfer "
                       "that covers the next level's set-up and half a second of its home screen{}: {} frames that "
                       "showed something new, and not {} that showed what the one before did; the logic alone at "
                       "most {:.1f} ms",
                       asked.from, asked.to - 1, stuck ? " (one move never came to the next level)" : "", seen, unseen,
                       slowestLogic));
    PrintSlowest(shown);
    PrintRows();
    return 0;
}

// The slow frames of play alone --------------------------------------------------------------------------------------

int RunMoments()
{
    MeasureKillAndRetry();
    MeasureShop();
    PrintRows();
    return 0;
}

// 500 levels -------------------------------------------------------------------------------------------------------

/// Kilobytes, from the kernel's account of this process.
long ReadStatus(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

int RunLevels()
{
    constexpr int Loads = 500;
    constexpr int SampleEvery = LevelCount; // Always at the same level, whose pictures are the same.
    const Testing::Headless headless;
    Driver::Playtest game(headless.Settings(), FramesPerSecond, false);
    Screen screen;
    FrameTimer frames(game, &screen);
    frames.RunUntil(
        [] { return std::ranges::count(Driver::Playtest::FindControls(), "Home/Play", &Driver::Control::name) > 0; },
        1800);
    const long bareStart = ReadStatus("VmRSS");

    double slowestFirst = 0;
    int slowestLevel = 0;
    double slowestAgain = 0;
    double slowestLogic = 0;
    std::vector<std::pair<int, long>> samples;
    for (int load = 0; load < Loads; ++load) {
        const int level = 1 + load % LevelCount;
        frames.TakeWorst();
        frames.TakeWorstLogic();
        Managers::LevelManager::Instance->SetUp(level);
        frames.RunUntil([] { return Managers::LevelManager::Instance->levelLoaded; }, 10);
        // As the game does once a level is loaded: a level of another map shows that map's backdrop.
        Managers::BgManager::Instance->SetBackground();
        Managers::LevelManager::Instance->TurnToNewHero();
        frames.Run(2);
        const double worst = frames.TakeWorst();
        const double logic = frames.TakeWorstLogic();
        if (load < LevelCount && worst > slowestFirst)
            std::tie(slowestFirst, slowestLevel) = std::pair{worst, level};
        if (load < LevelCount)
            slowestLogic = std::max(slowestLogic, logic);
        if (load >= LevelCount)
            slowestAgain = std::max(slowestAgain, worst);
        if ((load + 1) % SampleEvery == 0) {
            // Once the level's pictures are all drawn, as they are a moment after it comes, and none is on its way.
            frames.Run(60);
            samples.emplace_back(load + 1, ReadStatus("VmRSS"));
        }
    }
    std::string trail;
    for (const auto& [load, kilobytes] : samples)
        trail += fmt::format("{}{}:{:.0f}", trail.empty() ? "" : " ", load, double(kilobytes) / 1024);
    const long peak = ReadStatus("VmHWM");
    // Once every level has been seen, nothing more should stay.
    const double growth = double(samples.back().second - samples[1].second) / 1024;

    // A player sees a level set up bare like this only under the loading screen, at the start: the others come
    // under the win screen and the transfer, which `moves` measures.
    AddRow("peak memory, software renderer", fmt::format("{:.0f} MB", double(peak) / 1024), "200 MB",
           double(peak) / 1024 <= 200,
           fmt::format("VmHWM of this process over {} level loads, drawn; {:.0f} MB at the home screen. Each load set "
                       "up bare, with nothing covering it: the slowest frame of a first load {:.1f} ms (level {}), "
                       "its logic alone at most {:.1f} ms; loaded again {:.1f} ms",
                       Loads, double(bareStart) / 1024, slowestFirst, slowestLevel, slowestLogic, slowestAgain));
    AddRow("memory over 500 levels",
           fmt::format("{:+.1f} MB from load {} to {}", growth, samples[1].first, samples.back().first),
           "flat (under 4 MB)", growth < 4, fmt::format("VmRSS in MB after each {} loads: {}", SampleEvery, trail));
    PrintRows();
    return 0;
}

// The benchmarks ---------------------------------------------------------------------------------------------------

Options ReadOptions(int& argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--quick")
            options.quick = true;
        else if (argument == "--frames" && i + 1 < argc)
            options.frames = std::stoi(argv[++i]);
        else if (argument == "--level" && i + 1 < argc)
            options.level = std::stoi(argv[++i]);
        else
            argv[kept++] = argv[i];
        options.filtered = options.filtered || argument.starts_with("--benchmark_filter");
    }
    argc = kept;
    return options;
}

void AddRatioRows(const std::map<std::string, Collector::Result>& results)
{
    const auto has = [&](const std::string& name) { return results.contains(name); };
    const auto time = [&](const std::string& name) { return results.at(name).microseconds; };
    const auto counter = [&](const std::string& name, const std::string& which) {
        return results.at(name).counters.at(which);
    };
    if (has("Ragdolls/Game/10") && has("Ragdolls/Bullet/10")) {
        const double stepsPerFrame = counter("Ragdolls/Game/10", "steps") / options.frames;
        const double overBullet = time("Ragdolls/Game/10") / (time("Ragdolls/Bullet/10") * stepsPerFrame);
        AddRow("logic frame with 10 ragdolls over bare Bullet", fmt::format("{:.2f}", overBullet), "1.15",
               overBullet <= 1.15,
               fmt::format("median frame of the whole game {:.0f} us, over {:.2f} steps a frame of a bare world of "
                           "the same {:.0f} awake bodies and {:.0f} joints at {:.0f} us a step; {} frames after the "
                           "kill. Bullet's own steps inside the game's frame take {:.0f} us, so the game over its own "
                           "Bullet is {:.2f}",
                           time("Ragdolls/Game/10"), stepsPerFrame, counter("Ragdolls/Game/10", "awake"),
                           counter("Ragdolls/Game/10", "joints"), time("Ragdolls/Bullet/10"), options.frames,
                           counter("Ragdolls/Game/10", "usInBullet"),
                           time("Ragdolls/Game/10") / (counter("Ragdolls/Game/10", "usInBullet") * stepsPerFrame)));
    }
    if (has("Ragdolls/Game/0") && has("Ragdolls/Game/10") && has("Ragdolls/Game/40")) {
        const double perTen = (time("Ragdolls/Game/10") - time("Ragdolls/Game/0")) / 10;
        const double perForty = (time("Ragdolls/Game/40") - time("Ragdolls/Game/0")) / 40;
        const double growth = perForty / perTen;
        AddRow("cost per ragdoll at 40 over at 10", fmt::format("{:.2f}", growth), "1.15", growth <= 1.15,
               fmt::format("(frame with N ragdolls - frame with none) / N: {:.1f} us at 10, {:.1f} us at 40; the "
                           "frame with none {:.0f} us",
                           perTen, perForty, time("Ragdolls/Game/0")));
    }
    for (const auto& [phase, what] : {std::pair{"Build", "build"}, {"Clone", "clone"}}) {
        const std::string name = fmt::format("Loading/{}/", phase);
        if (!has(name + "100") || !has(name + "10000"))
            continue;
        const auto perObject = [&](const char* size) { return counter(name + size, "perObject") * 1e6; };
        const double growth = perObject("10000") / perObject("100");
        // Searching all that came before for each new component, as loading once did, made the build's 16. A level that
        // outgrows the processor's caches still costs a few times more per object.
        AddRow(fmt::format("cost per object of a level's {} at 10,000 objects over at 100", what),
               fmt::format("{:.1f}", growth), "10", growth <= 10,
               fmt::format("microseconds per object at 100, 1,000 and 10,000 objects: {:.2f}, {:.2f} and {:.2f}",
                           perObject("100"), perObject("1000"), perObject("10000")));
    }
    if (has("Draw/Level/") && has("Draw/TexturedPass/") && drawStage) {
        const double overQuad = time("Draw/Level/") / time("Draw/TexturedPass/");
        AddRow("drawing the busiest level over one textured pass", fmt::format("{:.1f}", overQuad), "12",
               overQuad <= 12,
               fmt::format("level {} at {}x{}, median draw {:.2f} ms, over a full-screen textured quad {:.2f} ms, "
                           "same context",
                           drawStage->level, Device::Get().GetScreenSize().x, Device::Get().GetScreenSize().y,
                           time("Draw/Level/") / 1000, time("Draw/TexturedPass/") / 1000));
        const double slowFrame = FindSlowest(drawStage->frames);
        AddRow("frame rate of the busiest level at the 99th percentile", fmt::format("{:.0f} fps", 1000 / slowFrame),
               "60 fps", slowFrame <= FrameBudget,
               fmt::format("99th percentile of {} frames of logic and drawing: {:.1f} ms", drawStage->frames.size(),
                           slowFrame));
        const DrawCounts counts = drawStage->screen.GetCounts();
        AddRow("triangles and draw calls of the busiest level",
               fmt::format("{} and {}", counts.triangles, counts.drawCalls), "25000 and 100",
               counts.triangles <= 25000 && counts.drawCalls <= 100,
               fmt::format("counted in the renderer; the busiest of all {} levels by triangles at the start of the "
                           "attempt: {}",
                           LevelCount, drawStage->survey));
    }
}

int RunBenchmarks(int argc, char** argv)
{
    options = ReadOptions(argc, argv);
    const int repetitions = options.quick ? 1 : 3;
    // Round by round, the game's frames and the bare world's steps one after the other, so that a machine that
    // slows down or speeds up during the run weighs on both sides of a ratio alike.
    for (int round = 0; round < repetitions; ++round) {
        for (const int dead : {0, 10, 40}) {
            benchmark::RegisterBenchmark("Ragdolls/Game", GameFrames)
                ->Arg(dead)
                ->Iterations(options.frames)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
            if (dead == 0)
                continue;
            benchmark::RegisterBenchmark("Ragdolls/Bullet", BulletSteps)
                ->Arg(dead)
                ->Iterations(options.frames * RagdollSteps / RagdollFrames)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }
    const int drawnFrames = options.quick ? 60 : 200;
    benchmark::RegisterBenchmark("Draw/Level", DrawLevel)
        ->Iterations(drawnFrames)
        ->Repetitions(repetitions)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Draw/Moving", DrawMoving)
        ->Iterations(drawnFrames)
        ->Repetitions(repetitions)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Draw/TexturedPass", DrawTexturedPass)
        ->Iterations(drawnFrames)
        ->Repetitions(repetitions)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    AddRatioRows(collector.results);
    drawStage.reset();
    if (!options.filtered) {
        CountAllocations();
        MeasureKillAndRetry();
        MeasureShop();
    }
    PrintRows();
    benchmark::Shutdown();
    return 0;
}

} // namespace
} // namespace Bench

int main(int argc, char** argv)
{
    try {
        const std::string_view command = argc > 1 ? argv[1] : "";
        if (command == "levels")
            return Bench::RunLevels();
        if (command == "moves")
            return Bench::RunMoves(Bench::ReadMoveOptions(argc, argv));
        if (command == "moments")
            return Bench::RunMoments();
        if (command == "shop")
            return Bench::RunShopFrames(argc > 2 ? std::optional<std::filesystem::path>(argv[2]) : std::nullopt);
        return Bench::RunBenchmarks(argc, argv);
    } catch (const std::exception& error) {
        Bench::drawStage.reset();
        std::cerr << "blinkblade-bench: " << error.what() << '\n';
        return 1;
    }
}
