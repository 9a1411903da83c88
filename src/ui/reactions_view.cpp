/*
 * Fills the dialog's lists from the nation records and keeps every edit in reactions_staging and
 * alliance_requests until ok() hands both over. activate() has to run first: it picks the nation,
 * takes the copies, builds the lines and then the ticks. A click that is accepted changes the
 * staged data, and set_ticks() afterwards derives the ticks from that data, so a refused or
 * ineffective tick disappears by itself. Four lists choose a row of a staged table, and each has a
 * detail list that shows and edits that row.
 */
#include "ui/reactions_view.h"

#include <algorithm>
#include <numeric>

#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/economy/trade.h"

namespace ardensk {

namespace {

// Columns of the row tables that carry a major power.
constexpr int kRowColumns = 10;

// Indexed by REACTION_LIST, so the order must follow that enum; the empty entry 0 lets the
// numbering start at 1.
constexpr const char* kCaptions[kReactionLists + 1] = {
    "",
    "Accept Control Of:",
    "Request / Accept Alliance For:",
    "Allies To Call:",
    "Answer Call From:",
    "If Aggressor/Defender Is:",
    "If Aggressor/Defender Is:",
    "Minor To Support:",
    "If Aggressor(s) Is:",
    "Withdraw DOWs Against Minor(s):",
    "If Aggressor(s) Is:",
    "Grant Access To:",
    "Request / Allow Trade To:",
};

// The list whose selected line chooses the row that a detail list shows.
int row_list_of(int detail)
{
    // The -1 for every other list is what click() tests to tell a detail list from a row list.
    switch (detail) {
    case REACTION_CALL_IF: return REACTION_ALLIES_TO_CALL;
    case REACTION_ANSWER_IF: return REACTION_ANSWER_CALLS;
    case REACTION_SUPPORT_IF: return REACTION_MINOR_SUPPORT;
    case REACTION_WITHDRAW_IF: return REACTION_WITHDRAW_DOWS;
    default: return -1;
    }
}

constexpr int kDetailLists[] = {REACTION_CALL_IF, REACTION_ANSWER_IF, REACTION_SUPPORT_IF, REACTION_WITHDRAW_IF};

// A nation the lists may offer: in use, not hidden by a leading '*', not
// the nation itself, and a minor only while it owns an area.
bool listable(int n, int local)
{
    // The used test comes first, so the later tests read only records in use.
    if (!nation_info.used(n) || n == local || nation_info[n].name[0] == '*') return false;
    if (nation_info[n].kind == NATION_KIND_MINOR) return nation_owns_any_area(n) != 0;
    return nation_info[n].kind == NATION_KIND_MAJOR;
}

void add(ReactionsList& list, int n, std::string item)
{
    // Both vectors grow together: index i must mean the same line in nations and items. Ticks are
    // not added here; fill_lists() sizes them once the lines are complete.
    list.nations.push_back(n);
    list.items.push_back(std::move(item));
}

// Orders a list's lines by their text, keeping each line's nation.
void sort_lines(ReactionsList& list)
{
    // Sorts indices instead of the texts, because two parallel vectors must move alike. With items
    // {"Peru.", "Chile."} and nations {20, 12}, order becomes {1, 0} and the result is Chile with
    // 12, then Peru with 20. Ticks and the selection are not moved, so this belongs before they
    // are set.
    std::vector<std::size_t> order(list.items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&list](std::size_t a, std::size_t b) { return list.items[a] < list.items[b]; });
    ReactionsList sorted;
    for (std::size_t i : order) add(sorted, list.nations[i], list.items[i]);
    list.nations = std::move(sorted.nations);
    list.items = std::move(sorted.items);
}

// The line of list 1: the minor and, when it has one, its political status.
bool control_line(int minor, std::string& line)
{
    int partner = -1;
    int code = 0;
    political_status(minor, partner, code);
    const char* name = nation_info[minor].name;
    const char* suffix = nullptr;
    // Code 0 gives the bare name with a comma; the four listed relations add the partner and a
    // short mark, as in "Greece, (Italy) (A)". With any other code the minor gets no line in list
    // 1, though fill_lists() still puts it in lists 7 and 9.
    switch (code) {
    case 0: line = bounded_text("%s,", name); return true;
    case RELATION_INFLUENCED: suffix = "I"; break;
    case RELATION_ALLIED: suffix = "A"; break;
    case RELATION_FREE_STATE: suffix = "FS"; break;
    case RELATION_CONQUERED: suffix = "C"; break;
    default: return false;
    }
    line = bounded_text("%s, (%s) (%s)", name, nation_name_of(partner), suffix);
    return true;
}

// Only a 1 counts: a row of 0 and -1 entries, where -1 is a detail line that was unticked, leaves
// the row list's line unticked.
int first_ten_has_one(const std::int8_t* row)
{
    for (int i = 0; i < kRowColumns; ++i)
        if (row[i] == 1) return 1;
    return 0;
}

}  // namespace

