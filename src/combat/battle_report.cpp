/*
 * Turns a battle record and the combat block into lines of text and sends them to the headlines
 * and the players. compose_battle_report picks a naval, field or siege report by battle type, and
 * each of these feeds a ReportWriter, which collects the lines in order. The writer decides at
 * construction whether the report is quiet; always adds a line regardless, detail only when the
 * report is not quiet. Dice, losses and pursuit come from the shared combat_block, so the report
 * must be composed while that block still holds this battle. write_battle_report then sends the
 * finished lines one by one.
 */
#include "combat/battle_report.h"

#include <cstdio>

#include "combat/pursuit.h"
#include "model/areas/area_unit_sums.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/battle_record_sides.h"
#include "model/queries/nation_queries.h"
#include "model/session/option_queries.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/rules_tables.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/minicode/minicode_builders.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// The option slot that keeps the reports of battles between computer
// players to their headings, forces and result.
constexpr int kQuietReportOption = 19;
constexpr int kChitNameSize = 30;

// Indexed by chit number, so the order of the names must match the numbering of the chits. The
// same holds for the defence names below.
constexpr char kAttackChitNames[kAttackChitCount][kChitNameSize] = {"Outflank", "Assault", "Esc Assault", "Echelon",
                                                                     "Probe"};
constexpr char kDefenseChitNames[kDefenseChitCount][kChitNameSize] = {
    "Outflank", "Counter Attack", "Esc Counter Attack", "Cordon", "Withdraw", "Defend"};

// Collects the lines of one report and answers questions about the battle's two sides, where side
// 0 is the attacker and side 1 the defender. It keeps a reference to the record, not a copy, so
// the record must outlive the writer and changes made to it during the report are seen at once.
class ReportWriter {
public:
    ReportWriter(const BATTLE& b, int area, int slot) : b_(b), area_(area), slot_(slot)
    {
        const bool computers = is_computer_player(b.attacker) == 1 && is_computer_player(b.defender) == 1;
        both_computers_ = computers;
        // The option is looked up only for battles between two computer players, so a battle with
        // a human side is reported in full whatever the option says. The used check keeps a
        // missing option from being read.
        quiet_ = computers && option_table.used(kQuietReportOption) && option_table[kQuietReportOption].on != 0;
    }

    BattleReport report;

    const BATTLE& battle() const { return b_; }
    int area() const { return area_; }
    int slot() const { return slot_; }
    bool both_computers() const { return both_computers_; }
    int nation(int side) const { return side == 0 ? b_.attacker : b_.defender; }
    const char* name(int side) const { return nation_name_of(nation(side)); }

    template <typename... Args>
    void always(const char* format, Args... args)
    {
        // Without arguments the text is stored as it stands, so a percent sign in it is not taken
        // as a format.
        if constexpr (sizeof...(Args) == 0) {
            report.lines.emplace_back(format);
        } else {
            // Longer lines are cut to 511 characters plus the terminator, and a formatting error
            // leaves an empty line rather than undefined text.
            char text[512];
            if (std::snprintf(text, sizeof text, format, args...) < 0) text[0] = '\0';
            report.lines.emplace_back(text);
        }
    }

    template <typename... Args>
    void detail(const char* format, Args... args)
    {
        if (!quiet_) always(format, args...);
    }

    // Takes text that is already built, so it is neither read as a format nor cut to the buffer
    // size of always.
    void detail_text(const std::string& text)
    {
        if (!quiet_) report.lines.push_back(text);
    }

    // "%s Casualties:" with " %d %s" for each troop type lost.
    void casualties(int side, const std::int32_t* by_type)
    {
        std::string text = std::string(name(side)) + " Casualties:";
        for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
            // Types without losses are left out, but the heading is still written when nothing was
            // lost.
            if (by_type[t] <= 0) continue;
            text += " " + std::to_string(by_type[t]) + " " + troop_type_name(t);
        }
        detail_text(text);
    }

    // The die, percentage and morale loss of round r (0..2) of a day row.
    void round_line(int row, int side, int r)
    {
        // Each day row holds three rounds of side 0 followed by three of side 1. Example: side 1
        // in its second round, r = 1, reads entry 4.
        const int index = side * 3 + r;
        detail("R%d: %s Die %d, Perc %d, Mrl %1.2f", r + 1, name(side), combat_block.day_die[row][index],
               combat_block.day_loss_percent[row][index], static_cast<double>(combat_block.day_morale_loss[row][index]));
    }

    // Every land round of a day row in which either side rolled: both
    // sides' dice lines, then each side's own casualties of the round.
    void land_rounds(int row)
    {
        for (int r = 0; r < 3; ++r) {
            // A round without dice is skipped, not taken as the end, so a later round that was
            // rolled is still reported.
            if (combat_block.day_die[row][r] == 0 && combat_block.day_die[row][3 + r] == 0) continue;
            round_line(row, 0, r);
            round_line(row, 1, r);
            casualties(0, combat_block.day_casualties[row][0][r]);
            casualties(1, combat_block.day_casualties[row][1][r]);
        }
    }

