/*
 * Works out the morale a unit fights with from per-nation table cells, dominance and class values.
 * get_unit_morale picks the nation, sums morale times current factors over the land troop types
 * and divides by the factor total. Table-based terms go through get_morale, which for nations
 * other than majors tries get_minor_morale before the shared column. The special-type branches can
 * overwrite one another's results, so their order matters.
 */
#include "model/lookups/lookups_morale.h"

#include "model/lookups/lookups_support.h"
#include "model/queries/lookups_record_reads.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

using namespace lookup_support;

namespace {

constexpr const char* kMorale = "Morale";
constexpr const char* kMinorMorale = "Minor Morale";
constexpr const char* kMoraleFailure = "Invalid Return From get_morale[1]";

bool is_creatable(int nation)
{
    return nation_info[nation].kind == NATION_KIND_CREATABLE;
}

// The dominance bonus of a nation's troops: the two leading powers lose
// morale with dominance, the others gain it; Spain and Turkey also with
// only cavalry present.
float dominance_bonus(int nation, bool infantry, bool cavalry)
{
    const int level = nation_info[nation].dominance;
    // Levels other than 1 and 2 change nothing. At level 2 with infantry present, France gets -1.0
    // and Prussia +1.0.
    const float step = level == 1 ? 0.5f : (level == 2 ? 1.0f : 0.0f);
    switch (nation) {
    case MAJOR_FRANCE:
    case MAJOR_GREAT_BRITAIN:
        return infantry ? -step : 0.0f;
    case MAJOR_PRUSSIA:
    case MAJOR_RUSSIA:
    case MAJOR_AUSTRIA:
        return infantry ? step : 0.0f;
    case MAJOR_SPAIN:
    case MAJOR_TURKEY:
        return infantry || cavalry ? step : 0.0f;
    default:
        return 0.0f;
    }
}

// (morale of the troop row + bonus) x factors; a troop type the unit does
// not have asks no table.
float morale_term(int nation, int troop_row, float bonus, int factors)
{
    // Leaving early also keeps a missing cell for an absent troop type from raising a failure
    // message.
    if (factors == 0) return 0.0f;
    return (get_morale(nation, troop_row) + bonus) * static_cast<float>(factors);
}

// The nation whose morale the unit fights with.
int morale_nation(const COUNTER& u)
{
    const int borrower = u.nation;
    const int lender = u.lender;
    return lender != -1 && !is_creatable(borrower) ? lender : borrower;
}

}  // namespace