const char* ReactionsDialog::caption(int list)
{
    return list >= 1 && list <= kReactionLists ? kCaptions[list] : "";
}

void ReactionsDialog::activate()
{
    nation = get_local_nation();
    title = bounded_text("Diplomatic Reactions For %s", nation_name_of(nation));
    // Fresh lists also drop the old selection and enable every list again, so set_ticks() starts
    // from the first row. This happens before the test for an unused nation, which therefore
    // leaves the lists empty.
    for (ReactionsList& list : lists) list = ReactionsList{};
    alliance_requests = AllianceRequests{};
    if (!nation_info.used(nation)) return;
    reactions_staging = nation_info[nation].reactions;
    std::copy(std::begin(nation_info[nation].relation), std::end(nation_info[nation].relation),
              alliance_requests.relation.begin());
    // The order matters: fill_lists() gives each list its ticks vector, and set_ticks() writes
    // into it by index without growing it.
    fill_lists();
    set_ticks();
}

void ReactionsDialog::fill_lists()
{
    const NATION& self = nation_info[nation];
    for (int n = 0; n < NATION::slot_count; ++n) {
        if (!listable(n, nation)) continue;
        const NATION& other = nation_info[n];
        const std::string name = other.name;
        if (other.kind == NATION_KIND_MINOR) {
            std::string line;
            if (control_line(n, line)) add(lists[REACTION_ACCEPT_CONTROL], n, line);
            add(lists[REACTION_MINOR_SUPPORT], n, name + ".");
            add(lists[REACTION_WITHDRAW_DOWS], n, name + ".");
            continue;
        }
        // The detail lists offer every listable major, whatever its relation, while the two call
        // lists below take allies only.
        for (int list : {REACTION_ALLIANCE, REACTION_GRANT_ACCESS, REACTION_CALL_IF, REACTION_ANSWER_IF,
                         REACTION_SUPPORT_IF, REACTION_WITHDRAW_IF})
            add(lists[list], n, name + ".");
        // Reads the relation in the nation's record, not the staged one, so an alliance merely
        // requested in this dialog adds no line here.
        if (self.relation[n] == RELATION_ALLIED) {
            add(lists[REACTION_ALLIES_TO_CALL], n, name + ".");
            add(lists[REACTION_ANSWER_CALLS], n, name + ".");
        }
        // True when exactly one of the two has us_trade equal to 1. Values 1 and 0 list the other
        // nation; 0 and 0, or 1 and 1, do not.
        if ((self.us_trade == 1) != (other.us_trade == 1)) add(lists[REACTION_TRADE], n, name);
    }
    // Only the lists of minors are sorted; majors stay in the order of their nation slots.
    for (int list : {REACTION_ACCEPT_CONTROL, REACTION_MINOR_SUPPORT, REACTION_WITHDRAW_DOWS}) sort_lines(lists[list]);
    for (ReactionsList& list : lists) list.ticks.assign(list.items.size(), 0);
}

