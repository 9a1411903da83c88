// The prisoners dialog without its window (Tprisoners): the prisoners the
// local nation holds and those others hold of it, and the diplomacy phase's
// three actions on them: release, ask for an exchange, ask for a release.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// What a line of the prisoners' lists stands for.
enum PRISONER_LINE_KIND : int {
    PRISONER_LINE_LEADER = 0,   ///< a captured leader
    PRISONER_LINE_FACTORS = 1,  ///< the infantry and militia factors one nation holds of another
};

/// One line of a list.
struct PrisonerLine {
    int kind = PRISONER_LINE_FACTORS;  ///< PRISONER_LINE_KIND
    int leader = -1;                   ///< the leader unit of a leader line; -1 for factors
    int nation = -1;                   ///< left list: the prisoners' owner; right list: their holder
    std::string text;                  ///< what the list shows
};

/// The dialog's captions, lists and selections.
struct PrisonersDialog {
    int local = -1;                   ///< the nation of this machine's seat, who acts
    std::string held_caption;         ///< Label1: over the prisoners the local nation holds
    std::string holding_caption;      ///< Label2: over the local nation's prisoners held by others
    std::vector<PrisonerLine> held;   ///< ListBox1: what the local nation holds
    std::vector<PrisonerLine> ours;   ///< ListBox2: what others hold of the local nation
    int held_selected = -1;           ///< the selected line of `held`; -1 none
    int ours_selected = -1;           ///< the selected line of `ours`; -1 none
};

/// The dialog as it opens for the local nation, its lists built.
PrisonersDialog open_prisoners_dialog();

/// Builds both lists again from the captured leaders and the prisoners'
/// counts; the selections are let go.
void fill_prisoner_lists(PrisonersDialog& dialog);

/// The modifier of a computer holder's answer to the local nation's request
/// (-4..+3): the two nations' zones, the holder's standing to the nation to
/// play and its guerrilla war.
int prisoner_request_modifier(int local, int holder);

/// Releases the prisoners of the selected left line, after the player's
/// yes: +1 PP to the local nation, and the owner's record (its force pool)
/// marked to travel. Factors a full pool has no room for stay held, with a
/// message, and earn nothing. A refusal is a message and changes nothing.
/// True when prisoners went home.
bool release_selected_prisoners(PrisonersDialog& dialog);

/// Asks the computer holder of the selected right line to exchange them for
/// the selected left line's prisoners of the same nation and kind: accepted,
/// both go home and each side gains 1 PP; refused by the die, the local
/// nation loses 1 PP. True when the request was made.
bool request_prisoner_exchange(PrisonersDialog& dialog);

/// Asks the computer holder of the selected right line to release them:
/// accepted, they go home and the holder gains 1 PP; refused, the local
/// nation loses 1 PP. True when the request was made.
bool request_prisoner_release(PrisonersDialog& dialog);

}  // namespace ardensk
