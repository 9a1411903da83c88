/*
 * Backs the players screen: it lists the scenarios, loads the chosen one, edits a staged copy of
 * the seats and starts a local game from them. The edits go to player_staging at the row held in
 * selected_player_row, and the live seat records are replaced only when local_start commits the
 * staged ones. Rows count from 1 and seats from 0, while a scenario item is a position in
 * scenario_items that leads to a database entry. The list must therefore be filled before a
 * scenario is loaded or a game started.
 */
#include "games/players_screen_view.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "games/bid_selection.h"
#include "games/comm_file_apply.h"
#include "games/player_record.h"
#include "games/scenario_loading.h"
#include "games/seat_checks.h"
#include "games/seat_password.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/store/database_catalogue.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/tables/game_definition_file.h"
#include "model/util/file_utils.h"
#include "model/util/version.h"

namespace ardensk {

namespace {

constexpr int kMajorPower = 1;
constexpr int kForcedMinorNation = kPortugal;
constexpr int kDeveloperHostSeat = 5;

// Row 1 is seat 0. A row outside the table gives null, and the setters then change nothing.
PLAYER* selected_seat()
{
    const int seat = selected_player_row - 1;
    return player_staging.valid_index(seat) ? &player_staging[seat] : nullptr;
}

// The name test leaves out a major power that the loaded scenario has not named, so such a seat
// neither counts as an e-mail seat nor is filled with the others.
bool named_major(int nation) { return is_major_power(nation) && nation_info[nation].name[0] != '\0'; }

bool is_email_type(int type) { return type == PLAYER_TYPE_EMAIL_HOST || type == PLAYER_TYPE_EMAIL_CLIENT; }

// The seats the start is about to make live decide, not those the
// scenario brought.
bool all_majors_computer()
{
    // One staged seat that is human, IP or e-mail is enough to make this false.
    for (int nation = 0; nation < kMajorPowerCount; ++nation)
        if (player_staging[nation].type < PLAYER_TYPE_EASY_AI || player_staging[nation].type > PLAYER_TYPE_HARD_AI)
            return false;
    return true;
}

// True when a major's staged seat is played by e-mail: such a table is
// started with the e-mail buttons, not as a local game.
bool email_seats_staged()
{
    for (int seat = 0; seat < kPlayerCount; ++seat)
        if (named_major(seat) && is_email_type(player_staging[seat].type)) return true;
    return false;
}

}  // namespace

void scan_scenarios()
{
    // With no databases listed, the definition file is left as it is.
    if (list_game_databases() <= 0) return;
    char name[kGdfNameSize] = {};
    if (find_gdf_file(name, sizeof name)) save_gdf((std::string(".\\Data\\") + name).c_str());
}

int fill_scenario_list()
{
    scenario_items.clear();
    for (int entry = 0; entry < kDatabaseFileCount; ++entry) {
        if (game_def.database_files[entry][0] == '\0') continue;
        GED_HEADER header{};
        if (!read_scenario_entry_header(entry, header)) {
            // Blanking the name takes the unreadable entry out of the table in memory, so the next
            // fill passes over it without another read.
            game_def.database_files[entry][0] = '\0';
            continue;
        }
        // The entry number is kept because blank entries leave gaps: with entries 0 and 2 in use,
        // item 1 is entry 2.
        scenario_items.push_back({entry, header.scenario_name, header.description});
    }
    return static_cast<int>(scenario_items.size());
}

std::string load_setup_scenario(int item)
{
    // Covers an empty list as well as no selection, where item is negative.
    if (item < 0 || item >= static_cast<int>(scenario_items.size())) return no_scenario_text();
    const int entry = scenario_items[static_cast<std::size_t>(item)].entry;
    if (read_scenario_database(scenario_database_path(entry).c_str()) != DB_OK) return no_scenario_text();
    return {};
}

std::string init_player_grid(int item)
{
    // The options are saved before the scenario is read and put back afterwards, whether or not
    // the read succeeded. The staged seats and the selection are reset on failure too, so the grid
    // starts afresh either way.
    backup_options();
    const std::string problem = load_setup_scenario(item);
    restore_options();
    reset_staged_players();
    selected_player_row = 1;
    clear_start_war_table();
    return problem;
}

PlayerGridRow player_grid_row(int row)
{
    PlayerGridRow cells;
    const int seat = row - 1;
    if (!player_staging.valid_index(seat)) return cells;
    const PLAYER& p = player_staging[seat];
    cells[0] = "Player " + std::to_string(row);
    cells[1] = nation_info[seat].name;
    cells[2] = p.name;
    cells[3] = player_type_name(p.type);
    // A single row prefers the IP address and falls back to the e-mail address when there is none.
    cells[4] = p.ip_address[0] != '\0' ? p.ip_address : p.email;
    cells[5] = std::to_string(p.bid);
    return cells;
}

std::vector<PlayerGridRow> player_grid_rows()
{
    std::vector<PlayerGridRow> rows;
    // The rows end at the first nation that is not a major power, so a major power numbered after
    // it would get no row. The row limit is tested first to keep the index within nation_info.
    for (int row = 1; row <= kPlayerCount && nation_info[row - 1].kind == kMajorPower; ++row) {
        PlayerGridRow cells = player_grid_row(row);
        cells[4] = player_staging[row - 1].email;  // the whole grid never shows the IP address
        rows.push_back(cells);
    }
    return rows;
}

SeatFields select_player_row(int row)
{
    SeatFields fields;
    // An invalid row returns blank fields and leaves the previous selection in place, so later
    // edits still go to that seat.
    if (!player_staging.valid_index(row - 1)) return fields;
    selected_player_row = row;
    const PLAYER& p = player_staging[row - 1];
    fields.nation = nation_info[row - 1].name;
    fields.name = p.name;
    fields.type_item = find_player_type_item(player_type_name(p.type));
    fields.email = p.email;
    fields.bid = std::to_string(p.bid);
    fields.hint = bounded_text("[Name]%s   [Type]%s   [Email]%s   [Nation]%s", p.name, player_type_name(p.type),
                               p.email[0] != '\0' ? p.email : "N/A", nation_info[row - 1].name);
    return fields;
}

void set_seat_name(const std::string& text)
{
    if (PLAYER* p = selected_seat()) set_text(p->name, text.c_str());
}

void set_seat_email(const std::string& text)
{
    if (PLAYER* p = selected_seat()) set_text(p->email, text.c_str());
}

void set_seat_type(const std::string& type_text)
{
    PLAYER* p = selected_seat();
    const int type = player_type_from_name(type_text.c_str());
    // A text that names no type gives -1 and leaves the seat's type as it was.
    if (p != nullptr && type != -1) p->type = static_cast<std::int8_t>(type);
}

void set_seat_bid(const std::string& text)
{
    PLAYER* p = selected_seat();
    if (p == nullptr) return;
    const long bid = std::strtol(text.c_str(), nullptr, 10);
    // The bid is clamped while still a long, because the field holds one signed byte: 300 cast
    // first would wrap to 44 and pass as a smaller bid. Text without a leading number reads as 0,
    // and a negative bid becomes 0.
    p->bid = static_cast<std::int8_t>(std::clamp(bid, 0L, static_cast<long>(kHighestBid)));
}

void fill_other_seats()
{
    // The chosen seat is the pattern and is never changed itself. A human there turns the others
    // into computer players and an e-mail host turns them into e-mail clients; any other type
    // changes nothing.
    const int chosen = selected_player_row - 1;
    if (!player_staging.valid_index(chosen) || !named_major(chosen)) return;
    const int chosen_type = player_staging[chosen].type;
    for (int seat = 0; seat < kPlayerCount; ++seat) {
        if (seat == chosen || !named_major(seat)) continue;
        PLAYER& p = player_staging[seat];
        if (chosen_type == PLAYER_TYPE_HUMAN) {
            // Names count from 1 like the grid rows, so seat 2 becomes "Computer 3". The level
            // then goes from human to 1, 2, 3 and back to 1, one step for each call.
            set_text(p.name, bounded_text("Computer %d", seat + 1).c_str());
            // Repeated double clicks cycle the computer's level.
            if (p.type >= PLAYER_TYPE_HUMAN && p.type <= PLAYER_TYPE_HARD_AI)
                p.type = static_cast<std::int8_t>(p.type == PLAYER_TYPE_HARD_AI ? PLAYER_TYPE_EASY_AI : p.type + 1);
        } else if (chosen_type == PLAYER_TYPE_EMAIL_HOST) {
            // Only the type changes here, so names and addresses already typed for the other seats
            // survive.
            p.type = PLAYER_TYPE_EMAIL_CLIENT;
        }
    }
}

void set_developer_test_seats()
{
    if (!is_dev_build()) return;
    for (int seat = 0; seat < kMajorPowerCount; ++seat) {
        PLAYER& p = player_staging[seat];
        const std::string digit = std::to_string(seat);
        set_text(p.name, digit.c_str());
        set_text(p.email, digit.c_str());
        // One seat must host while the others join.
        p.type = static_cast<std::int8_t>(seat == kDeveloperHostSeat ? PLAYER_TYPE_EMAIL_HOST : PLAYER_TYPE_EMAIL_CLIENT);
    }
}

bool seat_table_test_runs()
{
    const bool administration = is_host_ga_allowed() || host_admin_option_on();
    const int mode = game_state.play_mode;
    const bool remote_game = mode >= PLAY_MODE_IP_HOST && mode <= PLAY_MODE_PBEM_CLIENT;
    const int current = game_state.current_nation;
    const int type = player_info.valid_index(current) ? static_cast<int>(player_info[current].type) : static_cast<int>(PLAYER_TYPE_HUMAN);
    const bool remote_seat = type >= PLAYER_TYPE_HOST_IP && type <= PLAYER_TYPE_EMAIL_CLIENT;
    // The test is skipped only when all three conditions hold. With the administration on, local
    // play and a human or computer at the current seat, the result is false; with play mode 3 it
    // is true whatever the seat. A current nation without a seat counts as human.
    return !(administration && !remote_game && !remote_seat);
}

StartOutcome local_start(int item, const ScenarioLoader& load)
{
    StartOutcome outcome;
    // The refusals come before anything is cleared or loaded, so a refused start leaves the game
    // in memory and the staged seats untouched.
    if (all_majors_computer()) {
        outcome.message = kAllComputerText;
        outcome.beep = true;
        return outcome;
    }
    // A table that suits a game by e-mail is started with the e-mail
    // buttons; so is any table with an e-mail seat, which no local game can
    // play.
    if (seat_table_test_runs() && !is_dev_build() &&
        (check_pbem_player_setup() == kSeatCheckPassed || email_seats_staged())) {
        // This refusal goes out as status text, where the all-computer one above is a message.
        outcome.status = kUsePbemButtonsText;
        outcome.beep = true;
        return outcome;
    }
    if (item < 0 || item >= static_cast<int>(scenario_items.size())) {
        outcome.message = no_scenario_text();
        return outcome;
    }
    // A local game takes no nations a game-start file left held.
    clear_held_nations();
    clear_headlines();
    // The entry is looked up again by the scenario's name instead of being taken from the list
    // item. If that or the new game fails, the outcome has started false and carries no text.
    const int entry = find_scenario_by_name(scenario_items[static_cast<std::size_t>(item)].name.c_str());
    if (entry < 0 || init_new_game(entry, load) != 1) return outcome;
    // Set after init_new_game, so that the nation is no major power in a local game whatever kind
    // it had until then.
    nation_info[kForcedMinorNation].kind = 0;
    // The commit waits until the new game is set up, so a start that fails above never reaches it.
    commit_player_records();
    game_state.play_mode = PLAY_MODE_LOCAL;
    outcome.started = true;
    const int current = game_state.current_nation;
    // A seat that cancels creating its password has still started the game:
    // it stays in memory, and the screen stays open as the player left it.
    if (is_hotseat_passwords_on() && player_info.valid_index(current) && !seat_has_password(current) &&
        create_player_password(current) == 0) {
        outcome.started = false;
        return outcome;
    }
    if (current_phase_type() == PHASE_SETUP) replay_headlines();
    // The headlines of the bids' resolution, queued before the map was up.
    flush_pending_headlines();
    return outcome;
}

}  // namespace ardensk
