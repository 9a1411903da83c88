/*
 * Lets the host edit seats, give a nation points, money or manpower, and write every player a
 * saved game. Seat edits go to the staged records and reach the live seats only through a commit,
 * with the selected row naming the seat. Gifts change the live nation at once. The backup loop
 * changes the live seat types and the play mode for each file, so it stages the seats first and
 * commits them back at the end.
 */
#include "games/pbem_admin.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "ai/knowledge/nation_record.h"
#include "games/autosave.h"
#include "games/comm_admin.h"
#include "games/comm_admin_edits.h"
#include "games/comm_admin_key.h"
#include "games/player_record.h"
#include "games/saved_games.h"
#include "games/seats.h"
#include "games/seat_checks.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/option_queries.h"
#include "model/session/seat_signing_keys.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/util/version.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

constexpr int kGridSeats = 10;

bool option_allows_administration()
{
    return is_host_ga_allowed() || host_admin_option_on();
}

int live_seat_type(int nation)
{
    // An index outside the seat table reads as Human, so callers can pass the current nation
    // without a bounds test of their own.
    return player_info.valid_index(nation) ? static_cast<int>(player_info[nation].type)
                                           : static_cast<int>(PLAYER_TYPE_HUMAN);
}

bool remote_game()
{
    const int mode = game_state.play_mode;
    const int type = live_seat_type(game_state.current_nation);
    // Either sign is enough: a local play mode with an e-mail seat to move still counts as remote.
    // Both range tests rely on the enumerators standing in sequence.
    return (mode >= PLAY_MODE_IP_HOST && mode <= PLAY_MODE_PBEM_CLIENT) ||
           (type >= PLAYER_TYPE_HOST_IP && type <= PLAYER_TYPE_EMAIL_CLIENT);
}

bool email_type(int type)
{
    return type == PLAYER_TYPE_EMAIL_HOST || type == PLAYER_TYPE_EMAIL_CLIENT;
}

// In a local Human game the administration knows no e-mail seats.
void drop_email_seat(int seat)
{
    if (admin_local_human_game() && player_staging.valid_index(seat) && email_type(player_staging[seat].type))
        player_staging[seat].type = PLAYER_TYPE_HUMAN;
}

int grid_rows()
{
    // Counting stops at the first nation that is unused or no major power, so the majors must
    // stand together from 0. With majors at 0 to 6 and a minor at 7 there are 7 rows.
    int rows = 0;
    while (rows < kGridSeats && nation_info.used(rows) && nation_info[rows].kind == NATION_KIND_MAJOR) ++rows;
    return rows;
}

int selected_seat()
{
    // Row 1 is seat 0. A row of 0 gives -1, which the seat setters screen out with valid_index.
    return admin_selected_row - 1;
}

bool saved_to(const std::optional<std::string>& path)
{
    // A missing path counts as a failed save, and save_game is then not called.
    return path && save_game(path->c_str()) > 0;
}

// One file of the backup loop: seat p's game as its player loads it.
bool write_backup_for(int seat, bool with_computer_seats)
{
    PLAYER& p = player_info[seat];
    const bool computer = is_computer_player(seat) == 1;
    // A skipped computer seat reports success, so the loop does not count it as a failed file.
    if (computer && !with_computer_seats) return true;
    if (p.type != PLAYER_TYPE_EMAIL_HOST && !computer) {
        p.type = PLAYER_TYPE_HUMAN;
        game_state.play_mode = PLAY_MODE_PBEM_CLIENT;
    }
    if (p.type == PLAYER_TYPE_EMAIL_HOST) game_state.play_mode = PLAY_MODE_PBEM_HOST;
    const bool saved =
        saved_to(backup_save_path(game_state.game_name, month_name(game_state.month), nation_name_of(seat)));
    // The seat just written stops being Human here, so the files of later seats do not show it as
    // Human too.
    if (p.type == PLAYER_TYPE_HUMAN) p.type = PLAYER_TYPE_EMAIL_CLIENT;
    return saved;
}

std::int32_t bounded_stock(std::int64_t stock)
{
    // The sum arrives in 64 bits, so it cannot overflow before the cut. A stock of 999,950,000
    // plus 100,000 comes back as 1,000,000,000.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(stock, -kAdminHighestStock, kAdminHighestStock));
}

}  // namespace

