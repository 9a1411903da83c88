// The bid selection import of the players screen: a file of seven bid
// lines, seven war lines and seven passwords fills the seats of Great
// Britain, France, Russia, Austria, Prussia, Spain and Turkey in that order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "games/bid_selection.h"
#include "games/seat_password.h"
#include "games/seats.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// Writes small bid selection files into a temporary folder, runs them through import_bid_selection
// and checks what reaches player_staging and the start war table. The fixture text is good by
// default, and the refusing test damages it by cutting lines or replacing characters, then
// compares a whole seat record before and after. The last test hands single war lines to
// parse_bid_import_line without a file.
class BidSelection : public ContextTest {
protected:
    std::string write(const std::string& text)
    {
        // One file name serves every call, so a later write replaces the earlier file. The stream
        // is a temporary that closes at the end of its statement, so the text is written out
        // before the path goes back.
        const fs::path path = folder.path() / "spring.sel";
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // Line k of each group names its seat: "Player k" bidding 40 + k.
    static std::string fixture(int lines = kBidSelectionLines)
    {
        std::string text;
        // Blanks stand on both sides of the bid, as in " 40 ,Player 0", so the import has to
        // accept a number with blanks around it.
        for (int k = 0; k < 7 && k < lines; ++k)
            text += " " + std::to_string(40 + k) + " ,Player " + std::to_string(k) + ",p" + std::to_string(k) +
                    "@example.org\r\n";
        // Great Britain's line declares war on France and Spain; Turkey's on Russia.
        const char* const wars[7] = {"None,War,None,None,None,War,None", "None,None,None,None,None,None,None",
                                     "None,None,None,None,None,None,None", "None,None,None,None,None,None,None",
                                     "None,None,None,None,None,None,None", "None,None,None,None,None,None,None",
                                     "None,None,War,None,None,None,None"};
        for (int k = 0; k < 7 && 7 + k < lines; ++k) text += std::string(wars[k]) + "\r\n";
        // Austria's line, k = 3, is empty but still counts as a line; dropping it would shift the
        // later passwords by one seat. With lines = 20 the condition 14 + k < 20 stops after k =
        // 5, so Turkey's password line is absent.
        for (int k = 0; k < 7 && 14 + k < lines; ++k) text += k == 3 ? "\r\n" : "secret" + std::to_string(k) + "\r\n";
        return text;
    }

    TempGameFolder folder;
    ScriptedSeam seam;
};

TEST_F(BidSelection, TheFileFillsTheSeatsInItsOrderOfPowers)
{
    clear_start_war_table();
    ASSERT_TRUE(import_bid_selection(write(fixture())));
    for (std::size_t k = 0; k < kBidSelectionSeats.size(); ++k) {
        const PLAYER& seat = player_staging[kBidSelectionSeats[k]];
        EXPECT_EQ(std::string(seat.name), "Player " + std::to_string(k)) << "line " << k;
        EXPECT_EQ(std::string(seat.email), "p" + std::to_string(k) + "@example.org");
        EXPECT_EQ(seat.bid, 40 + static_cast<int>(k)) << "the import keeps bids above the screen's 30";
    }
    EXPECT_EQ(kBidSelectionSeats, (std::array<int, 7>{MAJOR_GREAT_BRITAIN, MAJOR_FRANCE, MAJOR_RUSSIA, MAJOR_AUSTRIA,
                                                      MAJOR_PRUSSIA, MAJOR_SPAIN, MAJOR_TURKEY}));
    const auto& wars = game_context.seats.start_war_table;
    EXPECT_EQ(wars[MAJOR_GREAT_BRITAIN][MAJOR_FRANCE], 1);
    EXPECT_EQ(wars[MAJOR_GREAT_BRITAIN][MAJOR_SPAIN], 1);
    EXPECT_EQ(wars[MAJOR_TURKEY][MAJOR_RUSSIA], 1);
    int declared = 0;
    // Counting over the whole table catches a war entered for a wrong pair, which the three single
    // checks above would miss.
    for (const auto& row : wars)
        for (int entry : row) declared += entry == 1 ? 1 : 0;
    EXPECT_EQ(declared, 3);

    // The passwords are kept as hashes that their owners' entries open.
    const PLAYER& britain = player_staging[MAJOR_GREAT_BRITAIN];
    EXPECT_TRUE(is_password_hash(text_view(britain.password)));
    PLAYER seat = britain;
    bool rehashed = false;
    seam.enter_password("secret0");
    EXPECT_EQ(check_seat_password(seat, "Great Britain", rehashed), 1);
    EXPECT_EQ(player_staging[MAJOR_AUSTRIA].password[0], '\0') << "an empty password line leaves no password";
}

TEST_F(BidSelection, AShortOrBrokenFileChangesNoSeat)
{
    reset_staged_players();
    const PLAYER before = player_staging[MAJOR_FRANCE];
    std::string broken_bid = fixture();
    // The first 41 in the text is the bid on France's line, the seat that is compared below.
    broken_bid.replace(broken_bid.find("41"), 2, "xx");
    for (const std::string& text : {fixture(20), broken_bid, std::string("40,Solo\r\n") + fixture().substr(fixture().find('\n') + 1)}) {
        EXPECT_FALSE(import_bid_selection(write(text)));
        // The short file still holds a good bid line for France, so an import that filled seats
        // while reading would show up here.
        EXPECT_EQ(std::memcmp(&before, &player_staging[MAJOR_FRANCE], sizeof(PLAYER)), 0);
    }
    EXPECT_FALSE(import_bid_selection((folder.path() / "missing.sel").string()));
    // Three refused texts and the absent file give one message each.
    EXPECT_EQ(seam.count_messages(kBidSelectionProblemText), 4);
}

TEST_F(BidSelection, AWarLineNeedsItsSevenTokens)
{
    clear_start_war_table();
    EXPECT_FALSE(parse_bid_import_line(MAJOR_FRANCE, "War,War"));
    // The seven tokens are good ones, so only the nation number 12 can be the reason for the
    // refusal.
    EXPECT_FALSE(parse_bid_import_line(12, "War,War,War,War,War,War,War"));
    EXPECT_TRUE(parse_bid_import_line(MAJOR_FRANCE, " War ,None,None,None,None,None,War"));
    EXPECT_EQ(game_context.seats.start_war_table[MAJOR_FRANCE][MAJOR_GREAT_BRITAIN], 1);
    EXPECT_EQ(game_context.seats.start_war_table[MAJOR_FRANCE][MAJOR_TURKEY], 1);
    EXPECT_EQ(game_context.seats.start_war_table[MAJOR_FRANCE][MAJOR_SPAIN], -1);
}

}  // namespace
}  // namespace ardensk
