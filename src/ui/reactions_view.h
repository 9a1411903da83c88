// The standing reactions dialog without its window (Treactions): twelve
// tick lists over a working copy of the local nation's REACTIONS block,
// which OK stores in the nation's record and Cancel drops; the nation's
// answers while its player is away (get_standing_answer) read that block.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/diplomacy/standing_reactions.h"
#include "rules/nations/nation_blocks.h"

namespace ardensk {

inline constexpr int kReactionLists = 12;  ///< CheckListBox1 .. CheckListBox12
inline constexpr const char* kBritishFrenchAllianceRefusal = "Great Britain And France May Not Ally.";

/// The lists by their number in the form.
enum REACTION_LIST : int {
    REACTION_ACCEPT_CONTROL = 1,    ///< "Accept Control Of:" (minors)
    REACTION_ALLIANCE = 2,          ///< "Request / Accept Alliance For:" (majors)
    REACTION_ALLIES_TO_CALL = 3,    ///< "Allies To Call:" (allied majors): the row of list 5
    REACTION_ANSWER_CALLS = 4,      ///< "Answer Call From:" (allied majors): the row of list 6
    REACTION_CALL_IF = 5,           ///< "If Aggressor/Defender Is:" for list 3
    REACTION_ANSWER_IF = 6,         ///< "If Aggressor/Defender Is:" for list 4
    REACTION_MINOR_SUPPORT = 7,     ///< "Minor To Support:" (minors): the row of list 8
    REACTION_SUPPORT_IF = 8,        ///< "If Aggressor(s) Is:" for list 7
    REACTION_WITHDRAW_DOWS = 9,     ///< "Withdraw DOWs Against Minor(s):" (minors): the row of list 10
    REACTION_WITHDRAW_IF = 10,      ///< "If Aggressor(s) Is:" for list 9
    REACTION_GRANT_ACCESS = 11,     ///< "Grant Access To:" (majors)
    REACTION_TRADE = 12,            ///< "Request / Allow Trade To:" (majors of the other trade camp)
};

/// One tick list.
struct ReactionsList {
    std::vector<int> nations;        ///< the nation of each line
    std::vector<std::string> items;  ///< the lines
    std::vector<int> ticks;          ///< per line: 1 ticked, 0 not
    int selected = -1;               ///< the line selected, -1 none
    bool enabled = true;
};

class ReactionsDialog {
public:
    /// The caption of list n (1..12) as the form shows it above the list.
    static const char* caption(int list);

    /// On every showing: the working copy := the local nation's reactions
    /// (what was not confirmed before is lost), and the lists are filled.
    void activate();

    /// A click on line `item` of list `list` (1..12) that leaves its tick
    /// `ticked`: selects the line and stores what the tick means into the
    /// working copy (lists 3, 4, 7 and 9 only choose the row shown beside
    /// them); then every tick is set again from the working copy.
    void click(int list, int item, bool ticked);

    /// A double click on the minors of list 1: every line's tick is turned
    /// over, each now ticked accepting control (1), each now unticked
    /// refusing it (-1).
    void invert_accept_control();

    /// OK: the local nation's reactions := the working copy, and the
    /// alliance requests ticked or unticked here become its relations
    /// (store_standing_reactions).
    void ok();

    int nation = -1;            ///< the local nation whose reactions are edited
    std::string title;          ///< Label3: "Diplomatic Reactions For %s"
    ReactionsList lists[kReactionLists + 1];  ///< lists[1] .. lists[12]; lists[0] unused
    REACTIONS reactions_staging{};           ///< the working copy of the nation's block
    AllianceRequests alliance_requests;      ///< the nation's relations with the requests made here

private:
    void fill_lists();
    void set_ticks();
    void click_alliance(int item, bool ticked);
    void click_trade();
    std::int8_t* row_entry(int list, int row_nation, int major);
};

}  // namespace ardensk
