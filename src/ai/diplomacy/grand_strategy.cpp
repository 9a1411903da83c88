/*
 * Sends each major to its own chooser, which stores a strategy number in ai_nation. France,
 * Prussia and Turkey build on the number left by the previous call, and Great Britain holds on to
 * a 3, while Spain, Russia and Austria are worked out afresh from alliances or army size. The
 * choosers also read one another's state: Great Britain's looks at France's number, so a French
 * choice made earlier in the same phase already counts. Prussia, Russia and Austria all refresh
 * one shared counter, and the last of them to choose leaves its final value.
 */
#include "ai/diplomacy/grand_strategy.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "model/areas/strength_sums.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_plan_fields.h"

namespace ardensk {

namespace {

constexpr int kUndecided = -1;
constexpr int kBritishLandForLead = 50;
constexpr int kAustrianLandToRoll = 60;

// The counter the strategy keeps in another nation's record goes to the
// other machines with the next file (the reader takes it from the
// strategist's file only).
void set_counter(int nation, bool on) { set_special_counter(nation, on ? 1 : 0); }

bool allied(int a, int b)
{
    return relation_of(a, b) == RELATION_ALLIED;
}

int fleet(int nation)
{
    return sum_forces(nation, 1);
}

int land(int nation)
{
    return sum_forces(nation, 0);
}

int& strategy(int nation)
{
    // Returned by reference, so the choosers assign straight into the table through it.
    return ai_nation[nation].grand_strategy;
}

// A die roll read through a table of (highest face, value) steps.
int roll_choice(std::initializer_list<std::pair<int, int>> steps)
{
    const int roll = roll_d6();
    // Steps must be in rising order, as the first that covers the roll wins. With {1,0}, {3,1},
    // {5,2}, {6,3} a roll of 4 passes 1 and 3, stops at 5 and gives 2.
    for (const auto& [highest, value] : steps)
        if (roll <= highest) return value;
    return kUndecided;
}

// Great Britain's number is kept in its nation record as well.
void set_british(int value)
{
    strategy(MAJOR_GREAT_BRITAIN) = value;
    nation_info[MAJOR_GREAT_BRITAIN].ai_grand_strategy = value;
}

// Spain's or Russia's counter: 1 while it stands with Great Britain against
// a France that has Turkey and has forced peace on Prussia and Austria.
void set_coalition_counter(int nation)
{
    const bool turned = !allied(nation, MAJOR_FRANCE) && allied(nation, MAJOR_GREAT_BRITAIN) &&
                        allied(MAJOR_TURKEY, MAJOR_FRANCE) &&
                        nation_info[MAJOR_PRUSSIA].enforced_peace[MAJOR_FRANCE] > 0 &&
                        nation_info[MAJOR_AUSTRIA].enforced_peace[MAJOR_FRANCE] > 0;
    // Written on both outcomes, so the counter falls back to 0 as soon as one of the conditions
    // lapses.
    set_counter(nation, turned);
}

void choose_french()
{
    const int year = game_state.year;
    int& value = strategy(MAJOR_FRANCE);
    if (value == kUndecided && year == k1805) value = roll_choice({{1, 0}, {3, 1}, {5, 2}, {6, 3}});
    // A 1 is redrawn in 1807 and a 3 in 1809, into 0 or 2. Neither result meets these tests again,
    // so the redraw happens once however often the phase comes round.
    if (value == 1 && year == 1807) value = roll_choice({{4, 0}, {6, 2}});
    if (value == 3 && year == 1809) value = roll_choice({{4, 0}, {6, 2}});
    if (allied(MAJOR_FRANCE, MAJOR_SPAIN) && allied(MAJOR_FRANCE, MAJOR_RUSSIA) &&
        at_war(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN)) {
        const int allied_fleets = fleet(MAJOR_FRANCE) + fleet(MAJOR_SPAIN) + fleet(MAJOR_RUSSIA);
        // Strategy 4 needs more than one and a half times the British fleet: against 40 the three
        // allies need 61, as 60 is not enough. Short of that the old number is dropped, and after
        // the opening year the draw below replaces it in the same call.
        value = allied_fleets > 1.5 * fleet(MAJOR_GREAT_BRITAIN) ? 4 : kUndecided;
        nation_info[MAJOR_FRANCE].ai_grand_strategy = value;
    }
    if (value == kUndecided && year > k1805) value = roll_choice({{4, 0}, {6, 2}});
    set_coalition_counter(MAJOR_SPAIN);
    set_coalition_counter(MAJOR_RUSSIA);
}

void choose_british()
{
    const int year = game_state.year;
    const NATION& britain = nation_info[MAJOR_GREAT_BRITAIN];
    // A 3 is not reconsidered here, even if the enemy fleets shrink; it lasts until the rules for
    // the years after 1812 replace it. Other numbers are cleared or raised to 3 in each call.
    if (strategy(MAJOR_GREAT_BRITAIN) != 3) {
        int enemy_fleets = fleet(MAJOR_FRANCE);
        if (at_war(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN)) enemy_fleets += fleet(MAJOR_SPAIN);
        if (at_war(MAJOR_GREAT_BRITAIN, MAJOR_RUSSIA)) enemy_fleets += fleet(MAJOR_RUSSIA);
        if (relation_of(MAJOR_FRANCE, kHolland) == RELATION_FREE_STATE) enemy_fleets += fleet(kHolland);
        const bool threatened = enemy_fleets > fleet(MAJOR_GREAT_BRITAIN) || strategy(MAJOR_FRANCE) == 4;
        set_british(threatened ? 3 : kUndecided);
    }
    const int army = land(MAJOR_GREAT_BRITAIN);
    // With 50 land factors and coalition_superior at 0, 1813 gives 0 and 1814 gives 4. These two
    // lines come after the naval test and so override its 3.
    if (year > 1812 && army >= kBritishLandForLead && (britain.coalition_superior > 0 || year > 1813)) set_british(4);
    if (year > 1812 && (army < kBritishLandForLead || (britain.coalition_superior == 0 && year < 1814)))
        set_british(0);
    if (strategy(MAJOR_GREAT_BRITAIN) == kUndecided && year >= 1806 && year <= 1811)
        set_british(roll_choice({{2, 0}, {4, 1}, {6, 2}}));
    if (strategy(MAJOR_GREAT_BRITAIN) == kUndecided && year > 1811) set_british(0);
}

// Spain's and Russia's strategies follow whom they stand with.
int coalition_choice()
{
    int value = 0;
    if (allied(MAJOR_SPAIN, MAJOR_GREAT_BRITAIN) && allied(MAJOR_RUSSIA, MAJOR_GREAT_BRITAIN)) value = 1;
    if (allied(MAJOR_SPAIN, MAJOR_FRANCE) && allied(MAJOR_RUSSIA, MAJOR_FRANCE)) value = 2;
    return value;
}

void choose_spanish()
{
    int value = 0;
    if (allied(MAJOR_SPAIN, MAJOR_GREAT_BRITAIN) && allied(MAJOR_RUSSIA, MAJOR_GREAT_BRITAIN) &&
        allied(MAJOR_SPAIN, MAJOR_RUSSIA))
        value = 1;
    if (allied(MAJOR_SPAIN, MAJOR_FRANCE) && allied(MAJOR_RUSSIA, MAJOR_FRANCE) && allied(MAJOR_SPAIN, MAJOR_RUSSIA))
        value = 2;
    strategy(MAJOR_SPAIN) = value;
}

// Nation 63 is raised by an eastern coalition the computer plays whole.
void set_nation_63_counter()
{
    if (!nation_info.used(kPoland)) return;
    const bool coalition = allied(MAJOR_PRUSSIA, MAJOR_RUSSIA) && allied(MAJOR_AUSTRIA, MAJOR_RUSSIA) &&
                           relation_of(MAJOR_RUSSIA, kPoland) != RELATION_FREE_STATE &&
                           is_computer_player(MAJOR_PRUSSIA) == 1 && is_computer_player(MAJOR_RUSSIA) == 1 &&
                           is_computer_player(MAJOR_AUSTRIA) == 1;
    set_counter(kPoland, coalition);
}

void choose_prussian()
{
    const int year = game_state.year;
    int& value = strategy(MAJOR_PRUSSIA);
    if (value == kUndecided && year == k1805) value = roll_choice({{3, 1}, {6, 2}});
    // This ends 1 and 2 for good, because a 0 is not undecided and is not drawn again. It follows
    // the opening draw, so a peace already enforced cancels that draw at once.
    if ((value == 1 || value == 2) &&
        (nation_info[MAJOR_PRUSSIA].enforced_peace[MAJOR_FRANCE] > 0 || year > 1806))
        value = 0;
    if (value == kUndecided && year > k1805) value = 0;
    set_nation_63_counter();
}

void choose_austrian()
{
    int value = 0;
    if (land(MAJOR_AUSTRIA) >= kAustrianLandToRoll) {
        // The added 1 makes strategy 1 rarer from 1812 on: rolls of 1 to 3 give it before, only 1
        // and 2 afterwards. Below 60 land factors there is no roll and the result is 0.
        const int total = roll_d6() + (game_state.year >= 1812 ? 1 : 0);
        value = total <= 3 ? 1 : 0;
    }
    strategy(MAJOR_AUSTRIA) = value;
    set_nation_63_counter();
}

}  // namespace

void ai_choose_grand_strategy(int nation)
{
    switch (nation) {
    case MAJOR_FRANCE: choose_french(); break;
    case MAJOR_GREAT_BRITAIN: choose_british(); break;
    case MAJOR_SPAIN: choose_spanish(); break;
    case MAJOR_PRUSSIA: choose_prussian(); break;
    case MAJOR_TURKEY:
        if (strategy(MAJOR_TURKEY) == kUndecided) strategy(MAJOR_TURKEY) = roll_choice({{2, 0}, {4, 1}, {6, 2}});
        break;
    case MAJOR_RUSSIA:
        strategy(MAJOR_RUSSIA) = coalition_choice();
        set_nation_63_counter();
        break;
    case MAJOR_AUSTRIA: choose_austrian(); break;
    default: break;
    }
}

}  // namespace ardensk
