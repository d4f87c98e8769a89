// The cost of a lesson on the 10 ms tick: one tick of the simulator (display
// refresh, control cycle, ramp) with the drive running at 30 Hz, without a
// lesson and with one whose current task has four goals and two forbidden
// conditions checked after every refresh.
#include <benchmark/benchmark.h>

#include <optional>

#include "app/QD720SIM.h"
#include "script/Commands.h"
#include "script/LessonEngine.h"
#include "support/RecordingPlatform.h"

namespace {

using namespace qd::script;

const char* kLesson = R"(QD720 lesson 1
title Benchmark
task Never done
goal display = "  End"
goal outputFrequency = 45 0.1 for 2 s
goal C1-01 = 5
goal U1-02 > 50
forbid faultLatched = 1 -- tripped
forbid lamps.ALM = 1 -- alarm
)";

void Tick(benchmark::State& state, bool withLesson) {
    qd::testing::RecordingPlatform platform;
    platform.SeedReturningUser();
    qd::Program program = qd::StartProgram(platform.services, "/nonexistent/qd720sim");
    qd::TSimForm& form = *program.form;
    CommandSession session(form, [](const Json&) {});
    for (const char* line :
         {"set B1-01 0", "set D1-01 30", "set H1-01 64", "power on", "switch S1 on", "wait 2000"})
        session.Execute(0, line);
    std::string error;
    const std::optional<Lesson> lesson = ParseLesson(kLesson, error);
    std::optional<LessonEngine> engine;
    if (withLesson) {
        engine.emplace(*lesson, form);
        engine->Start(session);
    }
    for (auto _ : state) form.clock.Advance(10);
    state.counters["ms simulated/s"] = benchmark::Counter(
        10.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void TickWithoutLesson(benchmark::State& state) {
    Tick(state, false);
}
void TickWithLesson(benchmark::State& state) {
    Tick(state, true);
}

}  // namespace

BENCHMARK(TickWithoutLesson);
BENCHMARK(TickWithLesson);
BENCHMARK_MAIN();
