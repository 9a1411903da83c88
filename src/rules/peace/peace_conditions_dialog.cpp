/*
 * Holds the logic behind the peace conditions window: which losers are offered, what a click
 * changes and when settings reach the nation record. open_peace_conditions has to run first, as it
 * finds the local nation and loads the working copy, a single block in game_context shared by
 * these functions. Later calls work out the loser again from the selected line, then change the
 * working copy or a list; list changes end in store_surrender_settings. accept_peace_conditions
 * copies the whole block back.
 */
#include "rules/peace/peace_conditions_dialog.h"

#include <algorithm>

#include "model/context/game_context.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/table_text.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/peace/peace_dialog_support.h"

namespace ardensk {

void PeaceCheckList::clear()
{
    items.clear();
    ticks.clear();
    selected = -1;
}

void PeaceCheckList::add(const std::string& text, int tick)
{
    items.push_back(text);
    // Anything but 1 is stored as 0, so a tick is always one of the two values.
    ticks.push_back(tick == 1 ? 1 : 0);
}

int PeaceCheckList::find(const std::string& text) const
{
    const auto at = std::find(items.begin(), items.end(), text);
    return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

bool PeaceCheckList::ticked(int i) const { return i >= 0 && i < size() && ticks[static_cast<std::size_t>(i)] == 1; }

void PeaceCheckList::move(int from, int to, int tick)
{
    if (from < 0 || from >= size() || to < 0 || to >= size()) return;
    const std::string text = items[static_cast<std::size_t>(from)];
    items.erase(items.begin() + from);
    ticks.erase(ticks.begin() + from);
    items.insert(items.begin() + to, text);
    ticks.insert(ticks.begin() + to, tick == 1 ? 1 : 0);
}

SURRENDER_TERMS& surrender_edit_block() { return game_context.peace_edit.surrender_edit; }

// The working copy comes first, and the nation's own block follows only for a valid index. The
// pointers lead to live data, and nothing here marks the nation changed.
std::vector<SURRENDER_TERMS*> peace_blocks(int local)
{
    std::vector<SURRENDER_TERMS*> blocks{&surrender_edit_block()};
    if (nation_info.valid_index(local)) blocks.push_back(&nation_info[local].surrender_terms);
    return blocks;
}

int dialog_loser(const PeaceConditionsDialog& dialog)
{
    if (dialog.loser_line < 0 || dialog.loser_line >= static_cast<int>(dialog.losers.size())) return -1;
    // "France.[WAR]" gives "France". A nation name must therefore hold no full stop, or the search
    // would see only part of it.
    const std::string name = text_before(dialog.losers[static_cast<std::size_t>(dialog.loser_line)].c_str(), ".");
    return name.empty() ? -1 : find_nation(name.c_str());
}

void open_peace_conditions(PeaceConditionsDialog& dialog)
{
    dialog = PeaceConditionsDialog{};
    dialog.local = get_local_nation();
    // Without a valid local nation the dialog stays empty, and accept_peace_conditions later does
    // nothing for the same reason.
    if (!nation_info.valid_index(dialog.local)) return;
    dialog.title = bounded_text("Victory Conditions For %s", nation_info[dialog.local].name);
    // Only the losers a surrender block has lists for are offered.
    for (int n = 0; n < kSurrenderLosers; ++n) {
        if (n == dialog.local || !nation_info.used(n) || nation_info[n].kind != NATION_KIND_MAJOR) continue;
        const bool war = relation_of(dialog.local, n) == RELATION_WAR;
        dialog.losers.push_back(bounded_text("%s.%s", nation_info[n].name, war ? "[WAR]" : ""));
    }
    // Must come before the first loser's lists are shown, because their mode is read from the
    // working copy.
    surrender_edit_block() = nation_info[dialog.local].surrender_terms;
    if (dialog.losers.empty()) {
        game_context.peace_edit.last_loser_shown = -1;
        return;
    }
    dialog.loser_line = 0;
    game_context.peace_edit.last_loser_shown = dialog_loser(dialog);
    show_surrender_settings_for(dialog, dialog.local, true);
}

void select_peace_loser(PeaceConditionsDialog& dialog, int line)
{
    if (line < 0 || line >= static_cast<int>(dialog.losers.size())) return;
    dialog.loser_line = line;
    const int loser = dialog_loser(dialog);
    // The comparison needs the previous loser, so last_loser_shown is updated only afterwards.
    show_surrender_settings_for(dialog, dialog.local, loser != game_context.peace_edit.last_loser_shown);
    game_context.peace_edit.last_loser_shown = loser;
}

void show_surrender_settings_for(PeaceConditionsDialog& dialog, int winner, bool refill)
{
    const int loser = dialog_loser(dialog);
    if (loser == -1) {
        show_message_box("Cannot Find Nation Number!");
        return;
    }
    // A nation that was found but has no place in the surrender block is passed over without a
    // message.
    if (!valid_peace_loser(loser)) return;
    const int mode = surrender_edit_block().surrender_mode[loser];
    dialog.give_conditional = mode == 0;
    // The lists are filled before fill_victory_conditions, which moves the stored choices to their
    // tops.
    fill_conditions_list(dialog, mode);
    if (refill) fill_removal_lists(dialog, winner);
    fill_victory_conditions(dialog, loser);
    fill_separate_peace_list(dialog, winner, loser);
}

void click_peace_list(PeaceConditionsDialog& dialog, PeaceList list)
{
    if (list < 0 || list >= kPeaceListCount || list == PEACE_LIST_CORPS_NAMES) return;
    if (list == PEACE_LIST_OFFER) {
        PeaceCheckList& offers = dialog.lists[PEACE_LIST_OFFER];
        if (offers.selected < 0 || offers.selected >= offers.size()) return;
        for (int i = 0; i < offers.size(); ++i) offers.ticks[static_cast<std::size_t>(i)] = i == offers.selected ? 1 : 0;
    }
    store_surrender_settings(dialog);
}

void click_accept_informal(PeaceConditionsDialog& dialog, bool ticked)
{
    dialog.accept_informal = ticked;
    const int loser = dialog_loser(dialog);
    if (valid_peace_loser(loser)) surrender_edit_block().offers[loser].accept_informal = ticked ? 1 : 0;
}

void click_give_conditional(PeaceConditionsDialog& dialog, bool ticked)
{
    dialog.give_conditional = ticked;
    const int loser = dialog_loser(dialog);
    if (!valid_peace_loser(loser)) return;
    // A ticked box means mode 0. The conditions open in the two modes differ, so the list is built
    // anew.
    surrender_edit_block().surrender_mode[loser] = ticked ? 0 : 1;
    fill_conditions_list(dialog, surrender_edit_block().surrender_mode[loser]);
}

void move_peace_item(PeaceConditionsDialog& dialog, PeaceList list, int step)
{
    if (list < PEACE_LIST_CONDITIONS || list > PEACE_LIST_PROVINCES) return;
    PeaceCheckList& moved = dialog.lists[list];
    const int from = moved.selected;
    if (from < 0 || from >= moved.size() || step == 0) return;
    const int last = moved.size() - 1;
    const int to = step > 0 ? (from == 0 ? last : from - 1) : std::min(from + 1, last);
    moved.move(from, to, moved.ticks[static_cast<std::size_t>(from)]);
    moved.selected = to;
    if (list == PEACE_LIST_CORPS) {
        PeaceCheckList& twin = dialog.lists[PEACE_LIST_CORPS_NAMES];
        // The twin makes the same move, so that a line number means the same corps in both lists.
        // It keeps its own tick.
        twin.move(from, to, twin.ticked(from) ? 1 : 0);
    }
    store_surrender_settings(dialog);
}

void accept_peace_conditions(const PeaceConditionsDialog& dialog)
{
    if (!nation_info.valid_index(dialog.local)) return;
    // The block is replaced whole, so edits for losers chosen earlier in this showing are saved
    // along with those for the selected one.
    nation_info[dialog.local].surrender_terms = surrender_edit_block();
    mark_nation_changed(dialog.local);
}

}  // namespace ardensk
