// Counter picture paths built from the scenario's names stay inside the
// counters folder: a name with a separator or ".." is refused.
#include <gtest/gtest.h>

#include <string>

#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/counter_pictures.h"

namespace ardensk {
namespace {

class CounterPictures : public ContextTest {
protected:
    ScenarioBuilder s;
};

TEST_F(CounterPictures, ClassPicturesAreSanitisedNames)
{
    s.unit_class(0, "Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
    // The builder creates the class first and its bitmap name is then overwritten. A name with
    // separators must give an empty path, not a cleaned-up one, whereas the stray "*" in the next
    // name is simply removed.
    set_text(s.unit_class(1, "Fleet", UNIT_KIND_FLEET, MAJOR_FRANCE).bitmap, "..\\..\\Data\\secret.bmp");
    set_text(s.unit_class(2, "Garrison", UNIT_KIND_GARRISON, MAJOR_FRANCE).bitmap, "gar*rison.bmp");
    EXPECT_EQ(counter_picture_path(0), "Graphics\\counters\\class000.bmp");
    EXPECT_EQ(counter_picture_path(1), "") << "a name that leaves the folder is refused";
    EXPECT_EQ(counter_picture_path(2), "Graphics\\counters\\garrison.bmp") << "other characters are dropped";
    // Class 5 was never set up and -1 is no class number; both give an empty path.
    EXPECT_EQ(counter_picture_path(5), "") << "an unused class";
    EXPECT_EQ(counter_picture_path(-1), "");
}

TEST_F(CounterPictures, NationPicturesUseTheNationsName)
{
    s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    // The separator is the third character, so it falls within the three letters the marker path
    // takes from a name as well as in the full name the flag path uses.
    s.nation(MAJOR_SPAIN, "Sp/ain", NATION_KIND_MAJOR);
    // The marker joins "Fra" and the suffix "ally", while the flag uses the whole name and a path
    // starting with ".\".
    EXPECT_EQ(nation_marker_picture_path(MAJOR_FRANCE, "ally"), "Graphics\\counters\\Fraally.bmp");
    EXPECT_EQ(play_flag_picture_path(MAJOR_FRANCE), ".\\Graphics\\counters\\FrancePlayFlag.bmp");
    EXPECT_EQ(nation_marker_picture_path(MAJOR_SPAIN, "ally"), "") << "a separator in the name";
    EXPECT_EQ(play_flag_picture_path(MAJOR_SPAIN), "");
    EXPECT_EQ(play_flag_picture_path(-1), "");
}

}  // namespace
}  // namespace ardensk
