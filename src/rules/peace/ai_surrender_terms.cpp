/*
 * Fills the winner's surrender block for one loser: terms in random order, then units, then
 * provinces. ai_choose_surrender_terms settles the loser's offer first, gathers the facts the term
 * rules need in a Choice, and lets row_allowed filter the rows before they are shuffled. The lists
 * are written into the winner's nation record, indexed by loser, with a tick beside each entry.
 * Each list holds at most kSurrenderListEntries, and what does not fit is dropped.
 */
#include "rules/peace/ai_surrender_terms.h"

#include <string>
#include <utility>
#include <vector>

#include "model/context/game_context.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/diplomacy/cessions.h"
#include "rules/economy/trade.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/port_losses.h"
#include "rules/peace/peace_terms.h"

namespace ardensk {
namespace {

constexpr int kRussianKeptProvince = kMuscovy;

// Offers a loser makes for a conditional surrender ("Surrender" rows 0..4).
enum : int { OFFER_KEEP_ARMY = 0, OFFER_NO_REPARATIONS = 1, OFFER_NO_ENFORCED_PEACE = 2, OFFER_FREE_TRADE = 3,
             OFFER_KEEP_PROVINCES = 4 };

// A computer-played loser's offer: weaker losers bargain for their money,
// trade or provinces; late in the wars every loser but France refuses a
// long enforced peace.
int draw_loser_offer(int winner, int loser)
{
    int offer = OFFER_KEEP_ARMY;
    // The number is drawn even when the loser's points make it irrelevant, so each call uses one
    // draw.
    const int r = random(6);
    if (nation_info[loser].pp < 22) {
        // Later lines overwrite earlier ones. Below 22 points, 0 and 1 give free trade if France
        // beats anyone but Great Britain and no reparations otherwise, 2 gives no reparations, and
        // 3 or more gives the provinces.
        if (r < 3) offer = OFFER_NO_REPARATIONS;
        if (r < 2 && winner == MAJOR_FRANCE && loser != MAJOR_GREAT_BRITAIN) offer = OFFER_FREE_TRADE;
        if (r > 2) offer = OFFER_KEEP_PROVINCES;
    }
    // From 1813 on this replaces whatever was drawn above.
    if (game_state.year > 1812 && loser != MAJOR_FRANCE) offer = OFFER_NO_ENFORCED_PEACE;
    return offer;
}

// The facts about one surrender that the row rules share. It is filled by position in
// ai_choose_surrender_terms, so a change in the order of the fields must be made there too.
struct Choice {
    int winner;
    int loser;
    bool unconditional;
    int offer;
    int allies_denied;  ///< majors the winner denies a separate peace with the loser
    bool has_corps;
    bool has_fleets;
};

bool allowed_unconditional(const Choice& c, int row, const std::string& letter)
{
    // The row's letter says which kind of surrender it belongs to: U unconditional, C conditional,
    // B both. A row with another letter is refused in either case.
    if (letter != "B" && letter != "U") return false;
    switch (row) {
    // Terms that would take something the loser does not have are left out, so they do not use up
    // a place in the list.
    case TERM_REMOVE_THREE_CORPS: return c.has_corps;
    case TERM_REMOVE_TWO_FLEETS: return c.has_fleets;
    case TERM_LEADER_TO_EXILE: return count_leaders_on_map(c.loser) > 0;
    case TERM_HALF_BRITISH_TRADE: return c.loser == MAJOR_GREAT_BRITAIN;
    default: return true;
    }
}

bool allowed_conditional(const Choice& c, int row, const std::string& letter)
{
    if (letter != "B" && letter != "C") return false;
    switch (row) {
    // These rows are refused in a conditional surrender whatever their letter says.
    case TERM_REMOVE_GARRISONS:
    case TERM_PEACE_36_MONTHS:
    case TERM_FULL_REPARATIONS:
    case TERM_ENFORCED_ACCESS:
    case TERM_LEADER_TO_EXILE:
    case TERM_HALF_BRITISH_TRADE: return false;
    case TERM_NO_TRADING:
        // A trade ban needs a loser with domestic or American trade to lose, and it falls away
        // when the loser bargained for free trade.
        return c.offer != OFFER_FREE_TRADE && c.loser != MAJOR_GREAT_BRITAIN &&
               (nation_info[c.loser].domestic_trade != 0 || american_trade_income(c.loser) != 0);
    case TERM_REMOVE_THREE_CORPS: return c.offer != OFFER_KEEP_ARMY && c.has_corps;
    case TERM_REMOVE_TWO_FLEETS: return c.offer != OFFER_KEEP_ARMY && c.has_fleets;
    case TERM_REPARATIONS: return c.offer != OFFER_NO_REPARATIONS;
    // The 36-month row is already refused above, so this offer leaves no enforced peace at all.
    case TERM_PEACE_24_MONTHS: return c.offer != OFFER_NO_ENFORCED_PEACE;
    case TERM_CEDE_THREE_PROVINCES: return c.offer != OFFER_KEEP_PROVINCES;
    default: return true;
    }
}

bool row_allowed(const Choice& c, int row)
{
    const std::string text = surrender_row_text(row);
    // An empty text or one starting with an asterisk is no term to choose; the empty test must
    // come first because the next one reads the first character.
    if (text.empty() || text[0] == '*') return false;
    const bool enforced_peace = row == TERM_PEACE_24_MONTHS || row == TERM_PEACE_36_MONTHS;
    // France keeps Prussia and Austria free of a long peace except in the
    // years it needs them quiet behind its eastern campaigns.
    const bool french_east = c.winner == MAJOR_FRANCE && (c.loser == MAJOR_PRUSSIA || c.loser == MAJOR_AUSTRIA) &&
                             (game_state.year < 1810 || game_state.year > 1812);
    // For France against Prussia or Austria the two peace rows are open from 1810 to 1812
    // inclusive and closed in 1809 or 1813. For any winner, one ally denied a separate peace
    // closes them too.
    if (enforced_peace && (french_east || c.allies_denied != 0)) return false;
    const std::string letter = surrender_row_letter(row);
    return c.unconditional ? allowed_unconditional(c, row, letter) : allowed_conditional(c, row, letter);
}

// The allowed rows in a random order, drawn with the game's dice.
std::vector<int> random_term_order(const Choice& c)
{
    std::vector<int> rows;
    for (int row = 0; row < kSurrenderChoiceRows; ++row)
        if (row_allowed(c, row)) rows.push_back(row);
    // Shuffles from the end, swapping each row with one at or before it, itself included. The size
    // is cast to int so that an empty list starts at -1 and the loop does not run.
    for (int i = static_cast<int>(rows.size()) - 1; i > 0; --i) std::swap(rows[i], rows[random(i + 1)]);
    return rows;
}

void list_units(int winner, int loser)
{
    SURRENDER_TERMS& terms = nation_info[winner].surrender_terms;
    int corps = 0;
    int leaders = 0;
    int fleets = 0;
    auto add = [](std::int32_t* list, std::int32_t* ticks, int& count, int unit) {
        // A full list ignores further units, so those with the lowest unit numbers are kept.
        if (count >= kSurrenderListEntries) return;
        list[count] = unit;
        ticks[count++] = 1;
    };
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (u.nation != loser || u.area < 0) continue;
        const int kind = unit_kind(unit);
        if (kind == UNIT_KIND_CORPS) add(terms.corps_to_remove[loser], terms.corps_ticks[loser], corps, unit);
        if (kind == UNIT_KIND_LEADER) add(terms.leaders_to_remove[loser], terms.leader_ticks[loser], leaders, unit);
        if (kind == UNIT_KIND_FLEET) add(terms.fleets_to_remove[loser], terms.fleet_ticks[loser], fleets, unit);
    }
}

// Provinces held by others come first in province order; a computer-played
// loser gives up one of its own at most, and never its capital's.
void list_provinces(int winner, int loser)
{
    SURRENDER_TERMS& terms = nation_info[winner].surrender_terms;
    const bool computer_loser = is_computer_player(loser) == 1;
    int count = 0;
    for (int province : province_info.used_indices()) {
        if (count >= kSurrenderListEntries) return;
        if (can_cede_area(loser, winner, province) == -1) continue;
        // The province holding the loser's capital is passed over, whoever owns it now.
        if (province_info[province].capital_area == nation_info[loser].capital_area) continue;
        if (loser == MAJOR_RUSSIA && province == kRussianKeptProvince) continue;
        terms.provinces_to_annex[loser][count] = province;
        terms.province_ticks[loser][count++] = 1;
        // The first province a computer-played loser owns ends the list, and higher numbers are
        // not reached. If 4 is held by another nation and 7 and 9 by the loser, 4 and 7 are
        // listed. A human loser has no such stop.
        if (computer_loser && province_info[province].owner == loser) return;
    }
}

}  // namespace

