// A small war for the peace tests: the seven major powers, a land area and
// a province for each, a sea, one unit class of each kind, the "Surrender"
// table as the demo lays it out, and the winners' settings cleared (every
// separate peace allowed, no offers, conditional surrenders granted).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/major_powers.h"
#include "support/scenario_builder.h"

namespace ardensk::peace_test {

using namespace major_powers;
inline constexpr int kUnitedStates = 8;

inline constexpr int kCorpsClass = 0;
inline constexpr int kFleetClass = 1;
inline constexpr int kGarrisonClass = 2;
inline constexpr int kLeaderClass = 3;

inline constexpr int kSea = 30;

/// The home area and province of a major power (area 10 + n, province n + 1).
inline constexpr int home_area(int nation) { return 10 + nation; }
inline constexpr int home_province(int nation) { return nation + 1; }

class PeaceTest : public ContextTest {
public:
    PeaceTest();

    /// The two nations at war both ways.
    void at_war(int a, int b);
    /// The seat of the major is played by the computer.
    void computer(int nation);

    /// A corps, fleet, garrison or leader of the nation on the map, with
    /// 4 current infantry (a fleet: 4 heavy ships).
    COUNTER& corps(int id, int nation, int area = -1);
    COUNTER& fleet(int id, int nation);
    COUNTER& garrison(int id, int nation);
    COUNTER& leader(int id, int nation, int area = -1);

    /// The winner's terms toward the loser: rows in order, all ticked.
    void terms(int winner, int loser, std::initializer_list<int> rows);
    /// The winner's list of corps (fleets, leaders, provinces) to take.
    void corps_list(int winner, int loser, std::initializer_list<int> units, int tick = 1);
    void fleet_list(int winner, int loser, std::initializer_list<int> units);
    void leader_list(int winner, int loser, std::initializer_list<int> units);
    void province_list(int winner, int loser, std::initializer_list<int> provinces);

    /// The loser sues the enemy with the request (1, 2 or 3).
    void sue(int loser, int enemy, int request);
    int& mode(int winner, int loser);

    /// The headlines without their dates, oldest first.
    static std::vector<std::string> headlines();
    /// Whether a headline reads exactly the text.
    static bool has_headline(const std::string& text);

    ScenarioBuilder s;
    ScriptedSeam seam;
};

}  // namespace ardensk::peace_test
