// The fixture of the map's unit, movement and battle action tests: the
// query map with France to play, the error and label lines the actions
// show, the actions bound to a recording map window, a recording host for
// the battle window, and a scripted seam.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/recording_host.h"
#include "support/recording_map_window.h"
#include "support/scenario_builder.h"
#include "ui/map_actions.h"
#include "ui/map_action_common.h"
#include "ui/map_clicks.h"

namespace ardensk {

class MapActionTest : public ContextTest {
protected:
    MapActionTest()
    {
        query_scenario::build_held_in_summer(s);
        query_scenario::free_force_pools();
        game_state.phase = 0;
        phase_defs[0].type = PHASE_LAND_MOVE;
        game_state.current_nation = query_scenario::kFrance;
        std::vector<std::string> errors(110, "");
        errors[0] = "No Unit Selected!";
        errors[23] = "Unit Still Has Strength!";
        errors[24] = "Not Your Unit!";
        errors[29] = "Besiegers Not Engaged!";
        errors[30] = "Fleet Must Be In Port!";
        errors[33] = "Enemy Units Facing!";
        errors[44] = "No Battles To Fight!";
        errors[46] = "Not Allowed For This Unit!";
        errors[70] = "Enemy In Home Province!";
        errors[72] = "Admiral Present!";
        errors[90] = "Nothing To Assault!";
        errors[85] = "No Factors In Force Pool!";
        errors[91] = "Already Assaulted!";
        errors[12] = "No City!";
        errors[15] = "Area Not Controlled!";
        errors[53] = "Out Of Supply!";
        errors[95] = "Levies Only In December!";
        set_program_text_lines(TEXT_ERRORS, errors);
        std::vector<std::string> labels(130, "");
        labels[47] = "Units Landed.";
        labels[48] = "Select Area To Land...";
        labels[122] = "Stack Formed: Click Destination...";
        set_program_text_lines(TEXT_LABELS, labels);
        bind_map_window_actions(handlers, shared_window);
    }

    void phase(int type) { phase_defs[0].type = type; }
    void run(const char* name) { ASSERT_TRUE(run_map_action(handlers, name)); }
    const std::string& status() { return status_line().text; }

    ScenarioBuilder s;
    ScriptedSeam seam;
    RecordingHost host;  ///< sees the battle windows the actions open
    std::shared_ptr<RecordingMapWindow> shared_window = std::make_shared<RecordingMapWindow>();
    RecordingMapWindow& window = *shared_window;
    MapActionHandlers handlers;
};

}  // namespace ardensk
