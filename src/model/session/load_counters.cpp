/*
 * Counts loads in a table in config_block: six key texts and a count for each entry. A LoadKey is
 * first turned into texts cut to the field width, and these are compared with the table or stored
 * in it. Counting a load or sweeping the table changes the block in memory and then writes the
 * whole settings file, while looking up and warning leave the table as it is. An entry is
 * recognised as free by its empty texts, not by its count.
 */
#include "model/session/load_counters.h"

#include <array>
#include <cstdio>

#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/session/config_file.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

// The order matters: columns_match compares the first columns of a key, so the battle key must
// stay last for COLUMN_KEY to serve as the number of columns that name a seat's phase.
enum LoadColumn : int { COLUMN_GAME, COLUMN_MONTH, COLUMN_YEAR, COLUMN_PHASE, COLUMN_PLAYER, COLUMN_KEY };

using KeyTexts = std::array<std::string, kLoadKeyColumns>;

// One character of the field is left for the terminating null.
constexpr std::size_t kKeyTextLength = sizeof config_block.load_keys[0][0] - 1;

// The six texts as the file holds them: each cut to its field.
KeyTexts texts_of(const LoadKey& key)
{
    // The texts must stand in the order of LoadColumn, since they are indexed by it.
    KeyTexts texts{std::string(key.game), std::string(key.month), std::to_string(key.year),
                   std::string(key.phase), std::string(key.player), std::string(key.key)};
    // Without the cut, a text longer than its field could never equal the stored one, and each
    // load under it would look like a first load.
    for (std::string& text : texts)
        if (text.size() > kKeyTextLength) text.resize(kKeyTextLength);
    return texts;
}

const char* entry_text(int entry, int column)
{
    // The table is indexed by column first and entry second, the reverse of the parameters here.
    return config_block.load_keys[column][entry];
}

// Texts are compared column by column, so that no two different keys can
// meet when joined ("1" "23" and "12" "3").
bool columns_match(int entry, const KeyTexts& texts, int columns)
{
    for (int c = 0; c < columns; ++c)
        if (texts[static_cast<std::size_t>(c)] != entry_text(entry, c)) return false;
    return true;
}

bool entry_free(int entry)
{
    // A recorded entry cannot look free: the year comes from std::to_string, which gives at least
    // one digit ("0" for year 0) even when the names are empty.
    for (int c = 0; c < kLoadKeyColumns; ++c)
        if (entry_text(entry, c)[0] != '\0') return false;
    return true;
}

void free_entry(int entry)
{
    for (int c = 0; c < kLoadKeyColumns; ++c) set_text(config_block.load_keys[c][entry], "");
    config_block.load_counts[entry] = 0;
}

int find_entry(const KeyTexts& texts)
{
    for (int i = 0; i < kLoadCounterEntries; ++i)
        if (!entry_free(i) && columns_match(i, texts, kLoadKeyColumns)) return i;
    return -1;
}

int find_free_entry()
{
    for (int i = 0; i < kLoadCounterEntries; ++i)
        if (entry_free(i)) return i;
    return -1;
}

// Frees the entries of every game but `game`, for a table that is full.
void free_other_games(const std::string& game)
{
    for (int i = 0; i < kLoadCounterEntries; ++i)
        if (game != entry_text(i, COLUMN_GAME)) free_entry(i);
}

template <typename Keep>
void free_entries_unless(Keep keep)
{
    // The test also sees free entries, and freeing those again changes nothing. The file is
    // written once after the sweep, and a failed write leaves the table in memory as swept.
    for (int i = 0; i < kLoadCounterEntries; ++i)
        if (!keep(i)) free_entry(i);
    (void)write_config_file();
}

}  // namespace

int count_load(const LoadKey& key)
{
    const KeyTexts texts = texts_of(key);
    // Loading a battle file starts the count of the seat's other battles of
    // this phase again; the count of its saved game (no key) stands, so
    // that a battle file cannot hide a reloaded game.
    if (!texts[COLUMN_KEY].empty()) {
        // Passing COLUMN_KEY as the number of columns compares game, month, year, phase and
        // player, and leaves the battle key out.
        for (int i = 0; i < kLoadCounterEntries; ++i)
            if (entry_text(i, COLUMN_KEY)[0] != '\0' && columns_match(i, texts, COLUMN_KEY))
                config_block.load_counts[i] = 1;
    }
    int entry = find_entry(texts);
    if (entry >= 0) {
        ++config_block.load_counts[entry];
    } else {
        entry = find_free_entry();
        if (entry < 0) {
            free_other_games(texts[COLUMN_GAME]);
            entry = find_free_entry();
        }
        // Reached when the full table holds the running game's entries alone, so that freeing
        // other games made no room.
        if (entry < 0) return 1;
        for (int c = 0; c < kLoadKeyColumns; ++c)
            set_text(config_block.load_keys[c][entry], texts[static_cast<std::size_t>(c)].c_str());
        config_block.load_counts[entry] = 1;
    }
    (void)write_config_file();
    return config_block.load_counts[entry];
}

int get_load_count(const LoadKey& key)
{
    const int entry = find_entry(texts_of(key));
    return entry >= 0 ? config_block.load_counts[entry] : 0;
}

int warn_repeated_load(const LoadKey& key)
{
    const KeyTexts texts = texts_of(key);
    for (int i = 0; i < kLoadCounterEntries; ++i) {
        // An entry counted once is passed over as well, so without a repeated load the loop runs
        // out and no headline is added.
        if (entry_free(i) || !columns_match(i, texts, kLoadKeyColumns)) continue;
        const int count = config_block.load_counts[i];
        if (count <= 1) continue;
        char line[kMessageBufferSize];
        // The arguments must follow the order of the format: player Red, 1805, March, phase Land
        // and count 3 give "ATTENTION! Red Loaded 1805 March Land :3 Times!". A line too long for
        // the buffer is cut, and a formatting error gives an empty headline.
        if (std::snprintf(line, sizeof line, kRepeatedLoadHeadline, texts[COLUMN_PLAYER].c_str(), key.year,
                          texts[COLUMN_MONTH].c_str(), texts[COLUMN_PHASE].c_str(), count) < 0)
            line[0] = '\0';
        add_headline(line);
        return count;
    }
    return 1;
}

void drop_old_load_counts()
{
    // Held as std::string so that the comparisons below go by content and not by address.
    const std::string game = game_state.game_name;
    const std::string month = month_name(game_state.month);
    free_entries_unless(
        [&](int i) { return game != entry_text(i, COLUMN_GAME) || month == entry_text(i, COLUMN_MONTH); });
}

void clear_load_counts()
{
    free_entries_unless([](int) { return false; });
}

std::string make_battle_key(int area, int battle_type, int attacker, int defender, int step, int day, int round)
{
    char key[80];
    // Area 12, type 1, attacker 0, defender 3, step 2, day 1 and round 3 give "12:1:0:3:2:1:3".
    if (std::snprintf(key, sizeof key, "%d:%d:%d:%d:%d:%d:%d", area, battle_type, attacker, defender, step, day,
                      round) < 0)
        key[0] = '\0';
    return key;
}

LoadKey running_game_load_key(int nation)
{
    LoadKey key;
    key.game = game_state.game_name;
    key.month = month_name(game_state.month);
    key.year = game_state.year;
    key.phase = phase_name_at(game_state.phase);
    // The key holds views and no copies, so it must be used before the game or player records
    // change.
    key.player = player_info.valid_index(nation) ? std::string_view(player_info[nation].name) : std::string_view();
    return key;
}

}  // namespace ardensk
