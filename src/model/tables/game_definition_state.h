// The game definition in force, loaded from the first Data\*.gdf, and the
// application's help file found beside it.
#pragma once

#include <string>

#include "model/layout/record_array.h"
#include "model/tables/game_definition_record.h"

namespace ardensk {

struct GameDefinitionState {
    BUTTON_DEFS button_defs{};            ///< actions bound to the phase and tool-bar buttons
    RecordArray<PHASE_DEF, kPhaseCount> phase_defs;  ///< the ten phases of a monthly turn
    GAME_DEF game_def{};                  ///< title and scenario database names
    std::string application_help_file;   ///< ".\Data\helpfiles\<name>", empty when there is none
};

}  // namespace ardensk
