#include "ui/information_actions.h"

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"

namespace ardensk {

namespace {

constexpr int kNoComputerAllyError = 101;

// A refusal on the status line, with the beep of every refusal.
void refuse(const char* text)
{
    show_status(text);
    window_seam().beep();
}

}  // namespace

int computer_played_major_ally(int nation)
{
    if (!nation_info.used(nation)) return -1;
    for (int n : nation_info.used_indices())
        if (n != nation && nation_info[nation].relation[n] == RELATION_ALLIED &&
            nation_info[n].kind == NATION_KIND_MAJOR && is_computer_player(n) != 0)
            return n;
    return -1;
}

void refuse_ally_requests()
{
    if (computer_played_major_ally(get_local_nation()) == -1) {
        show_error(kNoComputerAllyError, true);
        return;
    }
    refuse(kAllyRequestsRefused);
}

}  // namespace ardensk
