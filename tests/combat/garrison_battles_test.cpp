// The garrison battles fought as a builds phase starts: only cities where
// garrisons of warring nations stand together see one.
#include <gtest/gtest.h>

#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "rules/nations/garrison_battles.h"
#include "rules/nations/nation_codes.h"
#include "theatre_fixture.h"

namespace ardensk {
namespace {

class GarrisonBattles : public TheatreTest {};

TEST_F(GarrisonBattles, OnlyACityWithWarringGarrisonsSeesABattle)
{
    EXPECT_EQ(fight_garrison_battles(), 0);
    ainfo[kDanube].city_size = 2;
    garrison(1, MAJOR_FRANCE, kDanube, AREALOC_CITY_FIRST, 3, 0);
    garrison(2, MAJOR_PRUSSIA, kDanube, AREALOC_CITY_OPPOSING, 2, 1);
    EXPECT_EQ(fight_garrison_battles(), 0) << "France and Prussia are at peace";

    garrison(2, MAJOR_AUSTRIA, kDanube, AREALOC_CITY_OPPOSING, 2, 1);
    seed_for_d10({7, 4});
    EXPECT_EQ(fight_garrison_battles(), 1);
    EXPECT_EQ(headlines_written().front(), "GARRISON BATTLE In Danube");
    EXPECT_FALSE(unit_info.used(2)) << "the loser's garrison is taken";
}

}  // namespace
}  // namespace ardensk