float get_unit_morale(int unit)
{
    const COUNTER& u = unit_info[unit];
    const UNIT_CLASS& unit_class = unit_classes[u.class_index];
    // Used below in place of u.nation, so the table cells, the dominance bonus and the nation kind
    // all follow the lender when its morale applies.
    const int n = morale_nation(u);
    const int g = u.factors[FACTOR_GUARD][COUNTER::factor_current];
    const int i = u.factors[FACTOR_INFANTRY][COUNTER::factor_current];
    const int m = u.factors[FACTOR_MILITIA][COUNTER::factor_current];
    const int c = u.factors[FACTOR_CAVALRY][COUNTER::factor_current];
    const int a = u.factors[FACTOR_ARTILLERY][COUNTER::factor_current];
    const float d = dominance_bonus(n, i > 0, c > 0);

    const bool cossack = unit_has_special_type(unit, SPECIAL_COSSACK) == 1;
    const bool freikorps = unit_has_special_type(unit, SPECIAL_FREIKORPS) == 1;
    const bool guerrilla = unit_has_special_type(unit, SPECIAL_GUERRILLA) == 1;
    const bool feudal = unit_has_special_type(unit, SPECIAL_FEUDAL) == 1;

    const float guard = morale_term(n, MORALE_GUARD, 0.0f, g);
    float infantry = 0.0f, militia = 0.0f, cavalry = 0.0f, artillery = 0.0f;
    // Feudal troops have their own table rows, and here the dominance bonus reaches the cavalry
    // without the Spain and Turkey test used for ordinary units.
    if (feudal) {
        infantry = morale_term(n, MORALE_FEUDAL_INFANTRY, d, i);
        cavalry = morale_term(n, MORALE_FEUDAL_CAVALRY, d, c);
    }
    // Runs after the feudal branch, so for a unit that is both, the class value replaces the
    // feudal cavalry term.
    if (cossack || freikorps) cavalry = static_cast<float>(c) * unit_class.cavalry_morale;
    if (guerrilla) militia = static_cast<float>(m) * unit_class.militia_morale;
    // A Freikorps unit is also an ordinary one: its cavalry takes the nation's morale.
    if (!cossack && !guerrilla && !feudal) {
        // Decided by the nation whose morale is used; a minor that is not creatable gets no bonus
        // on its infantry.
        const bool infantry_bonus = nation_info[n].kind == NATION_KIND_MAJOR || is_creatable(n);
        const bool cavalry_bonus = n == MAJOR_SPAIN || n == MAJOR_TURKEY || is_creatable(n);
        infantry = morale_term(n, MORALE_INFANTRY, infantry_bonus ? d : 0.0f, i);
        cavalry = morale_term(n, MORALE_CAVALRY, cavalry_bonus ? d : 0.0f, c);
        militia = morale_term(n, MORALE_MILITIA, 0.0f, m);
        artillery = morale_term(n, MORALE_ARTILLERY, 0.0f, a);
    }

    // The average is weighted by factors: 4 infantry at 3.0 and 2 cavalry at 4.5 give (12 + 9) / 6
    // = 3.5. A unit without land factors returns before the division by zero.
    const int factors = g + i + m + c + a;
    if (factors <= 0) return 0.0f;
    return (guard + infantry + militia + cavalry + artillery) / static_cast<float>(factors);
}

float get_morale(int nation, int troop_row)
{
    const bool major = nation_info[nation].kind == NATION_KIND_MAJOR;
    if (!major) {
        // Without the minor table the answer is 1.0 at once; "Morale" is not tried.
        if (find_table(kMinorMorale) < 0) return 1.0f;
        const float minor = get_minor_morale(nation, troop_row);
        // A 0.0 stands for a failed lookup as well as a cell holding 0, and both move on to the
        // shared column.
        if (minor != 0.0f) return minor;
    }
    if (find_table(kMorale) < 0) return 1.0f;
    if (!read_cell_by_indexes(kMorale, troop_row, major ? nation : kMoraleOtherNationsColumn)) {
        report_lookup_failure(kMoraleFailure);
        return 0.0f;
    }
    return table_results.reals[0];
}

float get_minor_morale(int nation, int troop_row)
{
    // A miss stays silent here because get_morale still has the shared column to fall back on.
    if (get_table_results(kMinorMorale, "", nation_key(nation), troop_row, 0, 0, 0, TABLE_BY_ROW_AND_COLUMN_KEY) !=
        TABLE_FOUND)
        return 0.0f;
    float morale = table_results.reals[0];
    const NATION& n = nation_info[nation];
    const float bonus = n.patron_morale_bonus;
    // The bonus can lift a cell of 0 above 0: with a bonus of 0.5 the result is 0.5, and
    // get_morale then does not fall back to "Morale".
    if (bonus > 0.0f && is_creatable(nation) && controlling_power(nation) == n.patron_major)
        morale += bonus;
    return morale;
}

int set_morale_cell(int nation, int troop_row, const char* text)
{
    if (find_table(kMorale) < 0) return TABLE_UNKNOWN;
    // The nation index serves as the column itself, so 0..6 reach the major powers' cells.
    const int result = set_table_cell(kMorale, "", "", troop_row, nation, text);
    return result == TABLE_FOUND ? 1 : result;
}

}  // namespace ardensk
