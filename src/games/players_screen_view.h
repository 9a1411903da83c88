// What the players screen knows of the game: the list of scenarios, the
// seat grid and the edits of the selected seat, and the start of a game at
// this machine. The players window shows what these return and passes its
// clicks and edits here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/scenario_loading.h"
#include "games/seats.h"
#include "turns/new_game_start.h"

namespace ardensk {

inline int& selected_player_row = game_context.seats.selected_player_row;
inline auto& start_war_table = game_context.seats.start_war_table;
inline auto& scenario_items = game_context.seats.scenario_items;

/// The grid's six column headers.
inline constexpr std::array<const char*, 6> kPlayerGridHeaders = {"PLAYER NUM", "NATION", "NAME",
                                                                  "TYPE",       "EMAIL ADDRESS", "BID"};
/// The highest victory-point bid a seat may make.
inline constexpr int kHighestBid = 30;

inline constexpr const char* kAllComputerText = "All PC Players Not Supported At This Time!";
inline constexpr const char* kUsePbemButtonsText = "Must Use 'Host PBEM' Or 'Join PBEM' Game Buttons";
inline constexpr const char* kNoScenarioTitle = "Data File Problem!";

/// Finds the scenario databases of ".\Data\databases" (entry n-1 for the
/// file numbered n) and writes the game definition back when that changed.
void scan_scenarios();

/// Fills the scenario list: one item per entry whose database header
/// reads, in entry order; an entry whose header does not read is emptied.
/// Returns the number of items.
int fill_scenario_list();

/// Reads the whole database of the item into the game state, so that the
/// seats show its nations. An empty text when it read, else the message.
std::string load_setup_scenario(int item);

/// Opening the screen: reads the scenario of the item (the options chosen
/// so far kept), stages the ten default seats and clears the start wars.
/// The message when the scenario does not read; empty when it did.
std::string init_player_grid(int item);

/// One row of the seat grid: the six cells.
using PlayerGridRow = std::array<std::string, 6>;

/// The rows of the seat grid: one per seat from the first while its nation
/// is a major power.
std::vector<PlayerGridRow> player_grid_rows();

/// Row `row` (1..10) of the seat grid as the staged seat shows it now; an
/// empty row outside 1..10.
PlayerGridRow player_grid_row(int row);

/// The fields of the selected seat's edits.
struct SeatFields {
    std::string nation;  ///< nation of the seat (display only)
    std::string name;    ///< the seat's name
    int type_item = -1;  ///< item of the type list; -1 for a type the list lacks
    std::string email;   ///< the seat's e-mail
    std::string bid;     ///< the seat's bid as text
    std::string hint;    ///< the grid's hint for the seat
};

/// Selects row `row` (1..10) and gives its fields; a row outside that
/// selects nothing and gives empty fields.
SeatFields select_player_row(int row);

/// Edits of the selected seat (the row's staged seat). A name longer than
/// the record keeps its first 24 characters; a bid above 30 is 30; a type
/// text that names no type changes nothing.
void set_seat_name(const std::string& text);
void set_seat_email(const std::string& text);
void set_seat_type(const std::string& type_text);
void set_seat_bid(const std::string& text);

/// The double click on the grid: when the selected seat is a human at a
/// major power, every other major's seat becomes "Computer N", its level
/// stepping Easy, Med, Hard, Easy ...; when it is an e-mail host, every
/// other major's seat becomes an e-mail client.
void fill_other_seats();

/// The double click on the screen's background in DEV builds: seats 0..6
/// are named and addressed "0" .. "6", seat 5 the e-mail host and the
/// others its clients. Nothing in other builds.
void set_developer_test_seats();

/// True when the local start and the host starts test the seat table: not
/// when the host's administration functions are allowed (the option or its
/// slot) and no game by e-mail or over the network is running, nor is the
/// current nation's live seat a remote one.
bool seat_table_test_runs();

/// The local start (hot seat and computer players) with the scenario of the
/// list item: refused when every major is computer-played, or (outside DEV
/// builds, when the seat table is tested) when the table suits a game by
/// e-mail or a major's seat is played by e-mail; otherwise the game starts (`load` reads the
/// scenario), nation 7 is a minor, the seats are live in local play and the
/// current seat creates its password when hot-seat passwords are on. A
/// game that starts in a setup phase shows its turn headlines.
StartOutcome local_start(int item, const ScenarioLoader& load);

}  // namespace ardensk
