// The content builder: lays out the demo data set's table project, game
// definition, program texts, help pages and sounds in the game folder,
// writing the tables and the game definition with the game's own writers.
//
//   ardensk_content_builder --sources DIR --scenario-sources DIR --game DIR
//
// The scenario sources give the minor countries (the name-keyed tables'
// rows and columns) and the table project's file name.
#include <cstdio>
#include <filesystem>
#include <string>

#include "builder_command.h"
#include "content_files.h"
#include "game_definition_source.h"
#include "help_book.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/table_project_file.h"
#include "platform/paths.h"
#include "sound_synth.h"
#include "table_sources.h"

namespace fs = std::filesystem;
using namespace ardensk;
using namespace ardensk::data;

namespace {

constexpr const char* kHelpBook = "ardensk.htm";
constexpr BuilderOption kOptions[] = {
    {"sources", "DIR", true}, {"scenario-sources", "DIR", true}, {"game", "DIR", true}};

bool fail(const std::string& text)
{
    std::fprintf(stderr, "error: %s\n", text.c_str());
    return false;
}

bool build_tables(const fs::path& sources, const fs::path& scenario_sources)
{
    const std::vector<MinorName> minors = read_minor_names(scenario_sources / "nations.txt");
    const int count = fill_rules_tables(sources / "tables", minors);
    const std::string name = table_file_name(scenario_sources / "scenario.txt");
    if (write_table_project(name.c_str()) != count) return fail("the table project " + name + " cannot be written");
    std::printf("table project %s: %d tables\n", name.c_str(), count);
    return true;
}

bool build_game_definition(const fs::path& sources)
{
    const std::string file = fill_game_definition(read_source_file(sources / "game_definition.txt"));
    const std::string path = "Data\\" + file;
    save_gdf(path.c_str());
    std::error_code error;
    if (fs::file_size(resolve_game_path(path), error) != kGdfFileSize) return fail(path + " cannot be written");
    std::printf("game definition %s; actions on buttons:", path.c_str());
    for (const std::string& action : bound_action_names()) std::printf(" %s", action.c_str());
    std::printf("\n");
    return true;
}

bool copy_files(const fs::path& from, const fs::path& to)
{
    const int copied = copy_folder_files(from, to);
    if (copied < 0) return fail("the files of " + from.string() + " cannot be copied");
    std::printf("%s: %d files\n", to.filename().string().c_str(), copied);
    return true;
}

// The help book gets a topic for every leader, which the unit panel opens.
bool add_leader_topics(const fs::path& sources, const fs::path& scenario_sources, const fs::path& game)
{
    const std::vector<LeaderTopic> leaders = read_leader_topics(scenario_sources);
    const std::string page = read_text_file(sources / "helpfiles" / kHelpBook);
    if (!write_text_file(game / "Data" / "helpfiles" / kHelpBook, with_leader_topics(page, leaders)))
        return fail("the help book cannot be written");
    std::printf("help book: %zu leader topics\n", leaders.size());
    return true;
}

bool build(const fs::path& sources, const fs::path& scenario_sources, const fs::path& game)
{
    prepare_game_folder(game);
    if (!build_tables(sources, scenario_sources) || !build_game_definition(sources)) return false;
    if (!copy_files(sources / "programtext", game / "Data" / "programtext")) return false;
    if (!copy_files(sources / "helpfiles", game / "Data" / "helpfiles")) return false;
    if (!add_leader_topics(sources, scenario_sources, game)) return false;
    const int sounds = write_game_sounds(game / "Sounds");
    if (sounds < 0) return fail("the sounds cannot be written");
    std::printf("sounds: %d files\n", sounds);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    return run_builder("ardensk_content_builder", kOptions, argc, argv, [](const BuilderArguments& a) {
        return build(a["sources"], a["scenario-sources"], a["game"]) ? 0 : 1;
    });
}
