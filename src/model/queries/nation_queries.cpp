/*
 * Answers who controls a nation, who plays it and what its records say. political_status finds a
 * nation's first tie, controlling_power turns that into the power behind a minor, and the seat and
 * free-state questions build on the result. An answer of -1 means that there is no such nation,
 * and callers test for it before indexing. Apart from clamp_political_points, the functions only
 * read the shared records.
 */
#include "model/queries/nation_queries.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "model/context/game_context.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

// The bytes of `word` that are not zero, as their top bits (exact, with no
// carry from one byte into the next).
constexpr std::uint64_t kLowSevenBits = 0x7f7f7f7f7f7f7f7full;
constexpr std::uint64_t kTopBits = 0x8080808080808080ull;
std::uint64_t nonzero_bytes(std::uint64_t word)
{
    // Adding 0x7f to the low seven bits sets the top bit unless they are all 0, and the largest
    // sum, 0xfe, stays inside its byte. The OR with the word catches 0x80, whose low bits are 0.
    return (((word & kLowSevenBits) + kLowSevenBits) | word) & kTopBits;
}

// The first partner whose relation is a tie (neither neutral nor war), -1
// when none. Asked for nearly every unit and area the rules look at (a
// minor's controlling power), so eight relations are tested at a time.
int first_political_tie(const std::int8_t (&relations)[kNationCount])
{
    static_assert(RELATION_NEUTRAL == 0, "a neutral relation is a zero byte");
    static_assert(std::endian::native == std::endian::little, "the first byte in memory is the word's lowest");
    // Repeats the war code in all eight bytes, so that the XOR below turns exactly the war entries
    // into 0.
    constexpr std::uint64_t kWar = 0x0101010101010101ull * RELATION_WAR;
    constexpr int kWordBytes = 8;
    int p = 0;
    for (; p + kWordBytes <= kNationCount; p += kWordBytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, relations + p, sizeof word);
        const std::uint64_t ties = nonzero_bytes(word) & nonzero_bytes(word ^ kWar);
        // Byte k is flagged at bit 8k + 7, so a first tie in byte 2 gives 23 trailing zeros, and
        // 23 / 8 = 2.
        if (ties != 0) return p + std::countr_zero(ties) / kWordBytes;
    }
    // Tests the entries left over when the nation count is no multiple of eight.
    for (; p < kNationCount; ++p)
        if (relations[p] != RELATION_NEUTRAL && relations[p] != RELATION_WAR) return p;
    return -1;
}

bool is_fixed_free_state(int nation)
{
    // Looks the nation up in the fixed list; its current relations play no part.
    for (int fixed : kFixedFreeStates) {
        if (fixed == nation) return true;
    }
    return false;
}

// The seat type that marks this machine's seat in a networked play mode;
// -1 for a local game.
int local_seat_type(int play_mode)
{
    switch (play_mode) {
    case PLAY_MODE_PBEM_HOST: return PLAYER_TYPE_EMAIL_HOST;
    case PLAY_MODE_PBEM_CLIENT: return PLAYER_TYPE_HUMAN;
    case PLAY_MODE_IP_HOST: return PLAYER_TYPE_HOST_IP;
    case PLAY_MODE_IP_CLIENT: return PLAYER_TYPE_HUMAN;
    default: return -1;
    }
}

}  // namespace

int political_status(int nation, int& partner, int& code)
{
    const NATION& n = nation_info[nation];
    // The lowest-numbered partner wins when there are several ties. The nation is not checked
    // here, so callers must pass a valid number.
    const int p = first_political_tie(n.relation);
    if (p >= 0) {
        partner = p;
        code = n.relation[p];
        return code;
    }
    partner = -1;
    code = 0;
    return code;
}

int controlling_power(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    if (nation_info[nation].kind == NATION_KIND_MAJOR) return nation;

    int partner = -1;
    int code = 0;
    political_status(nation, partner, code);
    // Only the first tie is judged. A minor whose first tie is of another kind has no controlling
    // power, even if a later entry is a free-state tie.
    if (code != RELATION_FREE_STATE && code != RELATION_CONQUERED) return -1;

    // One step only: a minor held by a minor answers with that minor's own
    // partner, whatever its tie.
    if (nation_info[partner].kind == NATION_KIND_MINOR) {
        int outer = -1;
        int outer_code = 0;
        political_status(partner, outer, outer_code);
        return outer;
    }
    return partner;
}

int seat_player_type(int nation)
{
    if (!player_info.valid_index(nation)) return -1;
    // The record itself travels to the other players: the loan is answered
    // from the combat state instead.
    return seat_lent_to_computer(nation) ? static_cast<int>(PLAYER_TYPE_HARD_AI) : static_cast<int>(player_info[nation].type);
}