bool admin_functions_allowed()
{
    if (remote_game()) {
        const bool host = game_state.play_mode == PLAY_MODE_PBEM_HOST ||
                          live_seat_type(game_state.current_nation) == PLAYER_TYPE_EMAIL_HOST;
        // A DEV build lifts the option and the host role, but not the need for the key.
        return has_admin_signing_key() && (is_dev_build() || (option_allows_administration() && host));
    }
    return is_dev_build() || option_allows_administration();
}

bool admin_log_applies()
{
    // Not the opposite of admin_local_human_game: a local game whose current seat is a computer's
    // meets neither.
    return game_state.play_mode != PLAY_MODE_LOCAL && live_seat_type(game_state.current_nation) != PLAYER_TYPE_HUMAN;
}

void admin_log(const std::string& line)
{
    if (admin_log_applies()) add_headline(line);
}

bool admin_local_human_game()
{
    return game_state.play_mode == PLAY_MODE_LOCAL && live_seat_type(game_state.current_nation) == PLAYER_TYPE_HUMAN;
}

std::vector<AdminGridRow> admin_fill_player_grid()
{
    std::vector<AdminGridRow> rows;
    for (int row = 1; row <= grid_rows(); ++row) rows.push_back(admin_fill_player_row(row));
    return rows;
}

AdminGridRow admin_fill_player_row(int row)
{
    const int seat = row - 1;
    if (!player_staging.valid_index(seat)) return {};
    // Runs before the record is read, so the row shows the type the seat ends up with. Filling the
    // grid can therefore change staged seats.
    drop_email_seat(seat);
    const PLAYER& p = player_staging[seat];
    return {"Player " + std::to_string(row),
            nation_name_of(seat),
            std::string(text_view(p.name)),
            player_type_name(p.type),
            admin_local_human_game() ? std::string(" ") : std::string(text_view(p.email)),
            p.status == PLAYER_STATUS_OUT ? "Out" : "OK"};
}

AdminSeatFields admin_show_player_type(int row)
{
    const int seat = row - 1;
    if (!player_staging.valid_index(seat)) return {};
    drop_email_seat(seat);
    const PLAYER& p = player_staging[seat];
    AdminSeatFields fields{nation_name_of(seat), std::string(text_view(p.name)),
                           admin_local_human_game() ? std::string(" ") : std::string(text_view(p.email)), -1};
    // A type missing from kAdminTypeOfItem, such as 4, leaves type_item at -1.
    const auto item = std::find(kAdminTypeOfItem.begin(), kAdminTypeOfItem.end(), p.type);
    if (item != kAdminTypeOfItem.end()) fields.type_item = static_cast<int>(item - kAdminTypeOfItem.begin());
    return fields;
}

void admin_set_seat_name(const std::string& text)
{
    if (player_staging.valid_index(selected_seat())) set_text(player_staging[selected_seat()].name, text.c_str());
}

void admin_set_seat_email(const std::string& text)
{
    if (player_staging.valid_index(selected_seat())) set_text(player_staging[selected_seat()].email, text.c_str());
}

void admin_set_seat_type_item(int item)
{
    if (!player_staging.valid_index(selected_seat()) || item < 0 || item >= static_cast<int>(kAdminTypeOfItem.size()))
        return;
    int type = kAdminTypeOfItem[static_cast<std::size_t>(item)];
    // In a local Human game item 3, type 6, is stored as Human.
    if (admin_local_human_game() && email_type(type)) type = PLAYER_TYPE_HUMAN;
    player_staging[selected_seat()].type = static_cast<std::uint8_t>(type);
}

int admin_commit_seats()
{
    // A local game the option lets the host administer is not checked.
    if (!option_allows_administration() || remote_game()) {
        // A refusal leaves before the commit, so the live seats stay as they were and the staged
        // edits remain to be corrected.
        const int refused = check_pbem_player_setup();
        if (refused != kSeatCheckPassed) return refused;
    }
    commit_player_records();
    // The edits made in the menu go out now, under the host's seal, as the
    // turn tools' files do: a seat's file read meanwhile cannot undo them.
    (void)send_admin_edits();
    return -1;
}

