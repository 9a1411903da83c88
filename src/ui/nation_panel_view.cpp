/*
 * Turns the game state into finished texts for the map window's nation panels. The three panel
 * functions start from an empty view and return it unchanged, with nation -1, when the nation is
 * not in use; otherwise they fill the figures and then the lists, which are closed last.
 * Relations, accesses and enforced peaces are kept per direction, in one nation's record indexed
 * by the other, so it matters which record is read. Most of the code only reads, but the
 * free-state panel rebuilds the supply network and the conversion to infantry changes the nation's
 * reinforcements.
 */
#include "ui/nation_panel_view.h"

#include <algorithm>
#include <cstring>

#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/option_queries.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/table_text.h"
#include "model/units/unit_record.h"
#include "platform/window_seam.h"
#include "rules/economy/province_sums.h"
#include "rules/economy/trade.h"
#include "rules/nations/reinforcement_conversion.h"
#include "rules/supply/supply_cost.h"
#include "rules/supply/supply_network.h"
#include "ui/top_bar_view.h"

namespace ardensk {

namespace {

// Ends with a period like the other entries, so nation_entry_capital cuts it to "NONE" and looks
// that up as a name.
constexpr const char* kEmptyList = "NONE.";
// First of four consecutive label lines, 34 to 37, one for each political zone 0 to 3.
constexpr int kZoneTextLine = 34;
// The kingdoms whose lands' wars the current-nation panel leaves out.
constexpr int kFirstKingdom = 76;
constexpr int kSecondKingdom = 77;
// The order fixes the rows of the schedule: index t here is index t of both upcoming and current.
constexpr int kTroopTypes[kScheduleTroops] = {FACTOR_GUARD, FACTOR_INFANTRY, FACTOR_MILITIA, FACTOR_CAVALRY,
                                              FACTOR_ARTILLERY};

// The length is bounded by the size of the name field, so a name that fills it without a
// terminator is not read past its end.
std::string name_of_nation(int nation)
{
    if (!nation_info.used(nation)) return "";
    const NATION& n = nation_info[nation];
    return std::string(n.name, strnlen(n.name, sizeof n.name));
}

// Points into the nation's record instead of copying, for use as a %s argument; an unused nation
// gives an empty text.
const char* name_text(int nation)
{
    return nation_info.used(nation) ? nation_info[nation].name : "";
}

// Must run after the last entry is added, or "NONE." would stand in front of real entries.
void close_list(std::vector<std::string>& list)
{
    if (list.empty()) list.push_back(kEmptyList);
}

bool is_major(int nation) { return nation_info.used(nation) && nation_info[nation].kind == NATION_KIND_MAJOR; }

bool human_prussia() { return nation_info.used(MAJOR_PRUSSIA) && !is_computer_player(MAJOR_PRUSSIA); }

std::string months_entry(int nation, int months)
{
    return bounded_text("%s. %d Months", name_text(nation), months);
}

// A war of the nation that the current-nation panel lists: not one of a
// nation whose capital's province the kingdoms hold or took from it.
bool listed_war(int nation)
{
    const int capital = nation_info[nation].capital_area;
    // Without a usable capital or province the kingdoms cannot be tested for, so the war is
    // listed.
    if (!ainfo.used(capital) || !province_info.used(ainfo[capital].province)) return true;
    const int province = ainfo[capital].province;
    for (int kingdom : {kFirstKingdom, kSecondKingdom}) {
        if (province_info[province].owner == kingdom) return false;
        // The second way to be left out: the kingdom no longer needs to own the province, it is
        // enough that its record names this nation as the previous owner.
        if (nation_info.used(kingdom) && nation_info[kingdom].province_prev_owner[province] == nation) return false;
    }
    return true;
}

// The accesses between the nation q and i, in the order the panel lists them.
void add_accesses(int q, int i, std::vector<std::string>& list)
{
    const int into_i = nation_info[i].access[q];  // q's access into i
    const int into_q = nation_info[q].access[i];  // i's access into q
    // Writes the nation that may enter first and the nation entered last, whichever of the two is
    // q.
    auto entry = [&list](int from, int to, const char* kind) {
        list.push_back(bounded_text("%s (%s Into) %s", name_text(from), kind, name_text(to)));
    };
    // The values 3, 4 and 5 are shown alike. With into_i 2 and into_q 4 the list gets "q (FACC
    // Into) i" and then "i (TEMPACC Into) q", with the names in place of q and i.
    auto temporary = [](int access) { return access >= 3 && access <= 5; };
    if (into_i == 1) entry(q, i, "ACC");
    if (into_i == 2) entry(q, i, "FACC");
    if (into_q == 1) entry(i, q, "ACC");
    if (into_q == 2) entry(i, q, "FACC");
    // Here i's access comes before q's, the reverse of the lasting accesses above.
    if (temporary(into_q)) entry(i, q, "TEMPACC");
    if (temporary(into_i)) entry(q, i, "TEMPACC");
}

void fill_lists(int q, CurrentNationPanelView& view)
{
    const NATION& us = nation_info[q];
    const int united_states = united_states_nation();
    view.enforced_peace_caption = name_of_nation(q);
    // Britain's enforced peace with the United States is added before the loop so that it heads
    // the list. The loop passes over the United States for this list, which keeps it from
    // appearing twice; for another q it is not listed at all.
    if (q == MAJOR_GREAT_BRITAIN && nation_info.used(united_states) && us.enforced_peace[united_states] != 0)
        view.enforced_peace.push_back(months_entry(united_states, us.enforced_peace[united_states]));
    for (int i = 0; i < kNationCount; ++i) {
        if (!nation_info.used(i)) continue;
        // Read from i's record toward q, so the value says what i is to q: an ally, a conquered
        // nation and so on.
        const int r = nation_info[i].relation[q];
        const char* name = name_text(i);
        if (r == RELATION_ALLIED) view.allies.push_back(bounded_text("%s.", name));
        if (r == RELATION_INFLUENCED) view.influenced.push_back(bounded_text("%s.", name));
        if (r == RELATION_CONQUERED || r == RELATION_FREE_STATE) {
            int manpower = 0;
            int income = 0;
            sum_province_values(i, manpower, income);
            // A free state's sums count double: province sums of income 12 and manpower 5 show as
            // "($24/10)", while a conquered nation with the same sums shows "($12/5)".
            const int factor = r == RELATION_FREE_STATE ? 2 : 1;
            auto& list = r == RELATION_FREE_STATE ? view.free_states : view.conquered;
            list.push_back(bounded_text("%s. ($%d/%d)", name, factor * income, factor * manpower));
        }
        if (r == RELATION_WAR && listed_war(i)) view.wars.push_back(bounded_text("%s.", name));
        if (i != united_states && us.enforced_peace[i] != 0) view.enforced_peace.push_back(months_entry(i, us.enforced_peace[i]));
        // The opposite direction to the line above: the months stand in i's record, so this is the
        // peace i keeps toward q.
        if (nation_info[i].enforced_peace[q] != 0)
            view.enforced_peace_to_us.push_back(months_entry(i, nation_info[i].enforced_peace[q]));
        if (us.royal_marriage[i] == 1) view.marriages.push_back(bounded_text("%s.", name));
        if (us.alliance_ban[i] > 0) view.alliance_bans.push_back(months_entry(i, us.alliance_ban[i]));
        add_accesses(q, i, view.accesses);
    }
    // Closed together once the loop is over, because a nation late in the order may still add the
    // first entry to a list.
    for (auto* list : {&view.allies, &view.influenced, &view.conquered, &view.free_states, &view.wars,
                       &view.enforced_peace, &view.enforced_peace_to_us, &view.marriages, &view.alliance_bans,
                       &view.accesses})
        close_list(*list);
}

// A major is judged by its own status value, and values without a case give an empty text. A minor
// is described by its tie to another power, which political_status returns through partner and
// code.
std::string selected_status(int a)
{
    const NATION& n = nation_info[a];
    if (n.kind == NATION_KIND_MAJOR) {
        switch (n.status) {
        case 0: return "Major Status OK";
        case 1: return "Out Of Game";
        case 4:
        case 5: return "Imminent Collapse!";
        default: return "";
        }
    }
    int partner = -1;
    int code = 0;
    political_status(a, partner, code);
    // The partner is tested before the code, since the code has no meaning without a partner to
    // name.
    if (partner == -1) return "Neutral";
    switch (code) {
    case RELATION_INFLUENCED: return name_of_nation(partner) + " Influenced";
    case RELATION_ALLIED: return name_of_nation(partner) + " Ally";
    case RELATION_FREE_STATE: return name_of_nation(partner) + " Free State";
    case RELATION_CONQUERED: return name_of_nation(partner) + " Conquered";
    default: return "";
    }
}

std::string selected_figures(int a)
{
    if (is_major(a)) return bounded_text("%d/%d", nation_income(a, 1), nation_manpower(a));
    int manpower = 0;
    int income = 0;
    sum_province_values(a, manpower, income);
    // A minor with units of its own stands as a free state.
    return bounded_text("%d/%d", income, manpower) + (count_nation_units(a) > 0 ? " [FS]" : "");
}

// Adds what is planned but not yet in force, which depends on the phase. In setup and diplomacy it
// comes from the local nation's own record, apart from the alliance request; in the multiple
// declaration phase the pending declarations of all majors against a minor are listed.
void add_phase_diplomacy(int a, std::vector<std::string>& list)
{
    const int type = current_phase_type();
    if (type == PHASE_SETUP || type == PHASE_DIPLOMACY) {
        const int l = get_local_nation();
        const int c = game_state.current_nation;
        if (nation_info.used(l)) {
            const int dow = relation_of(l, a);
            if (dow == RELATION_DOW_PENDING || dow == RELATION_DOW_PENDING_ALLY) list.push_back(name_of_nation(c) + " DOW");
            // An alliance request is shown only when the local nation is also the current one, so
            // another seat does not see it.
            if (relation_of(c, a) == RELATION_ALLIANCE_REQUESTED && l == c)
                list.push_back(name_of_nation(c) + " Alliance Request");
            const int request = nation_info[l].peace_request[a];
            if (request == 1 || request == 3) list.push_back(name_of_nation(l) + " Suing For Peace!");
            // A nation has two manipulation slots; if both name the same target, each gives its
            // own line with its own money.
            for (int t = 0; t < 2; ++t)
                if (nation_info[l].manipulation_target[t] == a)
                    list.push_back(bounded_text("Manipulating ($%d)", nation_info[l].manipulation_money[t]));
        }
    }
    if (type == PHASE_DIPLOMACY_MULTI_DOW && !is_major(a)) {
        for (int i : nation_info.used_indices()) {
            const int dow = relation_of(i, a);
            if (is_major(i) && (dow == RELATION_DOW_PENDING || dow == RELATION_DOW_PENDING_ALLY))
                list.push_back(name_of_nation(i) + " DOW");
        }
    }
}

std::vector<std::string> selected_relations(int a)
{
    std::vector<std::string> list;
    const NATION& n = nation_info[a];
    for (int i : nation_info.used_indices()) {
        // For a major its own record is enough, but for a minor the war must stand in both
        // records, so a war entered on one side only is not shown.
        const bool war = is_major(a) ? n.relation[i] == RELATION_WAR
                                     : n.relation[i] == RELATION_WAR && nation_info[i].relation[a] == RELATION_WAR;
        if (war) list.push_back("At War With " + name_of_nation(i));
        if (!is_major(i)) continue;
        int access = n.access[i];
        const int holder = controlling_power(i);
        // Without an access of its own, i is shown with the one granted to the power controlling
        // it. If n.access[i] is 0 and the holder's is 2, i is listed with "Forced Access". The
        // index test comes first because there may be no holder.
        if (access == 0 && nation_info.valid_index(holder)) access = n.access[holder];
        if (access == 1) list.push_back(name_of_nation(i) + " Voluntary Access");
        if (access == 2) list.push_back(name_of_nation(i) + " Forced Access");
        if (access >= 3 && access <= 5) list.push_back(name_of_nation(i) + " Temporary Access");
    }
    // The phase's entries come before the closing, so a nation whose only ties are pending ones
    // does not also show "NONE.".
    add_phase_diplomacy(a, list);
    close_list(list);
    return list;
}

}  // namespace

// France and Great Britain get a minus and the other majors a plus. Level 1 gives 0.50 and a
// higher level 1.00, so France at level 2 shows "  - 1.00" and another major at level 1 "  +
// 0.50".
std::string dominance_text(int nation)
{
    if (!is_alternate_dominant_powers_on() || !is_major(nation)) return "";
    const int level = nation_info[nation].dominance;
    if (level <= 0) return "";
    const bool leading = nation == MAJOR_FRANCE || nation == MAJOR_GREAT_BRITAIN;
    if (level == 1) return leading ? "  - 0.50" : "  + 0.50";
    return leading ? "  - 1.00" : "  + 1.00";
}

// Builds the report line by line: domestic trade with the partners contributing to it, then
// Britain's colonial trade, then the American trade or the reasons it is missing.
std::string trade_report(int q)
{
    if (!nation_info.used(q)) return "";
    const NATION& n = nation_info[q];
    const int united_states = united_states_nation();
    std::string report;
    // Without domestic trade the partners are not gone through, but the American part below is
    // still reported.
    if (n.domestic_trade < 1) {
        report = "No Domestic Trade";
    } else {
        report = bounded_text("Domestic Trade: $%d", n.domestic_trade);
        for (int i : nation_info.used_indices()) {
            // The United States is left out here because its trade is reported separately below.
            if (i == united_states || n.trade[i] != 1) continue;
            int first = 0;
            int second = 0;
            int own = 0;
            // Only the returned value is used; first, second and own are there because the call
            // needs somewhere to write them.
            const int t = domestic_trade_value(q, i, 1, first, second, own);
            if (t > 0) report += bounded_text("\n%s Allowing Trade $%d", name_text(i), t);
        }
    }
    // Without the United States in the scenario there is no American trade
    // to report.
    if (!nation_info.used(united_states)) return report;
    const bool britain_at_war = nation_info.used(MAJOR_GREAT_BRITAIN) && at_war(MAJOR_GREAT_BRITAIN, united_states);
    if (q == MAJOR_GREAT_BRITAIN && n.us_trade == 1) {
        const int c = colonial_trade_income(MAJOR_GREAT_BRITAIN);
        if (c > 0)
            report += bounded_text("\nColonial Trade: $%d", c) +
                      (britain_at_war ? "\nGreat Britain AT WAR With United States"
                                      : "\nGreat Britain Not At War With United States");
    }
    const bool denied = nation_info.used(MAJOR_GREAT_BRITAIN) && nation_info[MAJOR_GREAT_BRITAIN].us_trade_denied[q] != 0;
    // Britain always takes this branch, where both lines exclude it, so its American trade shows
    // only as the colonial line above. For another nation both reasons can apply, and then both
    // lines appear.
    if (q == MAJOR_GREAT_BRITAIN || britain_at_war || denied) {
        if (q != MAJOR_GREAT_BRITAIN && britain_at_war) report += "\nNo American Trade";
        if (q != MAJOR_GREAT_BRITAIN && denied) report += "\nAmerican Trade Denied";
    } else {
        report += bounded_text("\nAmerican Trade Active: $%d", american_trade_income(q));
    }
    return report;
}

CurrentNationPanelView current_nation_panel_view()
{
    CurrentNationPanelView view;
    const int q = get_local_nation();
    if (!nation_info.used(q)) return view;
    const NATION& n = nation_info[q];
    view.nation = q;
    view.name = name_of_nation(q);
    view.funds = bounded_text("Funds: $%d", n.money);
    view.income = bounded_text("Income: $%d", nation_income(q, 1));
    const int manpower = nation_manpower(q);
    // The saved manpower is added in brackets only when Prussia is played by a person; a computer
    // Prussia gets the plain figure.
    view.manpower = q == MAJOR_PRUSSIA && human_prussia() ? bounded_text("Manpower: %d (%d)", manpower, n.special_counter)
                                                      : bounded_text("Manpower: %d", manpower);
    view.vps = bounded_text("VPs: %d", n.vp);
    view.zone = label_text(kZoneTextLine + std::clamp(get_political_status_zone(q), 0, 3));
    view.dominance = dominance_text(q);
    view.trade_report = trade_report(q);
    view.naval_warnings_off = n.naval_warnings_off == 1;
    fill_lists(q, view);
    return view;
}

SelectedNationPanelView selected_nation_panel_view(int a)
{
    SelectedNationPanelView view;
    if (!nation_info.used(a)) return view;
    const NATION& n = nation_info[a];
    view.nation = a;
    view.name = name_of_nation(a);
    view.status = selected_status(a);
    view.figures = selected_figures(a);
    // Set for every nation, but a major other than Prussia leaves diplomacy_numbers_shown false,
    // so the caption stays hidden there.
    view.diplomacy_caption = "To Influence/Ally:";
    // Prussia is tested before the kind, so its saved manpower takes the place of the influence
    // and alliance numbers.
    if (a == MAJOR_PRUSSIA) {
        view.diplomacy_numbers_shown = true;
        view.diplomacy_caption = "Saved Manpower";
        view.diplomacy_numbers = bounded_text("     (%d)", n.special_counter);
    } else if (n.kind == NATION_KIND_MINOR) {
        view.diplomacy_numbers_shown = true;
        view.diplomacy_numbers = bounded_text("%d/%d", n.alliance_number, n.influence_number);
    }
    view.dominance = dominance_text(a);
    view.relations = selected_relations(a);
    return view;
}

FreeStatePanelView free_state_panel_view(int a)
{
    FreeStatePanelView view;
    if (!nation_info.used(a)) return view;
    const NATION& n = nation_info[a];
    view.nation = a;
    if (current_phase_type() == PHASE_LAND_MOVE) {
        // The order matters: the old network is cleared first so that nothing of an earlier one
        // remains, and the cost is computed only once the nation's own network is built. In other
        // phases the cost stays empty and the network is not touched.
        clear_supply_network();
        build_supply_network(a);
        view.supply_cost = bounded_text("Current Supply Cost: %d", compute_supply_cost(a));
    }
    view.date = game_date_text();
    view.name = name_of_nation(a);
    view.funds = bounded_text("Funds: $%d", n.money);
    int first = 0;
    int second = 0;
    int own = 0;
    const int trade = domestic_trade_value(a, -1, 1, first, second, own);
    // Income is doubled but trade is not: an income of 10 with trade of 3 shows $23. Manpower
    // below is doubled too.
    view.income = bounded_text("Income: $%d", 2 * nation_income(a, 1) + trade);
    view.manpower = bounded_text("Manpower: %d", 2 * nation_manpower(a));
    // Wars are read from the other nation's record toward a, and without the kingdoms' exception
    // that listed_war makes for the current-nation panel.
    for (int i : nation_info.used_indices())
        if (nation_info[i].relation[a] == RELATION_WAR) view.wars.push_back(name_of_nation(i));
    close_list(view.wars);
    return view;
}

ReinforcementScheduleView reinforcement_schedule(int nation, int position, int highest)
{
    ReinforcementScheduleView view;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow; a
    // negative highest therefore gives position 0.
    view.position = std::clamp(position, 0, std::max(0, highest));
    // Position 14 gives 14 / 12 = 1 year after the first and month 14 % 12 = 2, counted from 0 for
    // January, so March 1806.
    view.date = bounded_text("%d, %s", kFirstGameYear + view.position / 12, month_name(view.position % 12));
    for (int t = 0; t < kScheduleTroops; ++t) {
        // Positions count from 0 and turns from 1, hence the + 1. The current column below uses
        // the game's turn instead, so it stays the same while the player moves the position.
        view.upcoming[t] = std::to_string(force_pool_count_at_turn(nation, view.position + 1, kTroopTypes[t]));
        view.current[t] = std::to_string(force_pool_count(nation, game_state.turn, kTroopTypes[t]));
    }
    return view;
}

// The inverse of the + 1 in reinforcement_schedule: on turn 5 the position is 4, whose upcoming
// column shows turn 5.
int first_schedule_position() { return std::max(0, game_state.turn - 1); }

int nation_entry_capital(const std::string& entry)
{
    // Cuts off whatever follows the name, so "Name. ($24/10)" and "Name. 6 Months" both look up
    // "Name".
    const std::string name = text_before(entry.c_str(), ".");
    const int nation = find_nation(name.c_str());
    if (!nation_info.used(nation)) return -1;
    const int capital = nation_info[nation].capital_area;
    return ainfo.used(capital) ? capital : -1;
}

std::string convert_reinforcements_to_infantry(int nation)
{
    // Tested before the question, so the player is not asked when nothing could be converted.
    if (current_phase_type() != PHASE_BUILDS || !nation_info.used(nation)) return "";
    // The question goes to the current nation, while the conversion applies to the nation passed
    // in, which may be a different one such as a free state.
    const int answer = ask_yes_no(game_state.current_nation, "Conversion To Infantry",
                                  "Convert ALL Remaining Factors To Infantry (CANNOT Undo)?");
    if (answer != ANSWER_YES) return "";
    merge_reinforcement_slots(nation);
    return "ALL Remaining Factors Converted To Infantry!";
}

}  // namespace ardensk