bool seat_lent_to_computer(int nation)
{
    // The test for 0 or more keeps a nation of -1 from matching a negative seat_on_loan.
    return nation >= 0 && game_context.combat.seat_on_loan == nation;
}

int is_computer_player(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    int seat = nation;
    // A minor has no seat of its own to ask, so its controlling power's seat answers for it;
    // without one the answer is 0.
    if (nation_info[nation].kind != NATION_KIND_MAJOR) {
        seat = controlling_power(nation);
        if (seat < 0) return 0;
    }
    if (!player_info.valid_index(seat)) return 0;
    const int type = seat_player_type(seat);
    return (type == PLAYER_TYPE_EASY_AI || type == PLAYER_TYPE_MED_AI || type == PLAYER_TYPE_HARD_AI) ? 1 : 0;
}

int is_played_by_person(int nation)
{
    // Not simply the opposite of is_computer_player: a minor without a controlling power gets 0
    // from both.
    if (!player_info.valid_index(controlling_power(nation))) return 0;
    return is_computer_player(nation) == 1 ? 0 : 1;
}

int free_state_status(int nation)
{
    const int holder = controlling_power(nation);
    if (holder < 0) return -1;
    // From here the holder's entry for the nation is read, while controlling_power went by the
    // nation's own entry for the holder.
    if (nation_info[holder].relation[nation] == RELATION_CONQUERED) return -2;

    const NATION& n = nation_info[nation];
    for (int j = 0; j < kNationCount; ++j) {
        if (n.relation[j] != RELATION_WAR) continue;
        if (nation_info[j].kind != NATION_KIND_MAJOR) continue;
        // The nation fights a major that is not at war with its holder. This is tested before the
        // free-state checks, so such a nation answers -3 instead of 1.
        if (nation_info[j].relation[holder] != RELATION_WAR) return -3;
    }
    if (nation_info[holder].relation[nation] == RELATION_FREE_STATE) return 1;
    if (is_fixed_free_state(nation)) return 1;
    return -1;
}

int clamp_political_points(int nation)
{
    NATION& n = nation_info[nation];
    if (n.pp < 0) n.pp = 0;
    if (n.pp > kMaxPoliticalPoints) n.pp = kMaxPoliticalPoints;
    return nation;
}

const char* nation_name_of(int nation)
{
    return nation_info.valid_index(nation) ? nation_info[nation].name : "";
}

const char* area_name_of(int area)
{
    return ainfo.valid_index(area) ? ainfo[area].name : "";
}

int find_nation(const char* name)
{
    if (name == nullptr) return -1;
    for (int i = 0; i < kNationCount; ++i) {
        const NATION& n = nation_info[i];
        // The length test rejects a longer name that merely begins with the same bytes as a name
        // filling the whole field.
        if (std::strncmp(n.name, name, sizeof n.name) == 0 && std::strlen(name) < sizeof n.name) return i;
    }
    return -1;
}

int count_nations_of_kind(int kind)
{
    int count = 0;
    for (int i = 0; i < kNationCount; ++i) {
        if (nation_info[i].kind == kind) ++count;
    }
    return count;
}

bool is_major_power(int nation)
{
    return nation_info.valid_index(nation) && nation_info[nation].kind == NATION_KIND_MAJOR;
}

bool is_major_in_game(int nation)
{
    // The used test comes first, so kind and status are not read from an empty record.
    return nation_info.used(nation) && nation_info[nation].kind == NATION_KIND_MAJOR &&
           nation_info[nation].status != NATION_STATUS_OUT;
}

int get_local_nation()
{
    return local_nation_of(game_state, player_info);
}

int local_nation_of(const GAME_STATE& state, const RecordArray<PLAYER, kPlayerCount>& seats)
{
    // State and seats are parameters, so records outside the shared store can be asked about too.
    // If no seat has the wanted type, the current nation is the answer, as in a local game.
    const int wanted = local_seat_type(state.play_mode);
    if (wanted >= 0) {
        for (int seat = 0; seat < kPlayerCount; ++seat) {
            if (seats[seat].type == wanted) return seat;
        }
    }
    return state.current_nation;
}

int both_computer_players(int nation_a, int nation_b)
{
    // Yes is 2 here, not 1 as in is_computer_player, so compare with 0 or 2.
    return is_computer_player(nation_a) == 1 && is_computer_player(nation_b) == 1 ? 2 : 0;
}

}  // namespace ardensk
