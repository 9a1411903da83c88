/*
 * Carries a choice of nations through the shared nation_marks: opening reads the marks, and OK
 * overwrites those of the listed nations, so a second opening offers just the nations ticked
 * before.
 */
#include "ui/nation_list_view.h"

#include <algorithm>

#include "model/store/store.h"
#include "model/units/mark_lists.h"

namespace ardensk {

namespace {

// Only the first ten nations fit the list; the caller's marks on the others
// stay as it set them.
constexpr int kListedNations = 10;

}  // namespace

NationListDialog open_nation_list(const std::string& title)
{
    NationListDialog dialog;
    dialog.title = title;
    for (int n = 0; n < kListedNations; ++n) {
        if (!nation_info.used(n) || nation_marks[static_cast<std::size_t>(n)] != 1) continue;
        dialog.nations.push_back(n);
        dialog.items.emplace_back(nation_info[n].name);
        dialog.ticks.push_back(0);
    }
    return dialog;
}

int nation_list_ok(const NationListDialog& dialog)
{
    int last = -1;
    for (std::size_t i = 0; i < dialog.nations.size(); ++i) {
        const int n = dialog.nations[i];
        if (n < 0 || n >= kListedNations) continue;
        // A line without a tick entry counts as not ticked.
        const bool ticked = i < dialog.ticks.size() && dialog.ticks[i] == 1;
        nation_marks[static_cast<std::size_t>(n)] = ticked ? 1 : -1;
        // Lines run in ascending order, so the last hit is the highest: nations 1, 4, 7 with ticks
        // 1, 1, 0 return 4.
        if (ticked) last = n;
    }
    return last;
}

int answer_nation_list(NationListDialog dialog, const std::vector<int>& ticked)
{
    // Works on a copy of the dialog; numbers in ticked that are not listed have no effect.
    for (std::size_t i = 0; i < dialog.nations.size(); ++i)
        dialog.ticks[i] = std::find(ticked.begin(), ticked.end(), dialog.nations[i]) != ticked.end() ? 1 : 0;
    return nation_list_ok(dialog);
}

}  // namespace ardensk
