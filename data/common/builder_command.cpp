/*
 * Gives the data builders a common command line and a common way to report failure, and lays out
 * the game folder they write to. run_builder() parses the options and then either prints the usage
 * line or calls the builder's own function, turning exceptions into an error text and an exit
 * code.
 */
#include "builder_command.h"

#include <cstdio>
#include <exception>

#include "platform/paths.h"

namespace ardensk::data {

namespace {

constexpr const char* kGameFolders[] = {"Data",  "Data/databases", "Data/tables", "Data/programtext", "Data/helpfiles",
                                        "Graphics", "Sounds", "Save", "Setups", "Battles", "Bids", "commin", "commout",
                                        "companions"};

const BuilderOption* find_option(std::span<const BuilderOption> options, const std::string& flag)
{
    for (const BuilderOption& o : options)
        if (flag == std::string("--") + o.name) return &o;
    return nullptr;
}

}  // namespace

// A name that was not given yields a shared empty path instead of an exception, so callers test
// with empty().
const std::filesystem::path& BuilderArguments::operator[](const std::string& name) const
{
    static const std::filesystem::path none;
    const auto found = values.find(name);
    return found != values.end() ? found->second : none;
}

std::string builder_usage(const char* program, std::span<const BuilderOption> options)
{
    std::string line = std::string("usage: ") + program;
    for (const BuilderOption& o : options) {
        const std::string option = std::string("--") + o.name + " " + o.value;
        // Optional options stand in brackets, as in "usage: tool --out DIR [--map FILE]".
        line += o.required ? " " + option : " [" + option + "]";
    }
    return line;
}

std::optional<BuilderArguments> parse_builder_arguments(std::span<const BuilderOption> options, int argc,
                                                        const char* const* argv)
{
    BuilderArguments arguments;
    // Arguments are read in pairs of flag and value, so a flag at the end without a value is
    // refused, as are unknown and repeated flags.
    for (int i = 1; i < argc; i += 2) {
        const BuilderOption* option = find_option(options, argv[i]);
        if (option == nullptr || i + 1 >= argc) return std::nullopt;
        if (!arguments.values.emplace(option->name, argv[i + 1]).second) return std::nullopt;
    }
    for (const BuilderOption& o : options)
        if (o.required && arguments[o.name].empty()) return std::nullopt;
    return arguments;
}

// Returns 2 for a bad command line, 1 when the builder throws, and otherwise the builder's own
// result. SourceError derives from std::runtime_error, so source faults are printed here with
// their file and line.
int run_builder(const char* program, std::span<const BuilderOption> options, int argc, const char* const* argv,
                const std::function<int(const BuilderArguments&)>& build)
{
    const std::optional<BuilderArguments> arguments = parse_builder_arguments(options, argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "%s\n", builder_usage(program, options).c_str());
        return 2;
    }
    try {
        return build(*arguments);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
}

std::span<const char* const> game_folders()
{
    return kGameFolders;
}

void prepare_game_folder(const std::filesystem::path& game)
{
    // Folders that exist already are left as they are. A failure throws, so set_game_folder() is
    // reached only once the whole tree exists.
    for (const char* folder : kGameFolders) std::filesystem::create_directories(game / folder);
    set_game_folder(game);
}

}  // namespace ardensk::data
