// The peace operations around a suit: informal peace between two nations,
// the allies' refusals of a separate peace, the end of every request, and
// the questions the map window asks when a nation sues.
#include <string>

#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/mark_lists.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/prisoner_release.h"
#include "rules/nations/alliances.h"
#include "rules/nations/cities_after_side_change.h"
#include "rules/nations/guerrillas.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/provinces.h"
#include "rules/nations/relations.h"
#include "rules/peace/peace_resolution.h"
#include "rules/peace/peace_terms.h"
#include "rules/questions/questions.h"

namespace ardensk {
namespace {

// Rows of a surrender block exist for losers 0..9 only, while nation numbers run further. A nation
// such as 12 can pass used() and still index past surrender_mode or separate_peace_allowed, so
// both tests are needed.
bool is_loser_index(int nation) { return nation >= 0 && nation < kSurrenderLosers; }

}  // namespace

void make_peace(int a, int b)
{
    // Both numbers are tested before anything is written, so a bad pair leaves neither nation half
    // at peace. City holders and access are kept per direction, hence the mirrored calls below.
    if (!nation_info.used(a) || !nation_info.used(b)) return;
    mark_nation_changed(a);
    mark_nation_changed(b);
    release_prisoners(a, b);
    set_relation(a, b, RELATION_NEUTRAL);
    restore_city_holders(a, b);
    restore_city_holders(b, a);
    (void)remove_idle_guerrillas(a);
    set_access(a, b, ACCESS_TEMPORARY_3);
    set_access(b, a, ACCESS_TEMPORARY_3);
}

void resolve_separate_peace(int loser)
{
    if (!is_loser_index(loser) || !nation_info.used(loser)) return;
    const char* loser_name = nation_info[loser].name;
    // The separate-peace settings are kept per winner 0..9; a request toward
    // another nation has no setting to read.
    for (int winner = 0; winner < kSurrenderLosers; ++winner) {
        const int request = nation_info[loser].peace_request[winner];
        // Only requests 1..3 count as a suit; 0 and other codes are passed over. The request
        // itself is left as it is here and goes later, in clear_all_peace_requests.
        if (request < 1 || request > 3 || !nation_info.used(winner)) continue;
        for (int ally : nation_info.used_indices()) {
            const NATION& a = nation_info[ally];
            // Only a nation allied with the winner and itself at war with the loser has a say.
            if (a.relation[winner] != RELATION_ALLIED || a.relation[loser] != RELATION_WAR) continue;
            // The flag comes from the ally's own block. With loser 3, winner 1 and ally 2, it is
            // entry [3][1] of nation 2.
            const int allowed = a.surrender_terms.separate_peace_allowed[loser][winner];
            // A flag of 1 only gives a headline. A flag of 0 costs the alliance, unless the
            // winner's surrender_mode toward this loser is 1. Another flag value does nothing.
            if (allowed == 1) {
                add_headline(bounded_text("Separate Peace With %s Allowed By %s", loser_name, a.name));
            } else if (allowed == 0 && nation_info[winner].surrender_terms.surrender_mode[loser] != 1) {
                mark_nation_changed(winner);
                mark_nation_changed(ally);
                (void)break_alliance(winner, ally);
                add_headline(bounded_text("Separate Peace With %s Not Allowed By %s", loser_name, a.name));
                add_headline(bounded_text("%s Forced To Break Alliance With %s", nation_info[winner].name, a.name));
                add_headline(bounded_text("%s -2 PP", nation_info[winner].name));
            }
        }
    }
}

void clear_all_peace_requests()
{
    for (int n : nation_info.used_indices()) {
        // Only a nation that really had a request is marked, so untouched records are not reported
        // as changed.
        bool changed = false;
        for (std::int32_t& request : nation_info[n].peace_request) {
            if (request == 0) continue;
            request = 0;
            changed = true;
        }
        if (changed) mark_nation_changed(n);
    }
}

int ask_accept_unconditional(int nation)
{
    // The caller must have set nation_marks beforehand: the enemies to ask about carry mark 1. The
    // suing nation indexes surrender_mode, hence the 0..9 test.
    if (!is_loser_index(nation) || !nation_info.used(nation)) return 0;
    int count = 0;
    for (int n : nation_info.used_indices()) {
        if (nation_marks[n] != 1 || !is_loser_index(n)) continue;
        const int mode = nation_info[n].surrender_terms.surrender_mode[nation];
        if (mode == 0 || mode == 1) ++count;
    }
    for (int n : nation_info.used_indices()) {
        if (nation_marks[n] != 1) continue;
        const int answer = ask_yes_no(
            nation, bounded_text("Would You Accept Unconditional Surrender If Offered By %s", nation_info[n].name),
            "Accept?");
        // YES moves the mark from 1 to 3, so find_enemy_to_offer_peace, which looks for 1, passes
        // over that enemy afterwards. NO keeps the mark and takes one off the count. With two
        // marked enemies in mode 0, one YES and one NO return 1.
        if (answer == ANSWER_YES) nation_marks[n] = 3;
        if (answer == ANSWER_NO) --count;
    }
    return count;
}

int find_enemy_to_offer_peace(int nation)
{
    if (!nation_info.used(nation)) return -1;
    // The search runs downward, so the highest-numbered enemy that fits is returned. The mark must
    // still be 1, the suing nation's record must show war, and unit_in_own_province must give a
    // negative result.
    for (int i = kNationCount - 1; i >= 0; --i)
        if (nation_marks[i] == 1 && nation_info[nation].relation[i] == RELATION_WAR && unit_in_own_province(i, nation) < 0)
            return i;
    return -1;
}

int find_enemy_without_conditions(int nation, int after)
{
    if (!nation_info.used(nation)) return -1;
    const SURRENDER_TERMS& terms = nation_info[nation].surrender_terms;
    // Passing the last result back continues behind it: after = 3 starts at 4. The caller must
    // stop at -1, because a negative value starts again at 0.
    for (int k = after < 0 ? 0 : after + 1; k < kSurrenderLosers; ++k) {
        if (!nation_info.used(k) || nation_info[k].kind != NATION_KIND_MAJOR) continue;
        if (nation_info[nation].relation[k] != RELATION_WAR) continue;
        bool chosen = false;
        // A tick counts only when it is exactly 1; one among the 30 entries is enough to pass over
        // this enemy.
        for (int n = 0; n < kSurrenderListEntries; ++n) chosen = chosen || terms.term_ticks[k][n] == 1;
        if (!chosen) return k;
    }
    return -1;
}

}  // namespace ardensk
