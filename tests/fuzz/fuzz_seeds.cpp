// Makes the seed corpus of every fuzz target from the demo game folder the
// normal build lays out: fuzz_seeds <seeds folder>. Each target's seeds go
// into a folder named like the target (scenario_database_fuzz ...).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "archive_writer.h"
#include "games/bid_record.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/comm_messages.h"
#include "games/seat_password.h"
#include "games/setup_files.h"
#include "model/session/config_file.h"
#include "model/store/change_marks.h"
#include "model/store/scenario_database.h"
#include "model/tables/rules_table_record.h"
#include "platform/paths.h"
#include "rules/minicode/minicode_buffers.h"
#include "rules/minicode/minicode_builders.h"
#include "support/battle_file_checks.h"
#include "support/comm_file_checks.h"
#include "support/external_combat_checks.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

namespace {

namespace fs = std::filesystem;
using ardensk::fuzz::Bytes;

// Writes small valid inputs, and a few deliberately odd ones, as starting points for the fuzz
// targets. The main function cuts them from the demo files, takes them from literal text, or lets
// the game's own writers produce them from a freshly read demo scenario. The order of its steps
// matters, because the game folder, the scenario tables and the message header are shared global
// state. This root is set once from the command line and read by write_seed.
fs::path seeds_root;

// A seed with the same target and name is overwritten. The stream is a temporary, so the file is
// flushed and closed before the function returns.
void write_seed(const std::string& target, const std::string& name, Bytes bytes)
{
    const fs::path folder = seeds_root / target;
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Cuts a slice and clamps both ends, since asking a span for more than it holds is undefined. With
// a file of 100 bytes, offset 90 and size 50 give the last 10 bytes, and offset 120 gives an empty
// slice. The result is a view, so the vector must outlive it.
Bytes first(const std::vector<std::uint8_t>& file, std::size_t offset, std::size_t size)
{
    return Bytes(file).subspan(std::min(offset, file.size())).first(std::min(size, file.size() - std::min(offset, file.size())));
}

// The pattern is looked up in the current game folder, so set_game_folder has to point at the demo
// data before this is called. Seeds keep the names of their source files.
void text_seeds(const std::string& target, const char* demo_folder)
{
    for (const fs::path& text : ardensk::find_game_files(std::string(demo_folder) + "\\*.txt")) {
        std::ifstream in(text, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        write_seed(target, text.filename().string(), Bytes(bytes));
    }
}

// A file that cannot be opened yields an empty vector, not an error.
std::vector<std::uint8_t> read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The view leaves out the terminating null and ends at the first null in the text. It owns
// nothing, so the text must live until the seed is written.
Bytes text_bytes(const char* text)
{
    return Bytes(reinterpret_cast<const std::uint8_t*>(text), std::char_traits<char>::length(text));
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace ardensk;
    using namespace ardensk::fuzz;
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <seeds folder>\n");
        return 2;
    }
    // Made absolute at once, so the seeds folder no longer depends on the working directory.
    seeds_root = fs::absolute(argv[1]);
    const auto& database = demo_file(".\\Data\\databases\\*.ged");
    const auto& tables = demo_file(".\\Data\\tables\\*.tbl");
    // Gives the offset and size of the screens block within the database file, which the slice for
    // the screen layouts target below relies on.
    const BlockSpan screens_block = written_block_span("screens");
    write_seed("scenario_database_fuzz", "demo.ged", Bytes(database));
    // Targets for the early blocks get just the start of the file, so that mutations land in those
    // blocks and are not spread over the whole database.
    write_seed("scenario_database_first_blocks_fuzz", "demo.ged", first(database, 0, kGedNationBlockOffset));
    write_seed("scenario_header_fuzz", "demo.ged", first(database, 0, sizeof(GED_HEADER)));
    write_seed("screen_layouts_fuzz", "demo.ged", first(database, screens_block.offset, screens_block.size));
    write_seed("table_project_fuzz", "demo.tbl", Bytes(tables));
    write_seed("table_project_first_blocks_fuzz", "demo.tbl", first(tables, 0, sizeof(RULES_TABLE)));
    write_seed("game_definition_fuzz", "demo.gdf", Bytes(demo_file(".\\Data\\*.gdf")));
    write_seed("saved_game_fuzz", "demo.ged", Bytes(database));
    write_seed("save_database_update_fuzz", "demo.ged", Bytes(database));
    // One turn headline and two log lines behind the demo state.
    std::vector<std::uint8_t> trailer = {1, 0, 0, 0, 2, 0, 0, 0};
    // The eight bytes above are two four-byte counts, low byte first: 1 and 2, matching the three
    // records added here. The trailer comes to 8 + 3 * 255 = 773 bytes.
    for (const char* line : {"1805, Jan France Playing Setup ...", "1805, Jan Spain Playing Setup ...",
                             "January, 1805\nFrance Declares War On Austria"}) {
        // Records have a fixed length and are filled with zeros, so a text shorter than 255
        // characters ends within its record. The copy does not check this; a new line here must
        // stay shorter.
        std::vector<std::uint8_t> record(255, 0);
        std::memcpy(record.data(), line, std::strlen(line));
        trailer.insert(trailer.end(), record.begin(), record.end());
    }
    write_seed("saved_game_trailer_fuzz", "trailer.bin", Bytes(trailer));
    write_seed("systems_test_log_fuzz", "kvl_systems_test.txt",
               text_bytes("#Talvane Engine Systems Test Information\n#====\n#Version\t          Version: 1.27.04\n"
                          "#Start Date/Time\t  01/02/27:10:00:00\n#Parameter Statistics\n#====\n"
                          "Place Depot            \t\t[3]\nRemove Depot           \t\t[1]\n#====\n"
                          "#End Date\t\t\t 01/02/27:11:00:00\n\n#====\n"));

    // The demo data has no window text files and no settings file: the
    // program's text files and the settings' defaults stand in.
    set_game_folder(demo_folder());
    // The same program texts serve four line-based readers, whose formats are close enough to
    // share a starting point.
    for (const char* target : {"form_texts_fuzz", "map_text_file_fuzz", "tag_file_fuzz", "map_list_fuzz"})
        text_seeds(target, ".\\Data\\programtext");
    // After one ordinary entry come a path that climbs out of the folder, an empty name, a line
    // without "=" and a path into a subfolder.
    write_seed("map_list_fuzz", "hostile.txt",
               text_bytes("Europe 1805=wqmnw001.ged\nAway=..\\..\\away001.ged\n=nameless.ged\nNo value\nSub=a/b001.ged\n"));
    // Mixes both kinds of line end and adds a bare "=" and a line without one, so the readers'
    // edge cases are in the corpus from the start.
    const char* window_texts = "Label93Text=Phase\nLabel93Hint=Skip\r\nSpeedButton32Text=Help\n=\nNoValue\n";
    write_seed("form_texts_fuzz", "window.ini", text_bytes(window_texts));
    write_seed("map_text_file_fuzz", "Map.ini", text_bytes(window_texts));
    // Holds an opening tag that is not closed, a "<" followed by blanks and a line end, and a
    // stray "<" at the end.
    write_seed("tag_file_fuzz", "tags.txt", text_bytes("<mail>\n  <user>someone<  \n<user><\n"));
    // A turn file packed as the compression companion packs it.
    {
        // The process number in the name keeps two runs at the same time from writing to one
        // archive.
        const fs::path packed = fs::temp_directory_path() / ("fuzz_seed_" + std::to_string(::getpid()) + ".zip");
        std::string failure;
        // A failed packing ends the run with code 1, whereas the scenario steps further down
        // merely leave out their seeds.
        if (companions::pack_file(packed, demo_folder() / "Data" / "programtext" / "kvllabels.txt", failure) !=
            companions::ARCHIVE_OK) {
            std::fprintf(stderr, "fuzz_seeds: %s\n", failure.c_str());
            return 1;
        }
        std::ifstream in(packed, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        write_seed("zip_archive_fuzz", "turn.zip", Bytes(bytes));
        // The bytes are already in memory, so the archive can go although the stream is still
        // open.
        fs::remove(packed);
    }
    // A setup of France from the demo scenario, written where the targets
    // write their files.
    set_game_folder(scratch_folder());
    // Written to the scratch folder set just above. The returned path is read again before each
    // group below, so that one group's changes to the tables do not carry over into the next.
    const std::string demo_database = write_scratch_file("demo.ged", {Bytes(database)});
    if (read_scenario_database(demo_database.c_str()) == DB_OK && save_setup_file(0, "seed") == kSetupDone) {
        // The same nation and name as in the save, so the path found is that of the file just
        // written.
        const auto setup = setup_file_path(0, "seed");
        std::ifstream in(*setup, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        write_seed("setup_file_fuzz", "france.set", Bytes(bytes));
    }
    // France's setup moves and options on the demo scenario, as its seat
    // sends them: seat 0, no undo, then the records.
    if (read_scenario_database(demo_database.c_str()) == DB_OK) {
        // Empties the buffer of seat 0 first, so the seed holds the setup moves and the options
        // and nothing recorded earlier.
        mc_clear(0);
        record_setup_moves(0);
        mc_add_options(0);
        std::vector<std::uint8_t> commands = {0, 0};
        const auto* records = reinterpret_cast<const std::uint8_t*>(minicode[0].data());
        // Copies the records as they lie in memory. With three of them the seed is 2 + 3 *
        // sizeof(MINICODE) bytes long, the first two being the seat and the undo flag.
        commands.insert(commands.end(), records, records + sizeof(MINICODE) * static_cast<std::size_t>(mc_count(0)));
        write_seed("minicode_replay_fuzz", "france.bin", Bytes(commands));
    }
    // France's turn file (and its header alone) and game-start file on the
    // demo scenario, and a request for access from France to Great Britain.
    if (read_scenario_database(demo_database.c_str()) == DB_OK) {
        const std::vector<std::uint8_t>& turn = demo_turn_file();
        write_seed("comm_file_fuzz", "france.pbm", Bytes(turn));
        write_seed("received_turn_file_fuzz", "france.pbm", Bytes(turn));
        // The header alone is enough for these two targets, because they put the rest of the real
        // turn file behind the input themselves.
        write_seed("comm_file_header_fuzz", "france_header.bin", first(turn, 0, sizeof(COMM_HEADER)));
        write_seed("developer_pbem_report_fuzz", "france_header.bin", first(turn, 0, sizeof(COMM_HEADER)));
        // The name is rebuilt from the same arguments as the write, so the two argument lists must
        // stay alike for the file to be found. This write also has to come before the
        // administrator's edits, which depend on its key.
        if (write_comm_file(COMM_GAME_START, 0, -1, -1, -1) == kCommDone)
            write_seed("comm_file_fuzz", "gamestart.pbm",
                       Bytes(read_bytes(resolve_game_path(std::string(kCommOutFolder) + "\\" +
                                                          *comm_file_name(COMM_GAME_START, 0, -1, -1, -1)))));
        // The administrator's edits of Great Britain, sealed with the key
        // the game-start file chose.
        mark_nation_changed(1);
        if (write_comm_file(COMM_ADMIN_EDITS, 0, -1, -1, -1) == kCommDone)
            write_seed("comm_file_fuzz", "admin_edits.pbm",
                       Bytes(read_bytes(resolve_game_path(std::string(kCommOutFolder) + "\\" +
                                                          *comm_file_name(COMM_ADMIN_EDITS, 0, -1, -1, -1)))));
        // Switched to the client mode only after the game-start and administrator files have been
        // written. The request seed is then taken from the global comm_header that the writer
        // filled, not read back from disk.
        game_state.play_mode = PLAY_MODE_PBEM_CLIENT;
        if (write_message_file(COMM_ACCESS_REQUEST, 0, 1, 0) == kCommDone)
            write_seed("comm_message_fuzz", "request.pbm",
                       Bytes(reinterpret_cast<const std::uint8_t*>(&comm_header), sizeof comm_header));
    }
    // A battle file of a battle in hand of the demo scenario.
    write_seed("battle_file_fuzz", "field.battle", Bytes(battle_file_of_the_battle_in_hand()));
    // The same bytes as the seed above; the scan target gives the file the name it looks for, so
    // the seed's own name does not matter.
    write_seed("battle_file_scan_fuzz", "field.battle", Bytes(battle_file_of_the_battle_in_hand()));
    // A results file of the same battle, the attacker the winner.
    write_seed("external_combat_results_fuzz", "field.res", Bytes(results_file_of_the_battle_in_hand()));
    // Fills the global block with the defaults. The seed is a whole block, which is the size the
    // settings reader needs to take a file at all.
    default_config_block();
    write_seed("config_file_fuzz", "kvl.cfg", Bytes(reinterpret_cast<const std::uint8_t*>(&config_block), sizeof config_block));
    // Two players' bid files, the master file of both, and a bid selection.
    {
        // Zeroed first, so the unused bytes behind the texts are the same in each run.
        ardensk::BID bids[2] = {};
        const char* const names[2] = {"Anna", "Bruno"};
        for (int p = 0; p < 2; ++p) {
            ardensk::set_text(bids[p].name, names[p]);
            ardensk::set_text(bids[p].email, "player@example.org");
            ardensk::set_text(bids[p].password, ardensk::hash_password(names[p]).c_str());
            // The two players bid in opposite order, 7 down to 1 against 1 up to 7. They tie at 4
            // in the middle column, and three columns go to either side.
            for (int c = 0; c < 7; ++c) bids[p].bids[c] = p == 0 ? 7 - c : c + 1;
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(bids);
        write_seed("bid_file_fuzz", "anna.bids", Bytes(bytes, sizeof bids[0]));
        // The master file is the bid records one after the other, so the same array gives one
        // record for the player file and both for this one.
        write_seed("bid_master_fuzz", "spring.bidmaster", Bytes(bytes, sizeof bids));
        // Builds 21 lines in the order players, wars, passwords, seven of each. Only the first war
        // row holds wars, in its second and sixth columns.
        std::string selection;
        for (int k = 0; k < 7; ++k) selection += std::to_string(10 + k) + ",Player " + std::to_string(k) + ",p@example.org\r\n";
        for (int k = 0; k < 7; ++k) selection += k == 0 ? "None,War,None,None,None,War,None\r\n" : "None,None,None,None,None,None,None\r\n";
        for (int k = 0; k < 7; ++k) selection += "secret" + std::to_string(k) + "\r\n";
        write_seed("bid_selection_fuzz", "spring.sel", text_bytes(selection.c_str()));
    }
    return 0;
}