void ai_choose_surrender_terms(int winner, int loser)
{
    // Both numbers are checked before use because the loser indexes the surrender arrays.
    if (winner < 0 || winner >= kSurrenderLosers || loser < 0 || loser >= kSurrenderLosers) return;
    if (!nation_info.used(winner) || !nation_info.used(loser)) return;
    SURRENDER_TERMS& terms = nation_info[winner].surrender_terms;
    SURRENDER_OFFER& edited = game_context.peace_edit.surrender_edit.offers[loser];
    const bool unconditional = terms.surrender_mode[loser] == 1;
    // The draw must come before the Choice is built, which copies the offer. A human loser's offer
    // is taken from the working copy as it stands.
    if (terms.surrender_mode[loser] == 0 && is_computer_player(loser) == 1)
        edited.conditional_offer = draw_loser_offer(winner, loser);

    Choice c{winner, loser, unconditional, edited.conditional_offer, 0,
             count_corps_on_land(loser) > 0, count_fleets_in_ports_and_seas(loser) > 0};
    // One denied major is enough to close the enforced peace rows in row_allowed.
    for (int major = 0; major < kMajorPowerCount; ++major)
        if (major != winner && major != loser && terms.separate_peace_allowed[loser][major] == 0) ++c.allies_denied;

    const std::vector<int> order = random_term_order(c);
    for (int n = 0; n < kSurrenderListEntries; ++n) {
        // Places beyond the allowed rows get -1. When there are more rows than places, the shuffle
        // decides which ones make the list.
        terms.term_rows[loser][n] = n < static_cast<int>(order.size()) ? order[n] : -1;
        terms.term_ticks[loser][n] = 1;
    }
    list_units(winner, loser);
    list_provinces(winner, loser);
    mark_nation_changed(winner);
}

}  // namespace ardensk