private:
    const BATTLE& b_;
    int area_;
    int slot_;
    bool both_computers_ = false;
    bool quiet_ = false;
};

// The side's first-day commander, -1 when it had none.
int start_leader(const BATTLE& b, int side)
{
    const int leader = b.start_leader[side];
    // The stored number may be -1 or a slot no longer in use, so used is asked before the kind is
    // read.
    return unit_info.used(leader) && unit_kind(leader) == UNIT_KIND_LEADER ? leader : -1;
}

// "%s, %s, %d <units>, %d <factors>" with the first-day commander, or
// without one "%s, %d <units>, %d <factors>".
void force_line(ReportWriter& w, int side, int units, const char* unit_word, int factors, const char* factor_word)
{
    const int leader = start_leader(w.battle(), side);
    // The name carries its own comma, so that without a commander the format below leaves no gap.
    // The string must stay alive until the line is written, because only its character pointer is
    // passed on.
    const std::string commander = leader != -1 ? std::string(get_unit_display_name(leader)) + ", " : "";
    w.always("%s, %s%d %s, %d %s", w.name(side), commander.c_str(), units, unit_word, factors, factor_word);
}

// The naval die bonus marker of a side: its battle bonus or the wind gauge,
// then the dominance rules.
int naval_bonus_marker(const BATTLE& b, int side)
{
    const int nation = side == 0 ? b.attacker : b.defender;
    // A nation number outside the table gets no marker; the check also guards the table read
    // below.
    if (!nation_info.valid_index(nation)) return 0;
    const NATION& n = nation_info[nation];
    const bool gauge = b.wind_gauge == side;
    // Battle bonus and wind gauge do not add up: a side with both still gets 1.
    int bonus = (side == 0 ? n.battle_bonus >= 1 : n.battle_bonus > 0) || gauge ? 1 : 0;
    // Dominance 2 overrides the value above: Great Britain drops to 0 even with the wind gauge,
    // while Prussia and Austria get 1 even without it.
    if (n.dominance == 2 && nation == MAJOR_GREAT_BRITAIN) bonus = 0;
    if (n.dominance == 2 && (nation == MAJOR_PRUSSIA || nation == MAJOR_AUSTRIA)) bonus = 1;
    return bonus;
}

// Takes the record as writable because it may set the round number before reading the dice.
void naval_report(ReportWriter& w, BATTLE& b)
{
    w.always("NAVAL BATTLE: %s Attacking %s At %s", w.name(0), w.name(1), ainfo[w.area()].name);
    // start_counts keeps both sides' figures in one array: entries 1 and 3 are the fleets of
    // attacker and defender, 6 and 7 their ships. The land reports read entries 0, 2, 4 and 5
    // instead.
    for (int side = 0; side < 2; ++side)
        force_line(w, side, b.start_counts[side == 0 ? 1 : 3], "Fleet(s)", b.start_counts[side == 0 ? 6 : 7], "Ships");
    const std::int32_t* wind = combat_block.wind_dice;
    // A sum of 0 over the four wind entries means that no dice were thrown, so the gauge is
    // reported as automatic.
    if (wind[0] + wind[1] + wind[2] + wind[3] < 1)
        w.detail("Wind Gauge: Automatic!");
    else
        w.detail("Wind Gauge: %s %d(%d) %s %d(%d)", w.name(0), wind[0], wind[2], w.name(1), wind[1], wind[3]);
    if (b.wind_gauge == 0 || b.wind_gauge == 1)
        w.detail("%s Has Wind Gauge!", w.name(b.wind_gauge));
    else
        w.detail("No Wind Gauge!");

    // A battle still at round 0 is counted as being in its first round, so that one round is
    // reported. The change is made in the battle record itself and remains after the report.
    if (b.round == 0) b.round = 1;
    const int row = combat_day_row(b.day);
    // A day row has room for three rounds per side; a higher count would read into the other
    // side's entries.
    const int rounds = b.round < 3 ? b.round : 3;
    // A day outside the block gives row -1, and the condition then skips the rounds altogether
    // instead of indexing with it.
    for (int r = 0; row >= 0 && r < rounds; ++r) {
        for (int side = 0; side < 2; ++side) {
            const int die = combat_block.day_die[row][side * 3 + r];
            const int percentage = combat_block.day_loss_percent[row][side * 3 + r];
            const int bonus = naval_bonus_marker(b, side);
            // The marker is printed beside the die and not added to it: die 4 with marker 1 reads
            // 4(1). It is left out when a minor nation fights alone on the side.
            if (bonus == 1 && get_side_minor_nation(w.area(), w.slot(), side) == -1)
                w.detail("%s Die %d(%d), Perc %d%%", w.name(side), die, bonus, percentage);
            else
                w.detail("%s Die %d, Perc %d%%", w.name(side), die, percentage);
        }
        // The casualties of the day being reported, not always the first day's.
        for (int side = 0; side < 2; ++side) w.casualties(side, combat_block.day_casualties[row][side][r]);
    }
    if (b.winner != kBattleNoWinner && (b.winner == b.attacker || b.winner == b.defender))
        w.always("%s WINS!", nation_name_of(b.winner));
    else if (b.winner == kBattleNoWinner)
        w.always("NAVAL BATTLE Inconclusive");
}

