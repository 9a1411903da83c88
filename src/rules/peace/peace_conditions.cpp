/*
 * Carries out one surrender condition between two nations: a table row becomes a two-character
 * key, the key is checked, and the matching effect runs. apply_surrender_condition is the way in
 * and packs both numbers and names into a Peace that the helpers share. refused_early runs before
 * the effects and ends the condition with a headline when the loser is exempt or has nothing to
 * give. The effects change nation records directly or hand the work to removal, cession and exile
 * functions, and they report through headlines.
 */
#include "rules/peace/peace_conditions.h"

#include <string>

#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/economy/economic_phase.h"
#include "rules/economy/trade.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_forces.h"
#include "rules/nations/port_losses.h"
#include "rules/peace/peace_removals.h"
#include "rules/peace/peace_terms.h"

namespace ardensk {
namespace {


// Made for a single call. The names are borrowed from the nation records, so a Peace must not be
// kept longer than those stay in place.
struct Peace {
    int winner;
    int loser;
    const char* w;  ///< the winner's name
    const char* l;  ///< the loser's name
};

// The second name of a refusal: the first entry of the condition's own
// list, an empty text when that entry is empty.
std::string first_listed(const std::int32_t (&list)[10][30], int loser)
{
    const int unit = list[loser][0];
    // The used() test keeps an entry that names no unit away from the name lookup.
    return unit_info.used(unit) ? std::string(get_unit_display_name(unit)) : std::string();
}

// The result is true in every case, so that refused_early can post the headline and report the
// refusal in one statement. The format needs exactly two %s: the winner's name, then the listed
// text.
bool refuse(const Peace& p, const char* format, const std::string& listed)
{
    add_headline(bounded_text(format, p.w, listed.c_str()));
    return true;
}

// A condition the loser has nothing for ends with one headline.
bool refused_early(const Peace& p, const std::string& key)
{
    // The tests run in order and the first match returns, so a condition gives at most one refusal
    // headline. A key with no test here falls through to false.
    const SURRENDER_TERMS& terms = nation_info[p.winner].surrender_terms;
    if ((key == "B1" || key == "C1") && count_corps_on_land(p.loser) <= 0)
        return refuse(p, "%s Selected %s But There Are No Corps To Remove!", first_listed(terms.corps_to_remove, p.loser));
    if ((key == "B4" || key == "C3") && count_fleets_in_ports_and_seas(p.loser) <= 0)
        return refuse(p, "%s Selected %s But There Are No Fleets To Remove!",
                      first_listed(terms.fleets_to_remove, p.loser));
    if (key == "C8" && count_leaders_on_map(p.loser) <= 0)
        return refuse(p, "%s Selected %s But There Are No Leaders To Remove!",
                      first_listed(terms.leaders_to_remove, p.loser));
    if (key == "B6" && p.loser == MAJOR_GREAT_BRITAIN)
        return refuse(p, "%s Selected %s But Great Britain Is Exempt!", first_listed(terms.corps_to_remove, p.loser));
    if (key == "B6" && p.loser == MAJOR_FRANCE)
        return refuse(p, "%s Selected %s But France Is Exempt!", first_listed(terms.corps_to_remove, p.loser));
    // The listed text is fixed here because this condition has no list of units to take a name
    // from.
    if (key == "C9" && p.loser != MAJOR_GREAT_BRITAIN)
        return refuse(p, "%s Selected %s But Only Great Britain Is Eligible!", "C9 Half Trade");
    return false;
}

int corps_to_remove(const std::string& key, int loser)
{
    if (key == "B1") return 1;
    const int corps = count_corps_on_land(loser);
    // For C1 two corps on land give 1, three give 2 and four or more give 3, so from two upwards
    // the number demanded leaves the loser at least one.
    return corps == 2 ? 1 : corps == 3 ? 2 : 3;
}

void remove_corps(const Peace& p, const std::string& key)
{
    // The number is settled before anything is removed, since it depends on the corps still on
    // land. The headline gives the number demanded, not a count of units taken.
    const int number = corps_to_remove(key, p.loser);
    add_headline(bounded_text("%s Forcing %s To Remove %d Corps", p.w, p.l, number));
    remove_listed_units(p.winner, p.loser, UNIT_KIND_CORPS, number);
}

void remove_fleets(const Peace& p, int number)
{
    add_headline(bounded_text("%s Forcing %s To Remove %d Fleet(s)", p.w, p.l, number));
    remove_listed_units(p.winner, p.loser, UNIT_KIND_FLEET, number);
}

void enforce_peace(const Peace& p, int months)
{
    // The months are kept in the loser's record under the winner's number, and they replace the
    // earlier value instead of adding to it.
    nation_info[p.loser].enforced_peace[p.winner] = months;
    mark_nation_changed(p.loser);
    add_headline(bounded_text("%s Enforced Peace With %s For %d Months", p.l, p.w, months));
}

// The loser's instalments to the winner, set anew: what it pays each time
// and how many times.
void owe(const Peace& p, int instalment, int months)
{
    NATION& loser = nation_info[p.loser];
    loser.debt_instalment[p.winner] = instalment;
    // The winner may be any index below kSurrenderLosers, so the months are written only when it
    // is also below kMajorPowerCount.
    if (p.winner < kMajorPowerCount) loser.debt_months[p.winner] = months;
    mark_nation_changed(p.loser);
}

// The instalment is worked out from the income at this moment. With an income of 100 and two or
// more major enemies, the full rate gives two instalments of 66 and the lower rate two of 33;
// otherwise it is one of 100 or one of 50.
void pay_reparations(const Peace& p, bool full)
{
    const int income = sum_province_income(p.loser, false);
    const bool several_enemies = count_major_enemies(p.loser) >= 2;
    if (several_enemies) {
        // Multiplying before dividing loses less to rounding: an income of 101 gives 202 / 3 = 67,
        // where 2 * (101 / 3) would give 66.
        owe(p, full ? 2 * income / 3 : income / 3, 2);
        add_headline(bounded_text(full ? "%s Pays 2/3 Of Next Two Quarter's Income To %s"
                                       : "%s Pays 1/3 Of Next Two Quarter's Income To %s",
                                  p.l, p.w));
    } else {
        owe(p, full ? income : income / 2, 1);
        add_headline(bounded_text(full ? "%s Pays ALL Of Next Quarter's Income To %s"
                                       : "%s Pays 1/2 Of Next Quarter's Income To %s",
                                  p.l, p.w));
    }
}

void royal_marriage(const Peace& p)
{
    NATION& winner = nation_info[p.winner];
    // The sum is formed as an int and cast back to the 8-bit field; clamp_political_points then
    // has to bring it into range.
    winner.pp = static_cast<std::int8_t>(winner.pp + 2);
    clamp_political_points(p.winner);
    winner.royal_marriage[p.loser] = 1;
    nation_info[p.loser].royal_marriage[p.winner] = 1;
    mark_nation_changed(p.winner);
    mark_nation_changed(p.loser);
    add_headline(bounded_text("Royal Marriage Between %s And %s", p.l, p.w));
    add_headline(bounded_text("Royal Marriage %s +2 PP", p.w));
}

void forbid_trade(const Peace& p)
{
    // Great Britain and France do not get this far, as refused_early exempts both. Only the
    // loser's entry changes, so only the loser is marked.
    nation_info[p.loser].trade[p.winner] = 6;
    mark_nation_changed(p.loser);
    reset_trade_flags(p.loser);
    add_headline(bounded_text("%s Not Allowed To Trade!", p.l));
}

void cede_provinces(const Peace& p, int number)
{
    // Any number other than 1 gets the text for three provinces, so a new amount needs a format of
    // its own.
    add_headline(bounded_text(number == 1 ? "%s Forcing %s To Cede 1 Province" : "%s Forcing %s To Cede 3 Provinces",
                              p.w, p.l));
    cede_listed_provinces(p.winner, p.loser, number);
}

void remove_garrisons(const Peace& p)
{
    add_headline(bounded_text("%s Forcing %s To Remove Home Garrison Factors", p.w, p.l));
    remove_nation_garrisons(p.loser);
}

void enforce_access(const Peace& p)
{
    // The relation is written on the winner's side, which is why the winner is the nation marked.
    nation_info[p.winner].relation[p.loser] = RELATION_ENFORCED_ACCESS;
    mark_nation_changed(p.winner);
    set_access(p.winner, p.loser, ACCESS_FORCED);
    add_headline(bounded_text("%s Has Enforced Access To %s", p.w, p.l));
}

void exile_leader(const Peace& p)
{
    add_headline(bounded_text("%s Forcing %s To Remove %d Leader", p.w, p.l, 1));
    exile_listed_leader(p.winner, p.loser);
}

// Half of Britain's trade for four instalments, added to what it owes the
// winner already.
void share_british_trade(const Peace& p)
{
    int partner_trade = 0;
    int partner_second_trade = 0;
    int own_trade = 0;
    // The three variables passed in are not used afterwards; only the returned value counts. Each
    // source is halved by itself: 101 and 51 give 50 + 25 = 75, not 152 / 2 = 76.
    int amount = domestic_trade_value(p.loser, -1, 0, partner_trade, partner_second_trade, own_trade) / 2;
    if (nation_info[p.loser].us_trade == 1) amount += colonial_trade_income(p.loser) / 2;
    NATION& loser = nation_info[p.loser];
    // Adds where owe() would replace: an instalment of 40 already due becomes 115 with 75 more,
    // while the headline names only the 75.
    loser.debt_instalment[p.winner] += amount;
    if (p.winner < kMajorPowerCount) loser.debt_months[p.winner] = 4;
    mark_nation_changed(p.loser);
    add_headline(bounded_text("%s Will Owe 1/2 Of Its Trade Revenue To %s (%d$) For 1 Year!", p.l, p.w, amount));
}

}  // namespace

void apply_surrender_condition(int winner, int loser, int row)
{
    // These bounds come first because both numbers index nation records and the loser also indexes
    // the winner's lists.
    if (winner < 0 || winner >= kSurrenderLosers || loser < 0 || loser >= kSurrenderLosers) return;
    if (!nation_info.used(winner) || !nation_info.used(loser)) return;
    const std::string key = surrender_row_key(row);
    // Testing the size first means an empty key is never indexed.
    if (key.size() != 2 || (key[0] != 'B' && key[0] != 'C')) return;
    if (key[0] == 'C' && nation_info[winner].surrender_terms.surrender_mode[loser] != 1) return;
    const Peace p{winner, loser, nation_info[winner].name, nation_info[loser].name};
    if (refused_early(p, key)) return;
    // B2 and C4, B3 and C5, B4 and C3, and B7 and C6 share a helper and differ only in the amount.
    // A B or C key without a branch does nothing.
    if (key == "B1" || key == "C1") remove_corps(p, key);
    else if (key == "B2") enforce_peace(p, 24);
    else if (key == "B3") pay_reparations(p, false);
    else if (key == "B4") remove_fleets(p, 1);
    else if (key == "B5") royal_marriage(p);
    else if (key == "B6") forbid_trade(p);
    else if (key == "B7") cede_provinces(p, 1);
    else if (key == "C2") remove_garrisons(p);
    else if (key == "C3") remove_fleets(p, 2);
    else if (key == "C4") enforce_peace(p, 36);
    else if (key == "C5") pay_reparations(p, true);
    else if (key == "C6") cede_provinces(p, 3);
    else if (key == "C7") enforce_access(p);
    else if (key == "C8") exile_leader(p);
    else if (key == "C9") share_british_trade(p);
}

}  // namespace ardensk
