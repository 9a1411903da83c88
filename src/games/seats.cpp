/*
 * Moves whole seat records between the live table and a staged one, so staged edits leave the live
 * seats alone until a commit overwrites all ten. Resetting and trimming change only staged seats
 * and need a later commit to reach play. Type numbers and list items are separate numberings,
 * linked by their text.
 */
#include "games/seats.h"

#include <cstdio>
#include <cstring>

#include "model/store/store.h"

namespace ardensk {

namespace {

// The seat-type name table; the last two entries are empty.
constexpr char kTypeNames[kPlayerTypeNameCount][kPlayerTypeNameBytes] = {
    "Human", "Easy AI", "Med AI", "Hard AI", "Host IP", "Client IP", "Email Host", "Email Client", "", "",
};

// The players screen offers every type a seat can be given there: the IP
// types are set only by the IP start buttons.
constexpr const char* kTypeItems[kPlayerTypeNameCount] = {
    "Human", "Easy AI", "Med AI", "Hard AI", "Email Host", "Email Client", "", "", "", "",
};

template <std::size_t N>
void trim_trailing_blanks(char (&text)[N])
{
    // The scan stops at N, so a text filling its array without a terminator is not overrun; one of
    // blanks alone becomes empty.
    std::size_t length = strnlen(text, N);
    while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
}

}  // namespace

const char* player_type_name(int type)
{
    if (type < 0 || type >= kPlayerTypeNameCount) return "";
    return kTypeNames[type];
}

int player_type_from_name(const char* text)
{
    // Without this test an empty text would match the first empty slot and give type 8.
    if (text == nullptr || text[0] == '\0') return -1;
    for (int type = 0; type < kPlayerTypeNameCount; ++type) {
        if (std::strcmp(kTypeNames[type], text) == 0) return type;
    }
    return -1;
}

int find_player_type_item(const char* text)
{
    if (text == nullptr || text[0] == '\0') return -1;
    // The result is a list position, not a type: "Email Host" is item 4 here but type 6.
    for (int item = 0; item < kPlayerTypeNameCount; ++item) {
        if (std::strcmp(kTypeItems[item], text) == 0) return item;
    }
    return -1;
}

const char* player_type_item(int item)
{
    if (item < 0 || item >= kPlayerTypeNameCount) return "";
    return kTypeItems[item];
}

void stage_player_records()
{
    for (int seat = 0; seat < kPlayerCount; ++seat) player_staging[seat] = player_info[seat];
}

void commit_player_records()
{
    for (int seat = 0; seat < kPlayerCount; ++seat) player_info[seat] = player_staging[seat];
}

void reset_staged_players()
{
    // Set live here as well, since commit_player_records copies seats but no game state.
    game_state.play_mode = PLAY_MODE_LOCAL;
    game_state_staging.play_mode = PLAY_MODE_LOCAL;
    for (int seat = 0; seat < kPlayerCount; ++seat) {
        PLAYER& staged = player_staging[seat];
        std::snprintf(staged.name, sizeof staged.name, "Player %d", seat + 1);
        staged.type = PLAYER_TYPE_HUMAN;
        staged.status = PLAYER_STATUS_OK;
        std::memset(staged.email, 0, sizeof staged.email);
        staged.bid = 0;
    }
}

void trim_staged_player_names()
{
    for (int seat = 0; seat < kPlayerCount; ++seat) {
        trim_trailing_blanks(player_staging[seat].name);
        trim_trailing_blanks(player_staging[seat].email);
    }
}

}  // namespace ardensk