// Gives the address of one staged entry, which set_ticks() reads and click() writes, so both use
// the same table and bounds. The call table accepts any nation slot as column, the other three
// only the first ten. A row nation of -1, meaning no row is selected, gives null.
std::int8_t* ReactionsDialog::row_entry(int list, int row_nation, int major)
{
    if (row_nation < 0 || row_nation >= NATION::slot_count || major < 0) return nullptr;
    REACTIONS& r = reactions_staging;
    switch (list) {
    case REACTION_CALL_IF: return major < NATION::slot_count ? &r.allies_to_call[row_nation][major] : nullptr;
    case REACTION_ANSWER_IF: return major < kRowColumns ? &r.answer_calls[row_nation][major] : nullptr;
    case REACTION_SUPPORT_IF: return major < kRowColumns ? &r.minor_support[row_nation][major] : nullptr;
    case REACTION_WITHDRAW_IF: return major < kRowColumns ? &r.withdraw_dows[row_nation][major] : nullptr;
    default: return nullptr;
    }
}

void ReactionsDialog::set_ticks()
{
    const REACTIONS& r = reactions_staging;
    const auto tick_by = [this](int list, auto is_ticked) {
        ReactionsList& l = lists[list];
        for (std::size_t i = 0; i < l.nations.size(); ++i) l.ticks[i] = is_ticked(l.nations[i]) ? 1 : 0;
    };
    tick_by(REACTION_ACCEPT_CONTROL, [&r](int n) { return r.accept_control[n] == 1; });
    tick_by(REACTION_ALLIANCE, [&r](int n) { return r.alliance[n] == 1; });
    tick_by(REACTION_GRANT_ACCESS, [&r](int n) { return r.grant_access[n] == 1; });
    tick_by(REACTION_TRADE, [&r](int n) { return r.trade_requests[n] == 1; });
    tick_by(REACTION_ALLIES_TO_CALL, [&r](int n) { return first_ten_has_one(r.allies_to_call[n]) == 1; });
    tick_by(REACTION_ANSWER_CALLS, [&r](int n) { return first_ten_has_one(r.answer_calls[n]) == 1; });
    tick_by(REACTION_MINOR_SUPPORT, [&r](int n) { return first_ten_has_one(r.minor_support[n]) == 1; });
    tick_by(REACTION_WITHDRAW_DOWS, [&r](int n) { return first_ten_has_one(r.withdraw_dows[n]) == 1; });
    // A row list with lines but no selection gets its first line selected, so its detail list has
    // a row to show. With no lines row_nation stays -1, row_entry() returns null and every detail
    // line is unticked.
    for (int detail : kDetailLists) {
        ReactionsList& rows = lists[row_list_of(detail)];
        if (rows.selected < 0 && !rows.nations.empty()) rows.selected = 0;
        const int row_nation =
            rows.selected >= 0 ? rows.nations[static_cast<std::size_t>(rows.selected)] : -1;
        tick_by(detail, [this, detail, row_nation](int major) {
            const std::int8_t* entry = row_entry(detail, row_nation, major);
            return entry != nullptr && *entry == 1;
        });
        const bool has_rows = !rows.nations.empty();
        // Only the two call pairs are switched off when the nation has no allies to list; the
        // pairs for minors keep their enabled state.
        if (detail == REACTION_CALL_IF || detail == REACTION_ANSWER_IF) {
            rows.enabled = has_rows;
            lists[detail].enabled = has_rows;
        }
    }
}

void ReactionsDialog::click(int list, int item, bool ticked)
{
    if (list < 1 || list > kReactionLists || !nation_info.used(nation)) return;
    ReactionsList& l = lists[list];
    // A click outside the lines or on a disabled list changes no staged data, but the ticks are
    // still set again.
    if (item < 0 || item >= static_cast<int>(l.nations.size()) || !l.enabled) return set_ticks();
    l.selected = item;
    // Stored before the switch because click_trade() reads the ticks of the whole list. The value
    // is provisional: set_ticks() at the end replaces it.
    l.ticks[static_cast<std::size_t>(item)] = ticked ? 1 : 0;
    const int n = l.nations[static_cast<std::size_t>(item)];
    REACTIONS& r = reactions_staging;
    switch (list) {
    // Unticking control or an alliance stores -1, a refusal, while unticking access goes back to
    // 0.
    case REACTION_ACCEPT_CONTROL: r.accept_control[n] = ticked ? 1 : -1; break;
    case REACTION_ALLIANCE: click_alliance(item, ticked); break;
    case REACTION_GRANT_ACCESS: r.grant_access[n] = ticked ? 1 : 0; break;
    case REACTION_TRADE: click_trade(); break;
    default:
        // A detail list writes the row its row list has selected; a row
        // list only chooses that row.
        if (const int rows_list = row_list_of(list); rows_list > 0) {
            // The selected row gives the first index and the clicked major the second. With nation
            // 4 selected in list 3, ticking nation 2 in list 5 sets allies_to_call[4][2] to 1, and
            // set_ticks() then also ticks nation 4 in list 3.
            const ReactionsList& rows = lists[rows_list];
            if (rows.selected < 0) break;
            if (std::int8_t* entry = row_entry(list, rows.nations[static_cast<std::size_t>(rows.selected)], n))
                *entry = ticked ? 1 : -1;
        }
        break;
    }
    set_ticks();
}

