/*
 * Converts turn numbers to dates and answers questions about the state of play from the shared
 * stores. Turns count months from 0 at the scenario's start year, which is read again from the
 * header text on each conversion. Month numbers from turn_to_date run 1 to 12, while month_index,
 * the season test and the month names count from 0, so callers must not mix the two.
 */
#include "model/queries/calendar.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/play_order.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "platform/paths.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kOrderSlots = 10;

int floor_month(int turn)
{
    // The remainder of a negative number is negative in C++; adding 12 brings it back into range,
    // so -1 gives 11.
    return ((turn % 12) + 12) % 12;
}

}  // namespace

int month_index(const char* name)
{
    if (name == nullptr) return -1;
    for (int month = 0; month < 12; ++month) {
        if (std::strcmp(month_name(month), name) == 0) return month;
    }
    return -1;
}

int scenario_start_year()
{
    const char* text = db_header.start_year;
    int year = 0;
    // The field may be full with no terminator, so strnlen bounds the parse. Digits at the front
    // are enough; text with none, a year of 0 or an overflowing number falls back to
    // kFirstGameYear.
    const auto [end, error] = std::from_chars(text, text + strnlen(text, sizeof db_header.start_year), year);
    (void)end;
    return error == std::errc{} && year > 0 ? year : kFirstGameYear;
}

void turn_to_date(int turn, int& year, int& month)
{
    if (turn < 0) turn = 0;
    year = scenario_start_year() + turn / 12;
    // With a start year of 1805, turn 14 gives 1806 and month 3.
    month = turn % 12 + 1;
}

std::string date_text(int turn, bool short_name)
{
    if (turn < 0) turn = 0;
    const char* name = month_name(floor_month(turn));
    const int year = scenario_start_year() + turn / 12;
    return short_name ? bounded_text("%d, %.3s", year, name) : bounded_text("%d, %s", year, name);
}

int is_quarter_end_month(int month)
{
    return is_quarter_month(month) ? 1 : 0;
}

int current_season()
{
    const int month = game_state.month;
    // Months count from 0 here, so December (11) needs its own test before the rising comparisons.
    if (month == 11 || month <= 1) return SEASON_WINTER;
    if (month <= 4) return SEASON_SPRING;
    if (month <= 7) return SEASON_SUMMER;
    return SEASON_AUTUMN;
}

void phase_order_text(std::string& text)
{
    const int group = phase_group_of_index(game_state.phase);
    if (group < 0) return;
    std::string slots[kOrderSlots];
    int filled = 0;
    // Scanning position by position sorts the powers without a separate sort. Powers sharing a
    // position follow nation order, and one whose position lies outside 0..9 is left out.
    for (int position = 0; position < kOrderSlots; ++position) {
        for (int n : nation_info.used_indices()) {
            const NATION& nation = nation_info[n];
            if (nation.kind != NATION_KIND_MAJOR || !status_takes_part_in_play(nation.status) || nation.play_order[group][1] != position) continue;
            if (filled == kOrderSlots) continue;
            slots[filled++] = bounded_text(n == game_state.current_nation ? "<%s>" : "[%s]", nation.name);
        }
    }
    for (int i = 0; i < filled; ++i) text += slots[i];
}

int find_winning_nation()
{
    int winner = -1;
    double best = 0.0;
    for (int n = 0; n < kPlayerCount; ++n) {
        const NATION* nation = nation_info.find(n);
        // Skipping a need of 0 or less also protects the division below.
        if (nation == nullptr || nation->status != NATION_STATUS_NORMAL || nation->vp_needed <= 0 ||
            nation->vp < nation->vp_needed)
            continue;
        // The cast keeps the fraction: 60 of 50 is 1.2 and 45 of 30 is 1.5, but whole-number
        // division would make both 1.
        const double ratio = static_cast<double>(nation->vp) / nation->vp_needed;
        if (winner < 0 || ratio > best) {
            winner = n;
            best = ratio;
        }
    }
    return winner;
}

int count_major_powers()
{
    int count = 0;
    // Status is not looked at, so major powers out of play count as well.
    for (const NATION& nation : nation_info) count += nation.kind == NATION_KIND_MAJOR ? 1 : 0;
    return count;
}

std::string leader_picture_file(int unit)
{
    const COUNTER* counter = unit_info.find(unit);
    if (counter == nullptr) return "";
    const int owner = counter->lender != -1 ? counter->lender : counter->nation;
    const char* nation = nation_info[owner].name;
    const char* name = counter->name;
    const std::size_t name_length = strnlen(name, sizeof counter->name);
    // A name of three letters or fewer has nothing to skip to, so the file name is then tried
    // without letters.
    const std::string letters = name_length > 3 ? std::string(name + 3, std::min<std::size_t>(3, name_length - 3)) : "";
    const std::string by_name = bounded_text(".\\Graphics\\counters\\%.3sldrpic%s.bmp", nation, letters.c_str());
    // Only the existence test uses the resolved path; the relative name is returned. The fallback
    // name is not checked.
    if (std::filesystem::exists(resolve_game_path(by_name))) return by_name;
    return bounded_text(".\\Graphics\\counters\\%.3sldrpic%d.bmp", nation, unit);
}

}  // namespace ardensk