// Looks for the name in the rules table first when a human takes part, then in the built-in lists.
// The pointer refers to those tables, not to a copy.
const char* chit_name(const ReportWriter& w, int side, int chit)
{
    const int count = side == 0 ? kAttackChitCount : kDefenseChitCount;
    if (!w.both_computers()) {
        // A human side picked from the chit lists, which are the keys of the
        // combat-options table in its order.
        const int table = find_table(kCombatOptionsTable);
        // A missing table, a chit outside its rows or an empty key falls through to the built-in
        // names.
        if (table >= 0 && chit >= 0 && chit < kTableRows) {
            const RULES_TABLE& t = rules_tables[table];
            const char* key = side == 0 ? t.column_keys[chit] : t.row_keys[chit];
            if (key[0] != '\0') return key;
        }
    }
    // A number outside the side's list gives an empty name, so the chit line can still be written.
    if (chit < 0 || chit >= count) return "";
    return side == 0 ? kAttackChitNames[chit] : kDefenseChitNames[chit];
}

void pursuit_lines(ReportWriter& w, int pursuer)
{
    // Each side has its own run of kPursuitResultEntries values, in the order class, die,
    // modifier, percentage loss. The net value is not stored but added here: die 4 with modifier
    // -1 shows 3.
    const std::int32_t* p = &combat_block.pursuit_result[pursuer * kPursuitResultEntries];
    w.detail("%s Pursuit: Class:%d  Die:%d Mod:%d Net:%d Perc Loss:%d", w.name(pursuer), p[0], p[1], p[2], p[1] + p[2],
             p[3]);
    const int beaten = 1 - pursuer;
    // The losses are read for the other side, since the pursuer inflicts them.
    const std::int32_t* losses = combat_block.side_eliminated_factors[beaten];
    std::string text = std::string(w.name(beaten)) + " Pursuit Losses:";
    bool any = false;
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t) {
        if (losses[t] == 0) continue;
        text += " " + std::to_string(losses[t]) + " " + troop_type_name(t);
        any = true;
    }
    if (!any) text += " None";
    w.detail_text(text);
}

// The class is the first entry of the side's run; the callers take 0 to mean that there was no
// pursuit to report.
int pursuit_class_of(int side) { return combat_block.pursuit_result[side * kPursuitResultEntries]; }

void field_result(ReportWriter& w, const BATTLE& b)
{
    for (int winner = 0; winner < 2; ++winner) {
        // At most one side passes this test, and the return below then ends the function, so the
        // inconclusive lines are not added to a decided battle.
        if (b.winner == kBattleNoWinner || b.winner != w.nation(winner)) continue;
        const int beaten = 1 - winner;
        if (pursuit_class_of(winner) != 0) {
            w.detail("%s Breaks, %s Pursuit!", w.name(beaten), w.name(winner));
            pursuit_lines(w, winner);
        } else {
            // The result stands in every report, a quiet one too.
            w.always("%s Breaks, %s WINS!", w.name(beaten), w.name(winner));
        }
        return;
    }
    if (b.winner != kBattleNoWinner) return;
    // Without a winner either side may still have a pursuit on record, so both are looked at.
    for (int side = 0; side < 2; ++side)
        if (pursuit_class_of(side) != 0) pursuit_lines(w, side);
    w.always("Battle Inconclusive");
}

