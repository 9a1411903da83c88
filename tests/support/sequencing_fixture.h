// A small game for the phase sequencing tests: the seven major powers in
// their fixed order, the usual ten phase records, the clock in January 1805
// a host that records what the sequencing asked of it, and a game folder of
// the test's own for the autosaves.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/tables/game_definition_record.h"
#include "platform/scripted_seam.h"
#include "support/computer_turns.h"
#include "support/context_test.h"
#include "support/recording_host.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {

// Indices of the usual phase layout.
enum UsualPhase : int {
    kSetupIndex = 0,
    kDiplomacyIndex = 1,
    kBuildsIndex = 2,
    kNavalMoveIndex = 3,
    kNavalCombatIndex = 4,
    kLandMoveIndex = 5,
    kLandCombatIndex = 6,
    kEconomicIndex = 7,
    kMonthEndIndex = 8,
    kUnusedIndex = 9,
};

// Sets phase record `index`.
void set_phase(int index, int id, const char* name, int period, int type);

// The usual layout: setup, diplomacy, builds, naval move and combat, land
// move and combat, economic (period 3), month end, one unused record.
void set_usual_phases();

// The seven majors, each at its own position in every group, far from
// victory; the seats `seat_type`.
void add_majors(ScenarioBuilder& build, int seat_type);

void set_skip_flag(int nation, int slot, int flag);

// Headlines whose text (after the date) is exactly `text`.
int count_headlines(const std::string& text);

// An undecided battle of the type that `attacker` fights in the area, with
// the area's contact flag set, as the end of a movement leaves it.
void add_pending_battle(ScenarioBuilder& build, int area, int attacker, int type);

// Takes the area's battles and contact flag away, as fighting them does.
void clear_area_battles(int area);

class SequencingTest : public ContextTest {
protected:
    void SetUp() override;

    /// The games autosaved into the game folder's "Save" folder, by file
    /// name in name order.
    std::vector<std::string> saves() const;
    /// The turn files the parts of phases ended with, as the developer log
    /// notes them (turn_file_due_line), oldest first.
    static std::vector<std::string> turn_files();
    /// The developer log's line for a turn file.
    static std::string turn_file(int phase, int nation, int year, int month, int marker);
    /// Forgets what the host was asked, the saves and the turn files, so
    /// that a test looks at its next step alone.
    void forget_walk();

    TempGameFolder folder;  ///< where the autosaves of the walk go
    ScenarioBuilder build;
    ScriptedSeam seam;
    RecordingHost host;
    ComputerTurns computer{host};
};

}  // namespace ardensk
