// What a part honestly changes of another nation's records and a turn file
// carries: the pairing of the contacts where forces meet, and an enemy city
// taken. Both are taken on the receiving machine.
#include <gtest/gtest.h>

#include <string>

#include "games/comm_file_apply.h"
#include "games/comm_file_writer.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/comm_fixture.h"

namespace ardensk {
namespace {

class CommContactChanges : public CommTest {};

TEST_F(CommContactChanges, AnotherNationsUnitPairedAfreshForTheContactsOfThePhaseIsTaken)
{
    unit_info[kCommBritishCorps].battle_state = 1;
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_FALSE(path.empty());
    auto staged = read_staged(path);
    ASSERT_NE(staged, nullptr);
    staged->units[staged->header.unit_count] = unit_info[kCommBritishCorps];
    staged->units[staged->header.unit_count].battle_state = 0;
    ++staged->header.unit_count;
    write_staged(path, *staged);

    become_machine(kCommBritain);
    unit_info[kCommBritishCorps].battle_state = 1;
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    EXPECT_EQ(unit_info[kCommBritishCorps].battle_state, 0);
}

TEST_F(CommContactChanges, TheCityOfAnEnemysAreaTakenIsTaken)
{
    const auto at_war = [] {
        nation_info[kCommFrance].relation[kCommBritain] = RELATION_WAR;
        nation_info[kCommBritain].relation[kCommFrance] = RELATION_WAR;
    };
    at_war();
    ainfo[kCommLondon].city_controller = kCommFrance;
    mark_area_changed(kCommLondon);
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_FALSE(path.empty());

    become_machine(kCommBritain);
    at_war();
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    EXPECT_EQ(ainfo[kCommLondon].city_controller, kCommFrance);
    EXPECT_EQ(ainfo[kCommLondon].controller, kCommBritain);
}

}  // namespace
}  // namespace ardensk
