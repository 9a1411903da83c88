#include "rules/diplomacy/minor_diplomacy.h"

#include "ai/ai_phase_entries.h"
#include "model/headlines/headline_log.h"
#include "model/store/change_marks.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/library_queries.h"
#include "rules/nations/nation_queries.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/phases/phase_text.h"

namespace ardensk {

// Least form until the minor-power diplomacy is built.
int set_minor_status(int minor, int major, int announce)
{
    if (!nation_info.valid_index(minor)) return 0;
    if (!is_major_power(major)) {
        mark_nation_changed(minor);
        return 2;
    }
    if (is_computer_player(major) == 1) ai_play_setup(minor);
    add_headline(bounded_text("%s Is Now %s %s", nation_name_of(minor), nation_name_of(major),
                              label_line(LABEL_FREE_STATE)));
    free_state_joins_wars(minor, major);
    if (announce != 0) add_headline(bounded_text("%s Gains %d PP", nation_name_of(major), dow_pp_cost(minor)));
    return 1;
}

}  // namespace ardensk
