// What the three data builders share: one way to read their command lines
// (`--name value` pairs, checked against the options each builder takes)
// and one shape of the game folder they lay out.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace ardensk::data {

/// One option of a builder's command line, `--name VALUE`.
struct BuilderOption {
    const char* name;   ///< the option without its leading dashes
    const char* value;  ///< what the value names, for the usage line (DIR, FILE)
    bool required;      ///< the builder cannot run without it
};

/// The values of a command line, by option name.
class BuilderArguments {
public:
    /// The value given for `name`, or an empty path.
    const std::filesystem::path& operator[](const std::string& name) const;

    std::map<std::string, std::filesystem::path> values;  ///< option name to value
};

// The usage line of a builder: "usage: NAME --a DIR [--b FILE]".
std::string builder_usage(const char* program, std::span<const BuilderOption> options);

// The values of argv[1..argc-1], or nullopt when an option is unknown, has
// no value, is given twice, or a required one is missing.
std::optional<BuilderArguments> parse_builder_arguments(std::span<const BuilderOption> options, int argc,
                                                        const char* const* argv);

// Parses the command line and runs `build` on it: 2 (after the usage line)
// when the command line is refused, 1 when `build` throws (after its error),
// else what `build` returns.
int run_builder(const char* program, std::span<const BuilderOption> options, int argc, const char* const* argv,
                const std::function<int(const BuilderArguments&)>& build);

// Every folder of a game folder, relative to it.
std::span<const char* const> game_folders();

// Creates every folder of the game folder `game` and makes it the folder
// the game's readers and writers resolve their paths in.
void prepare_game_folder(const std::filesystem::path& game);

/// The scenario database of the demo data set, as a game path.
inline constexpr const char* kDemoScenarioDatabase = "Data\\databases\\wqmnw001.ged";

/// The alternate start the scenario editor's New offers beside the classic
/// one, as a game path.
inline constexpr const char* kAlternateScenarioDatabase = "Data\\databases\\wqmnw002.ged";

}  // namespace ardensk::data
