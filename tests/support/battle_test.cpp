/*
 * Prepares battles by writing straight into the battle, nation and player records, and reads the
 * headline log back as text.
 */
#include "support/battle_test.h"

#include "model/headlines/headline_log.h"
#include "rules/nations/nation_codes.h"
#include "support/headline_lines.h"

namespace ardensk {

BATTLE& BattleTest::open_battle(int area, int attacker, int defender, int type)
{
    BATTLE& b = scenario.battle(area, 0, attacker, defender);
    b.area = area;
    b.type = type;
    b.morale[0] = 3.0f;
    b.morale[1] = 3.0f;
    return b;
}

void BattleTest::set_war(int a, int b)
{
    // Relations are kept per direction, so both entries are written; with one alone the two
    // nations would disagree about the war.
    nation_info[a].relation[b] = RELATION_WAR;
    nation_info[b].relation[a] = RELATION_WAR;
}

void BattleTest::computer_seat(int nation, int player_type)
{
    player_info[nation].type = static_cast<std::int8_t>(player_type);
}

std::vector<std::string> BattleTest::headlines_written() { return headlines_in_written_order(); }

bool BattleTest::has_headline(const std::string& text)
{
    return headlines_as_text().find(text) != std::string::npos;
}

}  // namespace ardensk
