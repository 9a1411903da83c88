// Running another program to its end: started directly from an argument
// vector (never through a shell, so no argument is ever read as a command),
// in a chosen working folder, with text on its standard input and what it
// writes on its standard error kept for the caller.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ardensk {

/// What a finished program left.
struct ProgramRun {
    bool started = false;       ///< false: the program could not be started at all
    int exit_code = 0;          ///< its exit code; 128 + the signal that ended it
    std::string error_output;   ///< its standard error (at most kKeptErrorOutput bytes, the rest read and dropped)
};

inline constexpr std::size_t kKeptErrorOutput = 4096;

/// Starts `program` (a path) with `arguments` (argv[1...]) in the folder
/// `working_folder`, writes `input` to its standard input and closes it,
/// and waits until it ends. Its standard output is discarded. No other
/// file of this process is open in the program.
ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const std::filesystem::path& working_folder, const std::string& input);

}  // namespace ardensk
