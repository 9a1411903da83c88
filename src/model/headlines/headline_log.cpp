/*
 * Keeps the headline lists, the status line and the queue of early headlines in the game context.
 * New lines go in at index 0, and the game host is told after a change to what the window shows. A
 * nation's log mark is the list length from which its new lines are counted, so the clear commands
 * check that count first and set the mark again once lines are gone.
 */
#include "model/headlines/headline_log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "model/queries/forces_due_texts.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/game_host.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_record.h"

namespace ardensk {

namespace {

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

void notify() { game_host().headlines_changed(); }

}  // namespace

HeadlineLog& headline_log() { return game_context.headlines.log; }

const char* month_name(int month)
{
    // An index outside 0 to 11 gives an empty text, not null, so callers can format it or build a
    // string from it.
    return month >= 0 && month < 12 ? kMonthNames[month] : "";
}

void add_headline(const std::string& text)
{
    const char* month = month_name(game_state.month);
    char line[kMessageBufferSize];
    // Year 1805 and month 0 give "1805, Jan " and the text; snprintf cuts a line longer than the
    // buffer.
    std::snprintf(line, sizeof line, "%d, %.3s %s", static_cast<int>(game_state.year), month, text.c_str());
    add_headline_text(line);
}

void add_headline_text(const std::string& text)
{
    HeadlineLog& log = headline_log();
    log.headlines.insert(log.headlines.begin(), text);
    log.log.insert(log.log.begin(), text);
    notify();
}

void clear_headlines()
{
    headline_log().headlines.clear();
    headline_log().log.clear();
    notify();
}

void queue_headline(const std::string& text)
{
    for (auto& slot : pending_headlines) {
        // A zero first byte marks a free slot, so queueing an empty text leaves its slot free.
        if (slot[0] != '\0') continue;
        std::snprintf(slot, sizeof slot, "%s", text.c_str());
        return;
    }
}

void flush_pending_headlines()
{
    // The date is that of the flush, not of the queueing, and the last slot used ends on top.
    // strnlen keeps the read inside the slot.
    for (const auto& slot : pending_headlines)
        if (slot[0] != '\0') add_headline(std::string(slot, strnlen(slot, sizeof slot)));
    clear_pending_headlines();
}

void clear_pending_headlines() { std::memset(pending_headlines, 0, sizeof pending_headlines); }

std::string headlines_as_text()
{
    std::string text;
    for (const auto& line : headline_log().headlines) text += line + "\n";
    return text;
}

int count_new_log_lines(int nation)
{
    if (!nation_info.used(nation)) return 0;
    // The cast comes before the subtraction, so 2 lines against a mark of 5 give -3 and not a huge
    // unsigned number.
    return static_cast<int>(headline_log().headlines.size()) - nation_info[nation].log_mark;
}

namespace {

// The clear commands work only while the nation's phase has added nothing.
bool may_clear_headlines(int local_nation)
{
    // Passing also proves that the nation's record is in use, which the callers rely on when they
    // write its log mark.
    if (nation_info.used(local_nation) && count_new_log_lines(local_nation) == 0) return true;
    const std::string title = nation_info.used(local_nation) ? nation_info[local_nation].name : kGameMessageTitle;
    window_seam().show_message(title, kClearHeadlinesRefusal, true);
    return false;
}

}  // namespace

bool clear_selected_headlines(int local_nation, const std::vector<int>& selected)
{
    if (!may_clear_headlines(local_nation)) return false;
    HeadlineLog& log = headline_log();
    std::vector<int> rows = selected;
    std::sort(rows.begin(), rows.end());
    // A row given twice would otherwise also remove the line that moved up into its place.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the bottom up, so that each index still names the line selected.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const auto row = static_cast<std::size_t>(*it);
        if (*it < 0 || row >= log.headlines.size()) continue;
        log.headlines.erase(log.headlines.begin() + *it);
        // The log can be longer, since the Delete key leaves it alone, but both lists grow at the
        // front: with 2 headlines over 7 log lines, rows 0 and 1 still match.
        if (row < log.log.size()) log.log.erase(log.log.begin() + *it);
    }
    // Removing 3 of 10 lines sets the mark to 7, so the count of new lines stays 0 and a further
    // clear is allowed.
    nation_info[local_nation].log_mark = static_cast<std::int32_t>(log.headlines.size());
    notify();
    return true;
}

bool clear_all_headlines(int local_nation)
{
    if (!may_clear_headlines(local_nation)) return false;
    clear_headlines();
    nation_info[local_nation].log_mark = 0;
    return true;
}

bool delete_key_on_headlines(int local_nation)
{
    if (!may_clear_headlines(local_nation)) return false;
    headline_log().headlines.clear();
    // With a mark left at 7, the next 3 headlines would count as -4.
    nation_info[local_nation].log_mark = 0;
    notify();
    return true;
}

StatusLine& status_line() { return game_context.headlines.status; }

namespace {

// What is left to place: for the free state whose area is selected when the
// local nation holds it so, else for the local nation.
std::string forces_due_prompt()
{
    const int local = get_local_nation();
    // With no area in use selected, home is -1 and the prompt falls back to the local nation.
    const int home = ainfo.used(Edit_Area) ? ainfo[Edit_Area].nation : -1;
    return forces_due_text(home >= 0 && relation_of(local, home) == RELATION_FREE_STATE ? home : local);
}

}  // namespace

void show_status(const std::string& text)
{
    status_line() = StatusLine{text, false, -1};
    notify();
}

void show_error(int number, bool beep, const std::string& detail)
{
    status_line() = StatusLine{detail.empty() ? error_text(number) : error_text(number) + ": " + detail, true, number};
    notify();
    if (beep) window_seam().beep();
}

void show_mode_status(int mode)
{
    const int nation = game_state.current_nation;
    const int message = first_pending_interaction(nation);
    if (message >= 0) {
        show_status(pending_interactions[nation][message].text);
        return;
    }
    if (mode == kMapModeNone) {
        const int type = current_phase_type();
        if (type == PHASE_SETUP || type == PHASE_BUILDS) show_status(forces_due_prompt());
        // Returning here in other phases too keeps the final call from blanking a line already
        // shown.
        return;
    }
    show_status(mode == kMapModeMoveUnit ? label_text(kMoveUnitPromptLine) : std::string());
}

}  // namespace ardensk
