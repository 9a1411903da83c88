/*
 * Changes political points and pair relations for the diplomacy steps and writes the headlines
 * that go with them. Every point change runs through change_points, which applies no limit, so a
 * caller either asks for the clamp or does it afterwards. The relation tests only read codes.
 */
#include "rules/diplomacy/diplomacy_texts.h"

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/relations.h"

namespace ardensk {

void change_points(int nation, int delta)
{
    NATION* record = nation_info.find(nation);
    // The sum is stored back in a signed byte without a limit: 3 points and a delta of -5 leave -2
    // until something clamps it.
    if (record != nullptr) record->pp = static_cast<std::int8_t>(record->pp + delta);
}

void lose_points_announced(int nation, int points, bool clamp)
{
    change_points(nation, -points);
    if (clamp) clamp_political_points(nation);
    // The headline tells the points asked for, even if the clamp has altered the result.
    add_headline(bounded_text("%s %s %d %s", nation_name_of(nation), label_line(LABEL_LOSES), points, label_line(LABEL_PP)));
}

void lose_alliance_points_announced(int nation, int points, bool clamp)
{
    change_points(nation, -points);
    if (clamp) clamp_political_points(nation);
    add_headline(bounded_text("%s %s %s %d %s", label_line(LABEL_ALLIANCE_BROKEN), nation_name_of(nation), label_line(LABEL_LOSES),
                       points, label_line(LABEL_PP)));
}

void announce_declaration(int declarer, int target)
{
    add_headline(bounded_text("%s %s %s", nation_name_of(declarer), label_line(LABEL_DECLARES_WAR_ON), nation_name_of(target)));
}

void break_royal_marriage_announced(int nation, int partner)
{
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(partner)) return;
    // The caller has to know that the marriage exists, since only the nation numbers are tested
    // before the point is taken.
    add_headline(bounded_text("%s Loses -1 PP Due To Royal Marriage With %s", nation_name_of(nation), nation_name_of(partner)));
    add_headline(bounded_text("Royal Marriage Between %s And %s Is Broken", nation_name_of(nation), nation_name_of(partner)));
    nation_info[nation].royal_marriage[partner] = 0;
    nation_info[partner].royal_marriage[nation] = 0;
    change_points(nation, -1);
}

void set_war_pair(int a, int b)
{
    if (a != b) set_pair_relation(a, b, RELATION_WAR);
}

bool is_influence_or_alliance(int relation)
{
    return relation == RELATION_INFLUENCED || relation == RELATION_ALLIED;
}

bool is_pending_dow(int relation)
{
    return relation == RELATION_DOW_PENDING || relation == RELATION_DOW_PENDING_ALLY;
}

bool declares_on(int nation, int target)
{
    // One direction only: a declaration by the target on the nation does not count.
    return is_pending_dow(relation_of(nation, target));
}

bool is_minor_or_creatable(int nation)
{
    // An unused number gets -1, so no kind is read from an empty record.
    const int kind = nation_info.used(nation) ? nation_kind_of(nation) : -1;
    return kind == NATION_KIND_MINOR || kind == NATION_KIND_CREATABLE;
}

}  // namespace ardensk
