/*
 * Asks a player about the marked nations one by one until a yes or a cancel ends the walk.
 */
#include "dialogs/nation_choice.h"

#include <iterator>

#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_marks.h"
#include "rules/questions/questions.h"

namespace ardensk {

int choose_marked_nation(int asked, const std::string& title)
{
    for (int n : nation_info.used_indices()) {
        // The marks have their own array size, so the index is checked before it is used there.
        if (n < 0 || n >= static_cast<int>(std::size(nation_marks)) || nation_marks[n] != 1) continue;
        const int answer = ask_yes_no(asked, title, std::string(nation_info[n].name) + "?");
        if (answer == ANSWER_YES) return n;
        if (answer == ANSWER_CANCEL) return -1;
    }
    return -1;
}

}  // namespace ardensk
