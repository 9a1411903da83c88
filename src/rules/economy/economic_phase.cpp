/*
 * Runs one nation's economic phase by changing its record in place, with one EconomicPhase object
 * per call. Minors finish in minor_phase, while majors go through a fixed chain from the opening
 * to the computer bonus, in which the ELN roll and the manipulation figures are kept in members
 * for later steps. Minors depend on their controller: they read its eln_result and add to its
 * minor_subsidies, which major_opening rewrites, so a controller has to run before its minors for
 * both to belong to the same phase.
 */
#include "rules/economy/economic_phase.h"

#include <string>

#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_economy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/window_seam.h"
#include "rules/areas/port_searches.h"
#include "rules/economy/ai_economic_bonus.h"
#include "rules/economy/trade.h"
#include "rules/nations/debts.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/political_status_check.h"
#include "rules/nations/provinces.h"

namespace ardensk {
namespace {

constexpr int kNeutralManipulationLevel = 3;
constexpr int kBankruptcyPoints = 3;
constexpr int kCapturedGold = 15;
constexpr int kGoldMonth = 8;  // September
constexpr int kMinimumGoldRoll = 2;

// The steps of one economic phase; `verbose` lines go to the developer log.
class EconomicPhase {
public:
    // The reference is bound at once, so the index must be valid before construction;
    // economic_phase tests it.
    EconomicPhase(int nation, bool verbose) : n_(nation), verbose_(verbose), rec_(nation_info[nation]) {}

    int run();

private:
    void note(const std::string& line) const
    {
        if (verbose_) debug_log(line);
    }
    void add_points(int points)
    {
        // The sum is narrowed to eight bits before the clamp sees it, so it must lie within -128
        // to 127.
        rec_.pp = static_cast<std::int8_t>(rec_.pp + points);
        clamp_political_points(n_);
    }
    void major_opening();
    void forces_line() const;
    int minor_phase();
    void occupied_capitals(int& held);
    bool manipulation(int held);
    bool victory_points();
    void income_and_trade();
    void spanish_gold();
    void maintenance();
    void computer_bonus();

