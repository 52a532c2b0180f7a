// What building a level costs for each of its objects, as the level grows: the cost of one object should not grow with
// the number of the others.

#include "App/Game.h"
#include "Engine/Loading/Template.h"
#include "Tests/Support/Headless.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace Bench {
namespace {

/// A level of a closed room with `placed` red ninjas standing in rows.
Engine::Node MakeCrowdedLevel(int placed)
{
    std::string text = "template: Levels/Base\nbounds: [-3, -2, 3, 11]\ndynamic:\n  - {template: Characters/Hero}\n";
    for (int i = 0; i < placed; ++i)
        text += fmt::format("  - {{template: Characters/Ninja/RangerNinja, at: [{}, {}]}}\n", i % 5 - 2, i / 5);
    return Engine::Node::Parse(text, "Levels/Crowd.yaml");
}

int CountObjects(const Engine::Object& object)
{
    int count = 1;
    for (const auto& child : object.GetChildren())
        count += CountObjects(*child);
    return count;
}

/// Enough ninjas for about `objects` objects in all.
int NinjasFor(int objects)
{
    const int empty = CountObjects(Engine::Template("Levels/Crowd", MakeCrowdedLevel(0)).GetPrototype());
    const int one = CountObjects(Engine::Template("Levels/Crowd", MakeCrowdedLevel(1)).GetPrototype()) - empty;
    return std::max(1, (objects - empty) / one);
}

void ReportPerObject(benchmark::State& state, int objects)
{
    state.counters["objects"] = objects;
    // Seconds per object.
    state.counters["perObject"] =
        benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// From the parsed file to the built level, with every template and reference in it.
void BuildLevel(benchmark::State& state)
{
    const Testing::Headless headless;
    const App::Game game(headless.Settings());
    const Engine::Node document = MakeCrowdedLevel(NinjasFor(int(state.range(0))));
    int objects = 0;
    for ([[maybe_unused]] auto _ : state) {
        const Engine::Template level("Levels/Crowd", document);
        objects = CountObjects(level.GetPrototype());
    }
    ReportPerObject(state, objects);
}

/// The copy that each attempt plays, as a retry makes it.
void CloneLevel(benchmark::State& state)
{
    const Testing::Headless headless;
    const App::Game game(headless.Settings());
    const Engine::Template level("Levels/Crowd", MakeCrowdedLevel(NinjasFor(int(state.range(0)))));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(level.Instantiate());
    ReportPerObject(state, CountObjects(level.GetPrototype()));
}

// A large level's cost lies in memory the system hands out as it is touched, and a busy machine is slow to do that
// now and then: the middle of three runs stands.
BENCHMARK(BuildLevel)
    ->Name("Loading/Build")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CloneLevel)
    ->Name("Loading/Clone")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
