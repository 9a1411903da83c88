// A small scenario for the economic and diplomacy actions: France to play,
// Paris and the port of Brest in France, Vienna in Austria, a Bavarian minor,
// the kingdom of Poland, the United States, the label lines the actions
// write and a unit cost table.
#pragma once

#include <string>

#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/nations/nation_codes.h"
#include "support/recording_map_window.h"
#include "support/table_fixture.h"
#include "ui/map_actions.h"

namespace ardensk::test {

inline constexpr int kFrance = MAJOR_FRANCE;
inline constexpr int kBritain = MAJOR_GREAT_BRITAIN;
inline constexpr int kSpain = MAJOR_SPAIN;
inline constexpr int kAustria = MAJOR_AUSTRIA;
inline constexpr int kAmerica = 20;
inline constexpr int kBavaria = 30;
inline constexpr int kPoland = 63;

inline constexpr int kParis = 10;
inline constexpr int kVienna = 11;
inline constexpr int kBrest = 12;
inline constexpr int kMunich = 13;
inline constexpr int kWarsaw = 14;
inline constexpr int kLondon = 15;
inline constexpr int kChannel = 16;

class ActionTest : public RulesTablesTest {
protected:
    ActionTest();

    /// Selects the area (and no unit).
    static void select(int area);

    /// Runs the named action through the handlers table.
    void run(const char* name);

    /// The headlines written since the fixture was built, oldest first,
    /// without their dates.
    static std::vector<std::string> headlines();

    /// True when a headline reads exactly `text`.
    static bool has_headline(const std::string& text);

    MapActionHandlers handlers;
    std::shared_ptr<RecordingMapWindow> window = std::make_shared<RecordingMapWindow>();
};

}  // namespace ardensk::test
