/*
 * Scores each war of a nation and turns the score into a peace request. ai_surrender_check goes
 * through the nations by index, clears the request toward those it is not fighting and builds a
 * new WarWeighing for each major enemy. Its run() first settles the cases that need no dice, then
 * calls the weighing steps, which add to or take from the shared sum h_, and ends with a roll
 * added to that sum. Some steps write the request straight into the nation's record before the
 * roll, so the order of the calls decides which value stands.
 */
#include "ai/diplomacy/surrender_check.h"

#include <string>

#include "ai/answers/ai_peace_answers.h"
#include "games/player_record.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/strength_sums.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/calendar.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/areas/ai_capital_danger.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/diplomacy/cessions.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/port_losses.h"
#include "rules/nations/provinces.h"
#include "rules/nations/strength_percent.h"
#include "rules/peace/ai_informal_peace.h"

namespace ardensk {

namespace {

constexpr int kNoRequest = 0;
constexpr int kConditional = 1;
constexpr int kUnconditional = 3;
// A roll of 1 to 100 plus h_ must reach this for the nation to fight on. At h_ 0 the rolls 1 to 9
// fail, at h_ -20 the rolls 1 to 29 do, and from h_ 9 upward none can.
constexpr int kKeepsFighting = 10;

const char* name_of(int nation)
{
    return nation_name_of(nation);
}

bool besieged(int area)
{
    return ainfo.used(area) && ainfo[area].siege != 0;
}

// An unused area gives -1, which equals no nation's index, so comparisons with a holder simply
// fail.
int city_holder(int area)
{
    return ainfo.used(area) ? ainfo[area].city_controller : -1;
}

int enemy_factors_at(int nation, int area)
{
    return ainfo.used(area) ? sum_enemy_land_factors_in_area(nation, area) : 0;
}

// A minor or created state that is no valid free state holds the capital:
// the major makes peace with it instead of suing its enemy.
bool peace_with_occupier(int nation, int occupier)
{
    // True tells the caller that this war is settled and that it must return without writing a
    // request.
    const int kind = nation_kind_of(occupier);
    if ((kind != NATION_KIND_MINOR && kind != NATION_KIND_CREATABLE) || free_state_status(occupier) == 1) return false;
    enforce_peace_with_minor(nation, occupier);
    return true;
}

void log_with_break(const std::string& text)
{
    debug_log(text);
    debug_log("");
}

// A seat that no computer level plays gets 0.
int level_bonus(int nation, int easy, int medium, int hard)
{
    switch (seat_player_type(nation)) {
    case PLAYER_TYPE_EASY_AI: return easy;
    case PLAYER_TYPE_MED_AI: return medium;
    case PLAYER_TYPE_HARD_AI: return hard;
    default: return 0;
    }
}

bool is_eastern_power(int nation)
{
    return nation == MAJOR_PRUSSIA || nation == MAJOR_TURKEY || nation == MAJOR_RUSSIA || nation == MAJOR_AUSTRIA;
}

// The weighing of one war: h grows while the nation has reason to fight on.
class WarWeighing {
public:
    WarWeighing(int nation, int enemy) : n_(nation), j_(enemy), cap_(nation_info[nation].capital_area) {}

    void run();

private:
    // A reference into the live record: whatever a step assigns here is visible at once and stays
    // if run() returns early.
    int& request() { return nation_info[n_].peace_request[j_]; }
    void log_request(int value, int number)
    {
        request() = value;
        debug_log(bounded_text("<%s UNCONDITIONAL SURRENDER #%d TO %s>", name_of(n_), number, name_of(j_)));
    }

    void capital_safety();
    bool spain_without_an_army();
    void spain_and_britain();
    void capital_danger(int enemy_in_mine);
    void other_majors();
    void strength_left();
    void sieges();
    void season_and_zone();
    void forces_near_capital();
    void main_enemy();
    void roll();

