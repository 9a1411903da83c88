// The peace conditions window without its widgets: the lists it shows for
// the loser chosen, what each click does to them, and how they are stored
// into the local nation's surrender block. The window edits the working copy
// (`surrender_edit`); list clicks and moves write the lists into the working
// copy and the nation record at once, the two check boxes reach the record
// only through OK.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// One check list of the window: its lines, their ticks and the selected
/// line.
struct PeaceCheckList {
    std::vector<std::string> items;  ///< the lines, top first
    std::vector<int> ticks;          ///< per line: 1 ticked, 0 not
    int selected = -1;               ///< the selected line; -1 none

    int size() const { return static_cast<int>(items.size()); }
    void clear();
    void add(const std::string& text, int tick = 0);
    /// The first line equal to the text; -1 none.
    int find(const std::string& text) const;
    /// Whether line i exists and is ticked.
    bool ticked(int i) const;
    /// Takes line `from` out and puts it back at `to` with the tick given;
    /// the lines between close up. Nothing for a line outside the list.
    void move(int from, int to, int tick);
};

/// The check lists of the window.
enum PeaceList : int {
    PEACE_LIST_CONDITIONS = 0,  ///< the conditions in order of priority
    PEACE_LIST_CORPS,           ///< the loser's corps to remove
    PEACE_LIST_LEADERS,         ///< the loser's leaders to remove
    PEACE_LIST_FLEETS,          ///< the loser's fleets to remove
    PEACE_LIST_PROVINCES,       ///< the provinces to annex
    PEACE_LIST_DENY_PEACE,      ///< allies denied a separate peace with the loser
    PEACE_LIST_OFFER,           ///< the local nation's own conditional offer
    PEACE_LIST_CORPS_NAMES,     ///< the hidden twin of the corps list, kept in its order
    kPeaceListCount
};

/// What the window shows.
struct PeaceConditionsDialog {
    int local = -1;                       ///< the local nation, the winner of every list
    std::string title;                    ///< "Victory Conditions For %s"
    std::vector<std::string> losers;      ///< the other major powers, "%s." or "%s.[WAR]"
    int loser_line = -1;                  ///< the selected line of the losers; -1 none
    bool give_conditional = false;        ///< a conditional surrender is granted to the loser
    bool accept_informal = false;         ///< an informal peace with the loser is accepted
    PeaceCheckList lists[kPeaceListCount];
};

/// The nation of the selected loser line (its text before the first "."),
/// -1 when no line is selected or no nation has that name.
int dialog_loser(const PeaceConditionsDialog& dialog);

/// Each showing: the title, the losers (first one selected), the working
/// copy taken from the local nation's record, and the first loser's lists.
void open_peace_conditions(PeaceConditionsDialog& dialog);

/// A loser line chosen: its lists, refilling the unit and province lists
/// only when it is another loser than the one last shown.
void select_peace_loser(PeaceConditionsDialog& dialog, int line);

/// The lists of the selected loser toward the winner; the unit and province
/// lists are filled again when `refill`. "Cannot Find Nation Number!" when
/// the selected line names no nation.
void show_surrender_settings_for(PeaceConditionsDialog& dialog, int winner, bool refill);

/// The conditions of the "Surrender" table open to the loser in the mode
/// (0 conditional, else unconditional), in table order, none ticked.
void fill_conditions_list(PeaceConditionsDialog& dialog, int mode);

/// The loser's corps, leaders and fleets on the map and the provinces it may
/// cede to the winner.
void fill_removal_lists(PeaceConditionsDialog& dialog, int winner);

/// Places the working copy's stored choices for the loser at the top of each
/// list in their order, ticked as stored, dropping from the working copy the
/// entries no longer offered.
void fill_victory_conditions(PeaceConditionsDialog& dialog, int loser);

/// The "CL" offers, the one stored for the loser ticked.
void fill_conditional_terms_list(PeaceConditionsDialog& dialog, int loser);

/// The nation's allies at war with the loser, ticked when denied a separate
/// peace.
void fill_separate_peace_list(PeaceConditionsDialog& dialog, int nation, int loser);

/// Writes the lists of the selected loser into the working copy and the
/// local nation's record.
void store_surrender_settings(const PeaceConditionsDialog& dialog);

/// Empties the loser's provinces to annex in the working copy and the local
/// nation's record.
void clear_annex_choices(int local, int loser);

/// A click on a check list whose ticks and selection the window has taken
/// over: the offer list keeps only its selected line ticked (nothing without
/// one); every list but the hidden twin then stores.
void click_peace_list(PeaceConditionsDialog& dialog, PeaceList list);

/// The informal peace box: the working copy's answer for the loser.
void click_accept_informal(PeaceConditionsDialog& dialog, bool ticked);

/// The conditional surrender box: the working copy's mode for the loser and
/// the conditions open in it.
void click_give_conditional(PeaceConditionsDialog& dialog, bool ticked);

/// An up (+1) or down (-1) arrow beside one of the first five lists: the
/// selected line moves one place (up from the top goes to the bottom, down
/// from the bottom stays) and stays selected, then the lists are stored.
void move_peace_item(PeaceConditionsDialog& dialog, PeaceList list, int step);

/// OK: the working copy becomes the local nation's surrender block, which
/// is marked changed.
void accept_peace_conditions(const PeaceConditionsDialog& dialog);

}  // namespace ardensk
