#include "games/comm_prisoner_checks.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "model/queries/phase_codes.h"

namespace ardensk {

namespace {

// The factor types the prisoners' dialog sends home.
constexpr int kReturnedTypes[] = {FACTOR_INFANTRY, FACTOR_MILITIA};

bool returned_type(int type)
{
    return std::find(std::begin(kReturnedTypes), std::end(kReturnedTypes), type) != std::end(kReturnedTypes);
}

int pool_total(const NATION& n, int type)
{
    int total = 0;
    for (std::size_t i = 0; i < std::size(n.pool_type); ++i)
        if (n.pool_type[i] == type && n.pool_qty[i] > 0) total += n.pool_qty[i];
    return total;
}

// What the sender held of `owner` here and its record in the file no longer
// holds: the factors it sent home; 0 when the file carries no such record.
int sent_home_by_sender(const CommFile& f, int owner, int type)
{
    const int sender = f.header.sender;
    for (int i = 0; i < f.header.nation_count; ++i)
        if (f.nations[i].id == sender)
            return nation_info[sender].prisoners[owner][type] - f.nations[i].prisoners[owner][type];
    return 0;
}

}  // namespace

bool prisoners_returned_only(const CommFile& f, const NATION& r, const NATION& local)
{
    const int sender = f.header.sender;
    if (current_phase_type() != PHASE_DIPLOMACY || r.id == sender || !nation_info.valid_index(sender)) return false;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        const int sent = returned_type(t) ? sent_home_by_sender(f, r.id, t) : 0;
        if (sent < 0 || pool_total(r, t) - pool_total(local, t) != sent) return false;
    }
    NATION expected = local;
    std::memcpy(expected.pool_type, r.pool_type, sizeof expected.pool_type);
    std::memcpy(expected.pool_qty, r.pool_qty, sizeof expected.pool_qty);
    std::memcpy(expected.pool_turn, r.pool_turn, sizeof expected.pool_turn);
    // Each machine's own notes: where its headline list stood, the seat
    // type it keeps over the land combat.
    expected.log_mark = r.log_mark;
    expected.saved_player_type = r.saved_player_type;
    if (is_computer_player(r.id) == 1) {
        for (int t : kReturnedTypes)
            if (r.prisoners[sender][t] == 0) expected.prisoners[sender][t] = 0;
        if (r.pp == std::min<int>(local.pp + 1, kMaxPoliticalPoints)) expected.pp = r.pp;
    }
    return std::memcmp(&expected, &r, sizeof r) == 0;
}

}  // namespace ardensk