void ReactionsDialog::click_alliance(int item, bool ticked)
{
    const int n = lists[REACTION_ALLIANCE].nations[static_cast<std::size_t>(item)];
    const bool british_french = (nation == MAJOR_FRANCE && n == MAJOR_GREAT_BRITAIN) || (nation == MAJOR_GREAT_BRITAIN && n == MAJOR_FRANCE);
    // The refusal returns before anything is staged, so the set_ticks() in click() puts the old
    // tick back.
    if (british_french && no_british_french_alliance_option_on()) {
        show_game_message(nation, kBritishFrenchAllianceRefusal, true);
        return;
    }
    reactions_staging.alliance[n] = ticked ? 1 : -1;
    // At war or allied, the relation stays what it is; otherwise the
    // request is made (or withdrawn) when the dialog is confirmed.
    const auto partner = static_cast<std::size_t>(n);
    // This is the staged relation, so it includes earlier clicks. Ticking and then unticking a
    // neutral major ends at RELATION_NEUTRAL with changed still true.
    const std::int8_t relation = alliance_requests.relation[partner];
    if (relation == RELATION_WAR || relation == RELATION_ALLIED) return;
    alliance_requests.relation[partner] =
        static_cast<std::int8_t>(ticked ? RELATION_ALLIANCE_REQUESTED : RELATION_NEUTRAL);
    alliance_requests.changed[partner] = true;
}

void ReactionsDialog::click_trade()
{
    ReactionsList& l = lists[REACTION_TRADE];
    // Goes through every line, not just the clicked one, so lines ticked earlier are tested again
    // and may bring up the question again. Stopping early clears the entry at hand and leaves
    // those of later lines as they were.
    for (std::size_t i = 0; i < l.nations.size(); ++i) {
        const int n = l.nations[i];
        std::int8_t& entry = reactions_staging.trade_requests[n];
        if (l.ticks[i] != 1) {
            entry = 0;
            continue;
        }
        if (nation_info[nation].relation[n] == RELATION_WAR) {
            show_game_message(-1, bounded_text("%s Is At War With %s! Cannot Trade!", nation_name_of(nation),
                                               nation_name_of(n)),
                              true);
            entry = 0;
            return;
        }
        // A negative imposer means there is no one to ask about. Only ANSWER_NO stops the request.
        if (const int imposer = first_no_trade_imposer(nation); imposer >= 0) {
            const std::string question = bounded_text(
                "You Are Violating An Agreement With %s And They Can DOW You In The Next Diplomacy Phase!",
                nation_name_of(imposer));
            if (ask_yes_no(game_state.current_nation, question, "Proceed With Trade Request?") == ANSWER_NO) {
                entry = 0;
                return;
            }
        }
        entry = 1;
    }
}

void ReactionsDialog::invert_accept_control()
{
    ReactionsList& l = lists[REACTION_ACCEPT_CONTROL];
    // The ticks stay unchanged while the entries are written, so each line turns over from what
    // was shown. An undecided 0 is not restored by a second call: it goes to 1, then to -1.
    for (std::size_t i = 0; i < l.nations.size(); ++i)
        reactions_staging.accept_control[l.nations[i]] = l.ticks[i] == 1 ? -1 : 1;
    set_ticks();
}

void ReactionsDialog::ok() { store_standing_reactions(nation, reactions_staging, alliance_requests); }

}  // namespace ardensk