    int n_;
    int j_;
    int cap_;
    int h_ = 0;
};

void WarWeighing::capital_safety()
{
    // An unused capital area counts as open, since both reads fall back to nothing, but it earns
    // no bonus because its holder reads as -1. The 30 points alone carry even a roll of 1 past the
    // threshold, so later steps must take off more than 20 before the nation can give way.
    const bool open = !besieged(cap_) && enemy_factors_at(n_, cap_) == 0;
    if (open && city_holder(cap_) == n_) h_ += 30;
    if (n_ == MAJOR_SPAIN) {
        const bool pressed = !besieged(cap_) || enemy_factors_at(n_, cap_) > 0;
        const bool with_britain = relation_of(MAJOR_SPAIN, MAJOR_GREAT_BRITAIN) == RELATION_ALLIED;
        const bool british_here = strength_in_nation_territory(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) > 0 ||
                                  strength_in_nation_territory(MAJOR_GREAT_BRITAIN, kPortugal) > 0;
        if ((pressed || city_holder(cap_) != MAJOR_SPAIN) && at_war(MAJOR_SPAIN, MAJOR_FRANCE) && with_britain &&
            british_here)
            h_ += 40;
        if (pressed && !with_britain) h_ += 10;
        if (pressed && with_britain && !british_here) h_ += 15;
    }
    if (n_ == MAJOR_RUSSIA) {
        const bool alternate_open = !besieged(kStPetersburg) && enemy_factors_at(n_, cap_) == 0;
        h_ += alternate_open ? 25 : 10;
    }
}

// Spain with no army left in the field and its capital lost sues at once.
bool WarWeighing::spain_without_an_army()
{
    if (n_ != MAJOR_SPAIN || get_zone(MAJOR_SPAIN) != 0 || count_corps_on_land(MAJOR_SPAIN) != 0) return false;
    const int occupier = capital_held_by_enemy(MAJOR_SPAIN);
    // With no enemy in the capital the ordinary weighing goes on. Otherwise this method returns
    // true and run() stops, so the unconditional request below is never put to the roll.
    if (occupier == -1) return false;
    if (peace_with_occupier(MAJOR_SPAIN, occupier)) return true;
    request() = kUnconditional;
    log_with_break(bounded_text("<CAPITAL OCCUPIED BY %s MUST SUE FOR PEACE>", name_of(j_)));
    return true;
}

// Spain fights on for a British ally that stands by it.
void WarWeighing::spain_and_britain()
{
    if (n_ != MAJOR_SPAIN) return;
    if (get_zone(MAJOR_SPAIN) <= 0 && count_corps_on_land(MAJOR_SPAIN) <= 0) return;
    const int holder = city_holder(cap_);
    // The enemy must hold the capital itself or through a nation it controls. The test for -1
    // comes first so that controlling_power is not asked about a missing holder.
    if (holder != j_ && (holder == -1 || controlling_power(holder) != j_)) return;
    if (relation_of(MAJOR_SPAIN, MAJOR_GREAT_BRITAIN) != RELATION_ALLIED) return;
    if (area_of_province_held(MAJOR_GREAT_BRITAIN, MAJOR_SPAIN) > 0 ||
        area_of_province_held(MAJOR_GREAT_BRITAIN, kPortugal) > 0)
        h_ += level_bonus(n_, 70, 80, 90);
}

// Every nation has its capital's danger logged; Russia, holding its
// alternate capital, weighs the danger to it.
void WarWeighing::capital_danger(int enemy_in_mine)
{
    int turns = 0;
    int area = 0;
    int factors = 0;
    int danger = ai_capital_danger(n_, turns, area, factors);
    if (n_ != MAJOR_RUSSIA || city_holder(kStPetersburg) != MAJOR_RUSSIA) return;
    // This second call replaces the values that the first one left in turns, area and factors;
    // from here on they concern the alternate capital.
    danger = ai_alt_capital_danger(MAJOR_RUSSIA, turns, area, factors);
    const int army = sum_forces(MAJOR_RUSSIA, kForceCorps);
    const int threat = ai_friendly_factors_in_range(MAJOR_RUSSIA, kStPetersburg);
    if (threat > factors) {
        turns = 1;
        factors = threat;
    }
    const bool threatened = (danger >= 0 && turns < 2 && factors > army) || threat > army;
    // The condition is the whole conjunction: Russia loses 10 only when enemy strength stands in
    // its land and the alternate capital is threatened as well. If either is missing it gains 10.
    h_ += enemy_in_mine > 0 && threatened ? -10 : 10;
}

void WarWeighing::other_majors()
{
    for (int i = 0; i < kMajorPowerCount; ++i) {
        if (i == n_ || i == j_ || !is_major_power(i)) continue;
        // More than 20 is needed: an ally with 21 in the nation's land adds 10, one with 20 adds
        // 5. Hostile allies of the enemy subtract on the same scale.
        const bool strong_here = strength_in_nation_territory(i, n_) > 20;
        if (relation_of(n_, i) == RELATION_ALLIED && at_war(j_, i)) h_ += strong_here ? 10 : 5;
        if (relation_of(j_, i) == RELATION_ALLIED && at_war(n_, i)) h_ -= strong_here ? 10 : 5;
    }
}

void WarWeighing::strength_left()
{
    int s = land_strength_percent(n_, 0);
    // The doubling softens the first year: 8 percent counts as 16 in 1805 and costs 10 points. The
    // cuts below add up, so after 1805 the same 8 percent costs an eastern power 5 + 10 + 10 = 25
    // and the others 15.
    if (game_state.year == k1805) s *= 2;
    const bool exposed = game_state.year > k1805 && is_eastern_power(n_);
    if (s < 50) h_ -= 5;
    if (s < 20) h_ -= exposed ? 10 : 5;
    if (s < 10) h_ -= exposed ? 10 : 5;
}

// No field army and a besieged capital, or a garrison outnumbered.
void WarWeighing::sieges()
{
    const bool no_army = count_corps_on_land(n_) <= 0;
    const bool russia = n_ == MAJOR_RUSSIA;
    if (n_ != MAJOR_SPAIN && no_army && besieged(cap_)) h_ -= 50;
    if (russia && no_army && besieged(kStPetersburg)) h_ -= 50;
    // The request set here is provisional. A total of 10 or more in roll() clears it, and
    // surrender modes 0 and 1 replace it; it stands only under another mode.
    if (besieged(cap_)) {
        request() = kUnconditional;
        log_with_break(bounded_text("<CAPITAL UNDER SIEGE BY %s>", name_of(j_)));
    }
    if (russia && besieged(kStPetersburg)) {
        request() = kUnconditional;
        log_with_break(bounded_text("<CAPITAL UNDER SIEGE BY %s>", name_of(j_)));
    }
    // A besieged area is left out, so one area can't cost 50 for its siege and another 50 for its
    // garrison. Equal strength doesn't count as outnumbered.
    auto outnumbered = [this](int area) {
        return ainfo.used(area) && !besieged(area) &&
               enemy_factors_at(n_, area) > sum_own_city_land_factors(n_, area);
    };
    if (n_ != MAJOR_SPAIN && outnumbered(cap_)) h_ -= 50;
    if (russia && outnumbered(kStPetersburg)) h_ -= 50;
}

void WarWeighing::season_and_zone()
{
    if (is_quarter_end_month(game_state.month) && (besieged(cap_) || city_holder(cap_) != n_))
        h_ -= n_ == MAJOR_SPAIN ? 5 : 30;
    // In zone 0 a sum that was 0 becomes -50, and rolls up to 59 then fail.
    switch (get_zone(n_)) {
    case 3: h_ += 25; break;
    case 2:
        if (nation_info[n_].pp < 25) h_ -= 5;
        break;
    case 1:
        if (n_ != MAJOR_SPAIN) h_ -= 25;
        break;
    case 0: h_ -= 50; break;
    default: break;
    }
}

void WarWeighing::forces_near_capital()
{
    int own = 0;
    int threat = 0;
    if (ainfo.used(cap_)) {
        own = sum_own_field_land_factors(n_, cap_) + sum_own_city_land_factors(n_, cap_) +
              ai_enemy_factors_in_range(n_, cap_);
        threat = ai_friendly_factors_in_range(n_, cap_);
    }
    const int invading = enemy_strength_in_nation(j_, n_);
    if (threat < own) h_ += 25;
    // Each multiple of own that threat exceeds costs points again. With own 20 and threat 70 all
    // three tests pass; if 40 of the enemy stand in the land, half the threat (35) is less and the
    // cost is 3 x 10 = 30, but with 35 there it is 3 x 5 = 15. Equal threat and own change
    // nothing.
    for (int times = 1; times <= 3; ++times)
        if (threat > times * own) h_ -= threat / 2 < invading ? 10 : 5;
}

// The major whose armies stand deepest in the nation's land is the one it
// gives way to first.
void WarWeighing::main_enemy()
{
    if (n_ == MAJOR_FRANCE || n_ == MAJOR_GREAT_BRITAIN || count_major_enemies(n_) < 2) return;
    // Stays -1 when no enemy major has strength in the land, and then no war gets the cut. On a
    // tie the lower index wins, because only a greater strength replaces the current one.
    int main = -1;
    int deepest = 0;
    for (int i = 0; i < kNationCount; ++i) {
        if (!is_major_power(i) || !at_war(n_, i)) continue;
        const int here = enemy_strength_in_nation(i, n_);
        if (here > deepest) {
            deepest = here;
            main = i;
        }
    }
    if (main == j_) h_ -= 20;
}

void WarWeighing::roll()
{
    const int r = roll_dice(1, 100);
    debug_log(bounded_text("<%s ROLLING FOR SURRENDER TO %s, DIE: %d, MOD: %d>", name_of(n_), name_of(j_), r, h_));
    if (r + h_ >= kKeepsFighting) {
        request() = kNoRequest;
        return;
    }
    // Nations numbered 10 and above have no mode and read as -1, which leaves the request
    // untouched. In mode 1 a total of -15 asks for unconditional surrender and one of -8 for
    // nothing; in mode 0 both become conditional.
    const int setting = n_ < 10 ? nation_info[j_].surrender_terms.surrender_mode[n_] : -1;
    if (setting == 1) {
        if (r + h_ < -10) log_request(kUnconditional, kUnconditional);
        else log_request(kNoRequest, kNoRequest);
    } else if (setting == 0) {
        request() = kConditional;
        debug_log(bounded_text("<%s CONDITIONAL SURRENDER #1 TO %s>", name_of(n_), name_of(j_)));
    }
}

void WarWeighing::run()
{
    if (nation_info[n_].status == NATION_STATUS_NO_HOME_MANPOWER) {
        log_request(kUnconditional, kUnconditional);
        return;
    }
    bool capital_lost = false;
    // The occupier is looked up only in this status. Finding one that the nation can't simply make
    // peace with skips capital_safety(), so its bonuses are not counted for a capital already
    // lost.
    if (nation_info[n_].status == NATION_STATUS_CAPITAL_FALLING_2) {
        const int occupier = capital_held_by_enemy(n_);
        if (occupier != -1) {
            if (peace_with_occupier(n_, occupier)) return;
            capital_lost = true;
        }
    }
    if (!capital_lost) capital_safety();
    if (spain_without_an_army()) return;
    spain_and_britain();
    debug_log(bounded_text("<EVALUATING WAR WITH %s>", name_of(j_)));
    const int mine_in_theirs = enemy_strength_in_nation(n_, j_);
    if (mine_in_theirs > 0) h_ += 25;
    const int theirs_in_mine = enemy_strength_in_nation(j_, n_);
    capital_danger(theirs_in_mine);
    if (city_holder(cap_) == j_ && is_computer_player(j_) == 1) h_ -= 20;
    // With neither side in the other's land the war is left to an informal peace and no die is
    // rolled. Past this point the fighting is real, so the count of war months starts again at 0.
    if (mine_in_theirs == 0 && theirs_in_mine == 0) {
        ai_informal_peace(n_, j_);
        return;
    }
    ai_nation[n_].war_months[j_] = 0;
    // France also offers Spain an informal peace, unless Spain is already
    // suing France itself.
    if (n_ == MAJOR_FRANCE && j_ == MAJOR_SPAIN && nation_info[MAJOR_SPAIN].peace_request[MAJOR_FRANCE] == kNoRequest)
        ai_informal_peace(MAJOR_FRANCE, MAJOR_SPAIN);
    other_majors();
    strength_left();
    sieges();
    season_and_zone();
    forces_near_capital();
    main_enemy();
    roll();
}

}  // namespace

void ai_surrender_check(int nation)
{
    if (!nation_info.used(nation)) return;
    NATION& n = nation_info[nation];
    // This must come before the loop, because each run() reads the status to decide whether to sue
    // without a roll.
    if (sum_province_manpower(nation, 1) == 0) {
        n.status = NATION_STATUS_NO_HOME_MANPOWER;
        add_headline(bounded_text("%s Is In Civil Disorder!", n.name));
        add_headline(bounded_text("%s Must Sue All Nations That It Is At War With!", n.name));
    }
    for (int j = 0; j < kNationCount; ++j) {
        if (j == nation || !is_major_power(j) || !at_war(nation, j)) {
            n.peace_request[j] = kNoRequest;
            continue;
        }
        // A new object for each enemy starts h_ at 0, so one war's score can't leak into the next.
        WarWeighing(nation, j).run();
    }
    mark_nation_changed(nation);
}

}  // namespace ardensk
