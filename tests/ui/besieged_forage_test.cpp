// The forage of a garrison shut in a besieged city, headless: it forages
// before anything else, fed or failed, alone or with every unit at once.
#include <string>

#include "map_action_fixture.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/units/unit_names.h"
#include "ui/forage_actions.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Shuts a French garrison of five infantry factors in Paris under a British corps and runs the
// forage actions on it with scripted dice. The results are read from the headlines and from
// supply_state, where 2 follows a successful forage and 3 a failed one. The last test lifts the
// siege to show that the special forage depends on it.
constexpr int kGarrison = 3;
constexpr int kBesieger = 4;

class BesiegedForage : public MapActionTest {
protected:
    BesiegedForage()
    {
        phase(PHASE_LAND_MOVE);
        place(s, kGarrison, kFrance, kGarrisonClass, kParis, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 5}});
        place(s, kBesieger, kBritain, kCorpsClass, kParis, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 8}});
        ainfo[kParis].siege = 1;
        unit_selected = kGarrison;
        // Clears what the setup may have logged, so the searches find only lines from the forage
        // under test.
        clear_headlines();
    }

    static bool logged(const std::string& text)
    {
        return headlines_as_text().find(text) != std::string::npos;
    }

    static std::string garrison_name() { return std::string("France ") + get_unit_display_name(kGarrison); }
};

TEST_F(BesiegedForage, AFedGarrisonEndsTheForageAtOnce)
{
    ainfo[kParis].forage = 3;
    script_dice({0});
    forage1_action(window);
    EXPECT_TRUE(logged(garrison_name() + " Attempting Forage Since They Are Besieged!")) << headlines_as_text();
    EXPECT_TRUE(logged(garrison_name() + " Forage Successful"));
    EXPECT_EQ(unit_info[kGarrison].supply_state, 2);
    EXPECT_EQ(status_line().text.find("GOOD"), std::string::npos) << "no ordinary forage follows";
}

TEST_F(BesiegedForage, AFailedGarrisonIsLeftFailedAndLosesFactors)
{
    ainfo[kParis].forage = 0;
    // A forage value of 0 with dice of 5 makes the attempt fail.
    script_dice({5, 5});
    forage1_action(window);
    EXPECT_TRUE(logged(garrison_name() + " Failed Forage At Paris, Lost")) << headlines_as_text();
    const COUNTER& g = unit_info[kGarrison];
    // The losses may remove the garrison altogether, so its state and factors are checked only
    // while it still stands in Paris; otherwise the elimination headline is required.
    if (g.area == kParis) {
        EXPECT_EQ(g.supply_state, 3);
        EXPECT_LT(g.factors[FACTOR_INFANTRY][COUNTER::factor_current], 5);
    } else {
        EXPECT_TRUE(logged(garrison_name() + " Eliminated At Paris Due To Failed Forage"));
    }
}

TEST_F(BesiegedForage, TheAutomaticForageFeedsTheShutInGarrisonFirst)
{
    ainfo[kParis].forage = 3;
    script_dice({0});
    autoforage_action(window);
    EXPECT_TRUE(logged(garrison_name() + " Attempting Forage Since They Are Besieged!")) << headlines_as_text();
    EXPECT_EQ(unit_info[kGarrison].supply_state, 2);
}

TEST_F(BesiegedForage, AGarrisonOfACityNoLongerBesiegedForagesAsAnyOther)
{
    // Everything else stays as in the fed case, so the missing headline can be put down to the
    // siege flag alone.
    ainfo[kParis].siege = 0;
    ainfo[kParis].forage = 3;
    script_dice({0});
    forage1_action(window);
    EXPECT_FALSE(logged("Attempting Forage Since They Are Besieged!"));
}

}  // namespace
}  // namespace ardensk
