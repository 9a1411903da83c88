// A small scenario for the transfers and the builds and transfers dialog:
// France and Prussia, a Bavarian minor, Paris (a city of size 2) and the
// port of Brest, a French corps, a second corps and a fleet, a garrison
// class, a force pool and a unit cost table; France to play in turn 3.
#pragma once

#include <initializer_list>
#include <utility>

#include "dialogs/transfers.h"
#include "model/store/store.h"
#include "support/table_fixture.h"

namespace ardensk::test {

inline constexpr int kXfFrance = 0;
inline constexpr int kXfPrussia = 3;
inline constexpr int kXfBavaria = 30;
inline constexpr int kXfParis = 10;
inline constexpr int kXfBrest = 12;
inline constexpr int kXfChannel = 16;
inline constexpr int kXfCorps = 0;     ///< in Paris's field box: infantry 2/10, militia 0/10, cavalry 1/4, artillery 0/2
inline constexpr int kXfSecond = 1;    ///< in Paris's field box: infantry 5/10, militia 0/10, cavalry 0/4, artillery 1/2
inline constexpr int kXfFleet = 2;     ///< in Brest's port: heavy 1/10, light 0/5, transports 0/4
inline constexpr int kXfTurn = 3;

class TransferTest : public RulesTablesTest {
protected:
    TransferTest();

    /// Sets current and maximum of the unit's factor types: {type, current, maximum}.
    static void factors(int unit, std::initializer_list<std::initializer_list<int>> rows);

    /// A French garrison in Paris's first city box: infantry and militia 0/15.
    int add_garrison(int id);

    /// The phase now played is of the type.
    static void play_phase(int phase_type);
};

}  // namespace ardensk::test
