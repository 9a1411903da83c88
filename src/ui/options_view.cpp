/*
 * Turns the option table into two grids of text and carries the player's clicks back into the
 * table. Double clicks change the table entry at once and then rebuild both grids, so the grids
 * are a copy that follows the table. Game options pass game_option_change_refusal first, while
 * preferences do not. Each filling of the grids also applies the user preferences to the map
 * window. OK writes the table to the defaults file and then reads the game grid back.
 */
#include "ui/options_view.h"

#include <charconv>
#include <cstring>

#include "dialogs/option_defaults_file.h"
#include "dialogs/option_effects.h"
#include "games/autosave.h"
#include "games/player_record.h"
#include "model/queries/nation_queries.h"
#include "model/session/game_messages.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/util/version.h"
#include "ui/companion_programs.h"
#include "ui/option_actions.h"

namespace ardensk {

namespace {

constexpr char kGameGroup = 'G';
constexpr const char* kEnabled = "Enabled";
constexpr const char* kDisabled = "Disabled";
constexpr int kAlternateBalanceEntry = 20;
constexpr int kKeptHintEntry = 10;

// The length is bounded by the field, so a text that fills it without a terminator is still read
// correctly. "GName.Hint" gives "GName".
std::string key_of(const OPTION& option)
{
    const char* text = option.text;
    const char* dot = static_cast<const char*>(std::memchr(text, '.', strnlen(text, sizeof option.text)));
    return dot != nullptr ? std::string(text, dot) : std::string(text, strnlen(text, sizeof option.text));
}

bool is_switch_kind(int kind)
{
    return kind == OPTION_KIND_SWITCH || kind == OPTION_KIND_WAR_PAIR || kind == OPTION_KIND_BORDER_PAIR;
}

OptionRow row_of(int index, bool game)
{
    const OPTION& option = option_table[index];
    const std::string key = key_of(option);
    // The empty key is tested because substr(1) on an empty string throws.
    OptionRow row{key.empty() ? std::string() : key.substr(1), "", index};
    // The range test relies on the kind values from 0 to OPTION_KIND_BORDER_PAIR all being kinds
    // with a state to show. Preferences show one only for switches and numbers.
    const bool shows_state = game ? option.kind <= OPTION_KIND_BORDER_PAIR && option.kind >= 0
                                  : option.kind == OPTION_KIND_SWITCH || option.kind == OPTION_KIND_NUMBER;
    if (!shows_state) return row;
    row.state = option.kind == OPTION_KIND_NUMBER ? std::to_string(option.value) : (option.on == 1 ? kEnabled : kDisabled);
    return row;
}

// A switch turned over, a number stepped round from its max to its min.
void change_entry(OPTION& option)
{
    if (is_switch_kind(option.kind)) {
        option.on = option.on == 1 ? 0 : 1;
    } else if (option.kind == OPTION_KIND_NUMBER) {
        // With min 0 and max 5, a value of 4 becomes 5 and then 0. The >= also brings a value
        // already above max back to min.
        option.value = option.value >= option.max ? option.min : option.value + 1;
    }
}

// The pointer leads into the grid's own vector, so it must not be used after a refill; null stands
// for a row outside the grid.
const OptionRow* row_at(const std::vector<OptionRow>& rows, int row)
{
    return row >= 0 && row < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(row)] : nullptr;
}

}  // namespace

OptionGrids fill_option_grids()
{
    OptionGrids grids;
    for (int i : option_table.used_indices()) {
        const bool game = option_table[i].text[0] == kGameGroup;
        (game ? grids.game : grids.preferences).push_back(row_of(i, game));
    }
    apply_user_preferences();
    return grids;
}

void read_option_grid(const OptionGrids& grids)
{
    for (const OptionRow& row : grids.game) {
        const int index = find_option(row.name.c_str());
        if (index < 0) continue;
        OPTION& option = option_table[index];
        if (is_switch_kind(option.kind)) {
            // Any text other than "Enabled", an empty one included, switches the entry off.
            option.on = row.state == kEnabled ? 1 : 0;
        } else if (option.kind == OPTION_KIND_NUMBER) {
            int value = 0;
            const char* end = row.state.data() + row.state.size();
            // The number must reach the end of the text, so "12x" leaves the value alone. An empty
            // text would also end at once with value still 0, hence the separate test that keeps
            // it from storing 0. The entry's min and max are not applied here.
            if (std::from_chars(row.state.data(), end, value).ptr == end && !row.state.empty()) option.value = value;
        }
    }
    apply_user_preferences();
}