int admin_backup_loop(bool with_computer_seats)
{
    const int play_mode = game_state.play_mode;
    // The staged copy keeps the seats' real types while write_backup_for overwrites the live ones.
    // It also replaces staged edits not yet committed, so a caller that wants those kept must
    // commit them first.
    stage_player_records();
    // A backup goes to a player: the secret half of the game's key stays
    // with the host.
    const AdminSeedWithheld withheld;
    // Nor does the lock of any seat the host plays.
    const SeatLocksWithheld locks_withheld;
    int failed = 0;
    for (int row = 1; row <= grid_rows(); ++row) {
        // One failed file does not end the loop; the other players still get theirs.
        if (write_backup_for(row - 1, with_computer_seats)) continue;
        show_game_message(-1, kBackupSaveFailed, false);
        ++failed;
    }
    commit_player_records();
    // The files are the players' games; the running one keeps its own mode.
    game_state.play_mode = static_cast<std::int8_t>(play_mode);
    return failed;
}

int admin_create_backups()
{
    const int local = get_local_nation();
    const int type = current_phase_type();
    if (type == PHASE_NAVAL_COMBAT || type == PHASE_LAND_COMBAT) {
        show_game_message(local, kAdminBackupInCombatText, true);
        return 0;
    }
    if (!admin_confirms("Backup Game! This Option Creates Saved Games For All Players.", "Proceed?")) return 0;
    // Raised once, after the question and before the first file: a cancelled backup leaves the
    // counter alone, and the files of one round share a number.
    admin_raise_sequence();
    admin_backup_loop(false);
    return 1;
}

int admin_replace_player()
{
    const int nation = selected_seat();
    if (!admin_confirms("Replace Player! This Option Allows You To Boot A Player In Favor Of A New Player. NOTE! "
                        "New Player's Saved Game Should Be Sent To New Player!",
                        bounded_text("Save New Player Settings For %s And Create Saved Game?", nation_name_of(nation))))
        return 0;
    // Must come before the backup loop, which stages the live seats again and would lose the new
    // player's settings.
    commit_player_records();
    admin_raise_sequence();
    // Dropped before the files are written, so that they do not carry the old strategy.
    if (ai_nation.valid_index(nation)) ai_nation[nation].grand_strategy = -1;
    admin_backup_loop(true);
    return 1;
}

int admin_add_amount(AdminAmount what, const std::string& typed)
{
    if (get_local_nation() != game_state.current_nation) {
        show_game_message(-1, kAdminOutOfTurnText, true);
        return 0;
    }
    const int nation = selected_seat();
    if (!nation_info.valid_index(nation)) return 0;
    // strtoll reads "12abc" as 12 and a text with no number as 0, and stops at the limits of long
    // long when the number is too large. The clamp then makes the value fit an int.
    const long long parsed = std::strtoll(typed.c_str(), nullptr, 10);
    const int amount = static_cast<int>(std::clamp<long long>(parsed, -kAdminLargestAmount, kAdminLargestAmount));
    NATION& n = nation_info[nation];
    switch (what) {
    case AdminAmount::political_points:
        // Points of 35 plus 10 make 45 and are stored as 39, which the narrow field can hold.
        n.pp = static_cast<std::int8_t>(std::clamp(n.pp + amount, 0, kMaxPoliticalPoints));
        admin_log(bounded_text("ADMIN Added %d PP To %s", amount, n.name));
        break;
    case AdminAmount::money:
        n.money = bounded_stock(static_cast<std::int64_t>(n.money) + amount);
        admin_log(bounded_text("ADMIN Gave $%d To %s", amount, n.name));
        break;
    case AdminAmount::manpower:
        n.manpower = bounded_stock(static_cast<std::int64_t>(n.manpower) + amount);
        admin_log(bounded_text("ADMIN Gave %d Manpower To %s", amount, n.name));
        break;
    }
    // Shared by the three gifts, so a new kind of amount needs only its own case above.
    mark_nation_changed(nation);
    note_admin_edit();
    return 1;
}

void admin_raise_sequence()
{
    // The counter is kept as text. A blank one reads as 0 and becomes "1"; leading zeros are not
    // kept, so "007" becomes "8".
    const long sequence = std::strtol(save_header.sequence, nullptr, 10);
    set_text(save_header.sequence, std::to_string(sequence + 1).c_str());
}

bool admin_confirms(const std::string& question, const std::string& prompt)
{
    return ask_yes_no(get_local_nation(), question, prompt) == ANSWER_YES;
}

}  // namespace ardensk