    int n_;
    bool verbose_;
    NATION& rec_;
    // 0 is a failed roll and halves the income; 1 also stands for a nation that did not have to
    // roll.
    int eln_ = 1;
    // manipulation fills these, victory_points spends the political points and the text, and
    // income_and_trade the money and manpower. While they stay 0 those steps change nothing.
    int em_money_ = 0;
    int em_manpower_ = 0;
    int em_psa_ = 0;
    std::string em_text_;
};

// Only the total is wanted; the three partial figures are required by the call and dropped.
int domestic_trade(int nation)
{
    int partner_trade = 0, partner_second = 0, own = 0;
    return domestic_trade_value(nation, -1, 1, partner_trade, partner_second, own);
}

void EconomicPhase::major_opening()
{
    if (sum_province_manpower(n_, 1) == 0) rec_.status = NATION_STATUS_NO_HOME_MANPOWER;
    // Starts at zero for the deficits that minor_phase adds later.
    rec_.minor_subsidies = 0;
    clamp_political_points(n_);
    const int zone = get_zone(n_);
    if (zone == kFiascoZone || zone == kInstabilityZone) {
        eln_ = eln_roll(n_);
        rec_.eln_result = eln_;
        note(bounded_text("ELN Rolled! = %d", eln_));
    } else {
        // -1 marks a nation that did not roll. It must differ from 0, which minor_phase takes as a
        // failed roll and answers with single pay for the free states.
        rec_.eln_result = -1;
        eln_ = 1;
    }
    forces_line();
}

void EconomicPhase::forces_line() const
{
    int land = 0;
    int sea = 0;
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        // Counters without an area are left out, so forces not on the map do not show in the
        // totals.
        if (u.area < 0 || unit_is_kind(unit, UNIT_KIND_LEADER)) continue;
        if (u.nation != n_ && controlling_power(u.nation) != n_) continue;
        const auto current = [&u](int type) { return static_cast<int>(u.factors[type][COUNTER::factor_current]); };
        if (unit_is_kind(unit, UNIT_KIND_CORPS))
            for (int t = FACTOR_GUARD; t < FACTOR_FIRST_SHIP; ++t) land += current(t);
        if (unit_is_kind(unit, UNIT_KIND_FLEET))
            for (int t = FACTOR_FIRST_SHIP; t < FACTOR_TYPE_COUNT; ++t) sea += current(t);
    }
    add_headline(bounded_text("%s Current Forces: %d Land Factors, %d Sea Factors", rec_.name, land, sea));
}

// A minor or creatable state: double pay, unless it is the free state of a
// controller whose ELN roll failed; a deficit falls on its partner.
int EconomicPhase::minor_phase()
{
    int partner = -1;
    int code = 0;
    political_status(n_, partner, code);
    // With an income of 10 and a manpower of 3, a minor normally gets 20 and 6; as the free state
    // of a controller whose roll failed it gets 10 and 3. Domestic trade is not doubled.
    const bool single = code == RELATION_FREE_STATE && nation_info.used(partner) && nation_info[partner].eln_result == 0;
    const int factor = single ? 1 : 2;
    rec_.money += factor * nation_income(n_, true);
    // Manpower is replaced each phase, while money accumulates.
    rec_.manpower = factor * nation_manpower(n_);
    rec_.money += domestic_trade(n_);
    if (is_computer_player(n_) == 0) rec_.money -= unit_maintenance_cost(n_);
    // A treasury of -4 becomes 0, and the partner's money and minor_subsidies both fall by 4.
    // Without a partner in use the minor keeps its negative balance.
    if (rec_.money < 0 && nation_info.used(partner)) {
        nation_info[partner].minor_subsidies += rec_.money;
        nation_info[partner].money += rec_.money;
        rec_.money = 0;
        mark_nation_changed(partner);
    }
    return 1;
}

void EconomicPhase::occupied_capitals(int& held)
{
    int capital = -1;
    int second = -1;
    int points = 0;
    held = enemy_held_capitals(n_, capital, second, points);
    for (int area : {capital, second}) {
        // Both numbers start at -1, so a capital that the search did not fill in is skipped. The
        // points are applied once for each capital found, so two occupied capitals count twice.
        if (!ainfo.used(area)) continue;
        const int holder = ainfo[area].city_controller;
        const char* holder_name = nation_name_of(holder);
        add_headline(bounded_text("%s Capital (%s) Occupied By %s, %d PP", rec_.name, ainfo[area].city_name,
                                  holder_name, points));
        add_points(points);
    }
}

bool EconomicPhase::manipulation(int held)
{
    if (!is_economic_manipulation_on()) {
        rec_.manipulation_applied = 0;
        return true;
    }
    rec_.manipulation_applied = rec_.manipulation_level;
    // A failure here ends the phase with -1, and what the opening and the occupied capitals
    // changed remains.
    if (get_psa(n_, rec_.manipulation_level, em_money_, em_manpower_, em_psa_) == 0) {
        show_message_box("CANNOT Get Economic Modifier");
        return false;
    }
    // An occupied capital cancels the manipulation: the figures just fetched are dropped and the
    // chosen level goes back to neutral for later phases too.
    if (held > 0) {
        em_text_ = bounded_text("%s No EM, Capital Enemy Occupied", rec_.name);
        mark_nation_changed(n_);
        rec_.manipulation_level = kNeutralManipulationLevel;
        rec_.manipulation_applied = 0;
        em_money_ = em_manpower_ = em_psa_ = 0;
    } else if (em_money_ == 0 && em_manpower_ == 0) {
        // em_psa_ is not cleared here, so victory_points still applies it.
        em_text_ = bounded_text("%s No EM", rec_.name);
    } else {
        em_text_ = bounded_text("%s EM (MP %d, PSA %d, $%d)", rec_.name, em_manpower_, em_psa_, em_money_);
    }
    return true;
}

bool EconomicPhase::victory_points()
{
    int vp = 0, psa = 0, eln = 0, sm = 0, zone = 0;
    if (get_gps(n_, vp, psa, eln, sm, zone) == 0) {
        show_message_box("CANNOT Get VPs");
        return false;
    }
    rec_.vp_gain = vp;
    rec_.vp += vp;
    // Each addition is clamped on its own, so the order matters at the limits: at the upper limit,
    // +2 followed by -1 ends one below it, where a single +1 would stay at it.
    add_points(em_psa_);
    const int status_psa = get_gps_psa(n_);
    add_points(status_psa);
    add_headline(bounded_text("%s %d VPs", rec_.name, vp));
    if (!em_text_.empty()) add_headline(em_text_);
    add_headline(bounded_text("%s %d PSA", rec_.name, status_psa));
    note(bounded_text("Adding %d VPs", vp));
    note(bounded_text("%s %d PSA", rec_.name, status_psa));
    return true;
}

void EconomicPhase::income_and_trade()
{
    int income = nation_income(n_, true);
    // A second count settles the conquered provinces again; it pays nothing.
    nation_income(n_, false);
    // Halved before the manipulation money and the trade are added, so those are paid in full. An
    // odd income rounds down, 25 to 12.
    if (eln_ == 0) income /= 2;
    note(bounded_text("Income = $%d", income));
    rec_.money += income + em_money_;

    const int domestic = domestic_trade(n_);
    rec_.domestic_trade = domestic;
    note(bounded_text("Trade Income = $%d", domestic));

    const int us = united_states_nation();
    if (us >= 0 && us < kNationCount) {
        // An entry closed by a blockade leads here. Otherwise the income is stored as well as
        // paid, and the stored figure is what block_american_trade_of later moves to Great
        // Britain.
        if (rec_.trade[us] == 0 && rec_.us_trade != 1) {
            rec_.american_trade = 0;
        } else {
            rec_.american_trade = american_trade_income(n_);
            rec_.money += rec_.american_trade;
        }
        note(bounded_text("American Trade Income = $%d", rec_.american_trade));
    }
    const int colonial = colonial_trade_income(n_);
    rec_.money += colonial;
    note(bounded_text("Colonial Trade Income = $%d", colonial));
    rec_.money -= rec_.piracy_losses;
    note(bounded_text("Piracy = $%d", rec_.piracy_losses));
    rec_.money += domestic;

    rec_.manpower_modifier = static_cast<float>(em_manpower_);
    // Set anew from the provinces, so manpower left from the last phase is not carried over.
    rec_.manpower = static_cast<int>(static_cast<float>(nation_manpower(n_)) + rec_.manpower_modifier);
    if (n_ == MAJOR_PRUSSIA && is_computer_player(n_) == 0)
        rec_.manpower_reserve = rec_.manpower + rec_.special_counter + em_manpower_;
}

void EconomicPhase::spanish_gold()
{
    if (n_ != find_nation("Spain") || game_state.month != kGoldMonth) return;
    // Without an open port the step ends before the roll, and the gold entries keep their old
    // values.
    if (find_nearest_controlled_port(n_, -1) == -1) {
        add_headline("No Friendly Ports Open! Spanish Gold Not Available!");
        return;
    }
    int roll = 0;
    int modifier = 0;
    const float gold = static_cast<float>(get_spanish_gold(roll, modifier));
    rec_.spanish_gold = gold;
    // Credited before the roll is judged. On a capture it is taken back below, but only when Great
    // Britain is in the game; otherwise Spain keeps it.
    rec_.money = static_cast<int>(static_cast<float>(rec_.money) + gold);
    const int net = roll + modifier;
    const int britain = find_nation("Great Britain");
    // A roll of 1 with modifier 0 nets 1 and is a capture; a net of 2 is not. Great Britain then
    // receives a fixed 15, whatever amount Spain loses.
    if (net < kMinimumGoldRoll) {
        add_headline(bounded_text("Spanish Gold: Roll:%d Mod:%d Net:%d Gold Captured!", roll, modifier, net));
        if (britain >= 0) {
            rec_.money = static_cast<int>(static_cast<float>(rec_.money) - gold);
            nation_info[britain].money += kCapturedGold;
            nation_info[britain].captured_gold = kCapturedGold;
            mark_nation_changed(britain);
        }
        return;
    }
    if (britain >= 0) {
        // Clears the figure of an earlier capture so that it does not stand for this year.
        nation_info[britain].captured_gold = 0;
        mark_nation_changed(britain);
    }
    add_headline(bounded_text("Spanish Gold: Roll:%d Mod:%d Net:%d Amount:$%d", roll, modifier, net,
                              static_cast<int>(gold)));
}

// Maintenance is paid last; a treasury that, with the debts to come, ends
// below 1 is a bankruptcy (paying exactly what one has counts as one).
void EconomicPhase::maintenance()
{
    rec_.money -= unit_maintenance_cost(n_);
    if (debt_balance(n_) + rec_.money < 1) {
        add_headline(bounded_text("Unit Maintenance Has Bankrupted %s! -3 PP", rec_.name));
        // Subtracted without a clamp; the one at the end of run brings the points back into range.
        rec_.pp = static_cast<std::int8_t>(rec_.pp - kBankruptcyPoints);
        rec_.money = 0;
    }
}

void EconomicPhase::computer_bonus()
{
    // Comes after maintenance, so the bonus money cannot avert a bankruptcy.
    if (is_computer_player(n_) == 0) return;
    int vp = 0, money = 0, manpower = 0, pp = 0;
    ai_economic_bonus(n_, vp, money, manpower, pp);
    rec_.money += money;
    rec_.manpower += manpower;
    const int level = player_info.valid_index(n_) ? static_cast<int>(player_info[n_].type) : 0;
    const char* word = level == PLAYER_TYPE_HARD_AI ? "HARD" : level == PLAYER_TYPE_MED_AI ? "MEDIUM" : "EASY";
    // The last two figures are printed as 0 because the drawn victory and political points are not
    // applied.
    add_headline(bounded_text("%s %s AI Bonus ($%d, MP %d, VP %d, PP %d)", rec_.name, word, money, manpower, 0, 0));
}

int EconomicPhase::run()
{
    if (rec_.name[0] == '\0') return -1;
    note(bounded_text("Running Economic Phase For %s", rec_.name));
    const bool major = rec_.kind == NATION_KIND_MAJOR;
    if (major) major_opening();
    // Taken before income and costs, so it shows what the nation brought into the phase.
    rec_.previous_funds = rec_.money;
    note(bounded_text("Previous Funds %d", rec_.money));
    if (!major) return minor_phase();

    int held = 0;
    occupied_capitals(held);
    // A failure in this step or the next returns before income and maintenance, so neither is
    // booked.
    if (!manipulation(held)) return -1;
    if (!victory_points()) return -1;
    income_and_trade();
    spanish_gold();
    maintenance();
    computer_bonus();
    clamp_political_points(n_);
    return 1;
}

}  // namespace

int economic_phase(int nation, bool verbose)
{
    if (!nation_info.valid_index(nation)) return -1;
    return EconomicPhase(nation, verbose).run();
}

}  // namespace ardensk
