// The nation choice dialog without its window (Tnationlist): the nations the
// caller marked in nation_marks are listed, the player ticks some, and OK
// writes the ticks back into the marks and names the last nation ticked.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// The list as the dialog shows it.
struct NationListDialog {
    std::string title;               ///< Label1, set by the caller
    std::vector<int> nations;        ///< the nation of each line, in nation order
    std::vector<std::string> items;  ///< CheckListBox1's lines: each nation's name
    std::vector<int> ticks;          ///< per line: 1 ticked, 0 not
};

/// The dialog as it opens: each of nations 0..9 in use whose mark is 1, in
/// nation order, none ticked. Nations 10 and above are never listed.
NationListDialog open_nation_list(const std::string& title);

/// OK: each listed nation's mark := 1 when ticked, -1 when not; the other
/// marks stay. The highest-numbered nation ticked, or -1 when none was
/// ticked (the dialog then ends as cancelled).
int nation_list_ok(const NationListDialog& dialog);

/// The dialog answered by ticking exactly the listed nations among
/// `ticked` and pressing OK: what a scripted player or the computer's
/// stand-in chooses. The result of nation_list_ok.
int answer_nation_list(NationListDialog dialog, const std::vector<int>& ticked);

}  // namespace ardensk
