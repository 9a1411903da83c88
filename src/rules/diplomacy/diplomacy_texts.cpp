#include "rules/diplomacy/diplomacy_texts.h"

#include <cstdarg>
#include <cstdio>

#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_queries.h"
#include "rules/nations/relation_reads.h"
#include "rules/nations/relations.h"
#include "ui/program_texts.h"

namespace ardensk {

const char* name_of_nation(int nation)
{
    return nation_info.valid_index(nation) ? nation_info[nation].name : "";
}

const char* label(int line)
{
    return label_text(line).c_str();
}

void diplomacy_headline(const char* format, ...)
{
    char text[255];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    add_headline(text);
}

void change_points(int nation, int delta)
{
    NATION* record = nation_info.find(nation);
    if (record != nullptr) record->pp = static_cast<std::int8_t>(record->pp + delta);
}

void lose_points_announced(int nation, int points, bool clamp)
{
    change_points(nation, -points);
    if (clamp) clamp_political_points(nation);
    diplomacy_headline("%s %s %d %s", name_of_nation(nation), label(LABEL_LOSES), points, label(LABEL_PP));
}

void lose_alliance_points_announced(int nation, int points, bool clamp)
{
    change_points(nation, -points);
    if (clamp) clamp_political_points(nation);
    diplomacy_headline("%s %s %s %d %s", label(LABEL_ALLIANCE_BROKEN), name_of_nation(nation), label(LABEL_LOSES),
                       points, label(LABEL_PP));
}

void announce_declaration(int declarer, int target)
{
    diplomacy_headline("%s %s %s", name_of_nation(declarer), label(LABEL_DECLARES_WAR), name_of_nation(target));
}

void break_royal_marriage_announced(int nation, int partner)
{
    if (!nation_info.valid_index(nation) || !nation_info.valid_index(partner)) return;
    diplomacy_headline("%s Loses -1 PP Due To Royal Marriage With %s", name_of_nation(nation), name_of_nation(partner));
    diplomacy_headline("Royal Marriage Between %s And %s Is Broken", name_of_nation(nation), name_of_nation(partner));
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
    return is_pending_dow(relation_of(nation, target));
}

bool is_minor_or_creatable(int nation)
{
    const int kind = nation_info.used(nation) ? nation_kind_of(nation) : -1;
    return kind == NATION_KIND_MINOR || kind == NATION_KIND_CREATABLE;
}

}  // namespace ardensk
