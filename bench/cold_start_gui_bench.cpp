// The program's cold start as a whole process, up to the main menu on the
// screen, against an empty Qt program that shows one window (the program
// empty_qt_program, which links nothing of the game): each iteration starts
// a fresh process of each and waits for its end. The game's process is this
// program in its child mode, which runs what the game's own main runs, on a
// copy of the demo game folder, and quits once the main menu's event loop
// has begun. Goal: below 3 times the empty program's start.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <string>

#include "gui_bench_support.h"
#include "model/queries/dice.h"
#include "paired_timing.h"
#include "platform/paths.h"
#include "ui/forms/program_start.h"

extern char** environ;

namespace ardensk::bench {
namespace {

constexpr const char* kGameChild = "--child-game";

// Quits the application as soon as its event loop runs: called by Qt when
// the application object is made, so the quit is posted before anything
// the program shows.
void quit_once_running() { QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); }); }

int run_game_child(int argc, char** argv, const char* game_folder)
{
    set_game_folder(game_folder);
    seed_dice_from_clock();
    qAddPreRoutine(quit_once_running);
    return run_program(argc, argv);
}

std::string own_program()
{
    char path[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) std::abort();
    return std::string(path, static_cast<std::size_t>(n));
}

// Starts a program with the arguments and waits for it; aborts when it does
// not end well, as the figure would mean nothing then.
void run_child(const std::string& program, const char* mode, const char* folder)
{
    std::string mode_arg = mode;
    std::string folder_arg = folder;
    std::string program_arg = program;
    char* args[] = {program_arg.data(), mode_arg.data(), folder_arg.data(), nullptr};
    if (mode_arg.empty()) args[1] = nullptr;
    pid_t child = -1;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, args, environ) != 0) std::abort();
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
}

void ColdStartToTheMainMenu(benchmark::State& state)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const DemoGameFolder folder;
    const std::string program = own_program();
    const std::string path = game_folder().string();
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.raw([&] { run_child(ARDENSK_EMPTY_QT_PROGRAM, "", ""); });
        timing.own([&] { run_child(program, kGameChild, path.c_str()); });
    }
    timing.report("to_empty_qt");
}
BENCHMARK(ColdStartToTheMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);

}  // namespace
}  // namespace ardensk::bench

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], ardensk::bench::kGameChild) == 0) {
        // A child that never reaches its event loop ends by the alarm, and
        // the benchmark with it, rather than waiting forever.
        ::alarm(60);
        int child_argc = 1;
        return ardensk::bench::run_game_child(child_argc, argv, argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