// The tests run from the widest permission to the narrowest: a development build or no running
// game allows everything, then the general lock refuses, then play other than by e-mail is
// allowed. Only e-mail games reach the test of the host's turn.
std::string game_option_change_refusal()
{
    if (is_dev_build() || game_state.in_progress == 0) return {};
    if (!is_option_change_allowed()) return kGameOptionsLockedText;
    const int mode = game_state.play_mode;
    if (mode != PLAY_MODE_PBEM_HOST && mode != PLAY_MODE_PBEM_CLIENT) return {};
    // In a game by e-mail the host's machine changes the options, during
    // its own turn, so that every player's file carries the same table.
    const int local = get_local_nation();
    // valid_index must come before the record is read, as the local nation may have no player
    // record.
    const bool host_turn = mode == PLAY_MODE_PBEM_HOST && local == game_state.current_nation &&
                           player_info.valid_index(local) && player_info[local].type == PLAYER_TYPE_EMAIL_HOST;
    return host_turn ? std::string() : std::string(kHostOnlyOptionsText);
}

void OptionsDialog::create()
{
    read_default_settings(kDefaultSettingsFile);
    grids = fill_option_grids();
}

void OptionsDialog::activate()
{
    // The file is read only while no game is running, so showing the dialog during a game keeps
    // the options that game is played with.
    if (game_state.in_progress == 0) read_default_settings(kDefaultSettingsFile);
    // This comes before the refill so that added or removed companion switches already show in the
    // new grids.
    update_companion_options();
    refill();
}

void OptionsDialog::refill()
{
    grids = fill_option_grids();
    email_button_shown = is_integrated_email_on();
}

void OptionsDialog::click_row(bool game, int row)
{
    const OptionRow* clicked = row_at(game ? grids.game : grids.preferences, row);
    // The row remembers a table index from the last filling, so the entry is checked to be still
    // in use.
    if (clicked == nullptr || !option_table.used(clicked->entry)) return;
    if (game && clicked->entry == kKeptHintEntry) return;
    if (game && clicked->entry == kAlternateBalanceEntry) {
        hint = kAlternateBalanceHint;
        return;
    }
    const OPTION& option = option_table[clicked->entry];
    const std::string text(option.text, strnlen(option.text, sizeof option.text));
    const std::size_t dot = text.find('.');
    // Only the first dot splits the text: "GName.One. Two" gives the hint "One. Two". Without a
    // dot the previous hint is cleared.
    hint = dot == std::string::npos ? std::string() : text.substr(dot + 1);
}

bool OptionsDialog::double_click_game_option(int row)
{
    if (const std::string refusal = game_option_change_refusal(); !refusal.empty()) {
        show_game_message(-1, refusal, true);
        return false;
    }
    const OptionRow* clicked = row_at(grids.game, row);
    // The entry is found again by name, not by the row's stored index, and an unknown name changes
    // nothing.
    const int index = clicked != nullptr ? find_option(clicked->name.c_str()) : -1;
    if (index < 0) return false;
    OPTION& option = option_table[index];
    change_entry(option);
    if (option.kind == OPTION_KIND_BORDER_PAIR) {
        apply_border_option(index);
        autosave_pbem_game();
    }
    refill();
    return true;
}

void OptionsDialog::double_click_preference(int row)
{
    const OptionRow* clicked = row_at(grids.preferences, row);
    const int index = clicked != nullptr ? find_option(clicked->name.c_str()) : -1;
    if (index < 0) return;
    OPTION& option = option_table[index];
    // change_entry would also turn over the pair kinds, so the test keeps a preference of such a
    // kind unchanged.
    if (option.kind == OPTION_KIND_SWITCH || option.kind == OPTION_KIND_NUMBER) change_entry(option);
    refill();
}

bool OptionsDialog::ok()
{
    // Double clicks have already changed the table, so the file holds them although the grid is
    // read back only afterwards.
    const bool written = write_default_settings(kDefaultSettingsFile);
    read_option_grid(grids);
    return written;
}

}  // namespace ardensk