void field_report(ReportWriter& w, const BATTLE& b)
{
    w.always("LAND BATTLE: %s Attacking %s At %s", w.name(0), w.name(1), ainfo[w.area()].name);
    for (int side = 0; side < 2; ++side)
        force_line(w, side, b.start_counts[side == 0 ? 0 : 2], "Corps", b.start_counts[side == 0 ? 4 : 5], "Factors");
    // The second limit keeps the day within the block's rows; beyond it combat_day_row gives -1,
    // which must not be used as an index.
    for (int day = 1; day <= combat_block.days && day <= kCombatBlockDays; ++day) {
        const int row = combat_day_row(day);
        // Trivial combat is reported without chits, but its rounds are listed like those of other
        // field battles.
        if (b.type == BATTLE_TYPE_TRIVIAL) {
            w.detail("Day %d Trivial Combat", day);
        } else {
            w.detail("Day %d Chits %s: %s  %s: %s", day, w.name(0), chit_name(w, 0, combat_block.day_chit[row][0]),
                     w.name(1), chit_name(w, 1, combat_block.day_chit[row][1]));
        }
        w.land_rounds(row);
        for (int side = 0; side < 2; ++side)
            if (combat_block.guard_commitment[side] != 0) w.detail("%s Commits The Guard!", w.name(side));
    }
    field_result(w, b);
}

int siege_side_factors(const ReportWriter& w, int side)
{
    const int start = w.battle().start_counts[side == 0 ? 4 : 5];
    // A starting count of 0 is replaced by the nation's present land factors in the area, field
    // and city added together. Example: 0 at the start with 5 in the field and 3 in the city
    // reports 8.
    if (start != 0) return start;
    return sum_own_field_land_factors(w.nation(side), w.area()) + sum_own_city_land_factors(w.nation(side), w.area());
}

void siege_report(ReportWriter& w, const BATTLE& b)
{
    // The word CITY needs both conditions: a garrison attack with a human side is still headed
    // SIEGE.
    const bool city = w.both_computers() && b.type == BATTLE_TYPE_GARRISON_ATTACK;
    w.always("%s BATTLE: %s Assaulting %s At %s", city ? "CITY" : "SIEGE", w.name(0), w.name(1), ainfo[w.area()].name);
    for (int side = 0; side < 2; ++side) w.always("%s, %d Factors", w.name(side), siege_side_factors(w, side));
    // With fog of war on, the report ends after the heading and the two force lines, with result
    // 0; days and dice are withheld.
    if (is_fog_of_war_on()) {
        w.report.result = 0;
        return;
    }
    for (int day = 1; day <= combat_block.days && day <= kCombatBlockDays; ++day) {
        const int row = combat_day_row(day);
        w.detail("Day %d Siege Battle Trivial Combat", day);
        w.land_rounds(row);
    }
    if (b.winner == kBattleNoWinner) w.always("Siege Battle Inconclusive");
}

}  // namespace

// Builds the whole report before anything is sent. An area or slot outside gives no lines and
// result 0, and a battle type not named in the switch gives a report without lines. A naval battle
// may have its round number set on the way.
BattleReport compose_battle_report(int area, int slot)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr || !ainfo.used(area)) return BattleReport{{}, 0};
    ReportWriter w(*b, area, slot);
    switch (b->type) {
        case BATTLE_TYPE_NAVAL:
        case BATTLE_TYPE_INTERCEPTION:
        case BATTLE_TYPE_PORT_ATTACK:
        case BATTLE_TYPE_FLEET_ENTRY: naval_report(w, *b); break;
        case BATTLE_TYPE_FIELD:
        case BATTLE_TYPE_TRIVIAL: field_report(w, *b); break;
        case BATTLE_TYPE_SIEGE:
        case BATTLE_TYPE_GARRISON_ATTACK: siege_report(w, *b); break;
        default: break;
    }
    return w.report;
}

int write_battle_report(int sender, int area, int slot)
{
    const BattleReport report = compose_battle_report(area, slot);
    // Each line goes to the headlines and then to the broadcast before the next one follows, so
    // both receive the report in the same order. A report without lines sends nothing, yet its
    // result is still returned.
    for (const std::string& line : report.lines) {
        add_headline(line);
        mc_broadcast_text(sender, line.c_str());
    }
    return report.result;
}

}  // namespace ardensk
