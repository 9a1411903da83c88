// Bidding for nations: bid files written and read back under their
// passwords, a master file gathered from them, and the resolution that
// gives each major power to its highest bidder, ties rolled off.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/bidding.h"
#include "games/bidding_view.h"
#include "games/seat_password.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/password_hashes.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

const char* const kMajorNames[7] = {"France", "Great Britain", "Spain", "Prussia", "Turkey", "Russia", "Austria"};

// Sets up seven major powers and one minor, with a temporary folder for the files. The helpers
// build forms and paths, and read back files and headlines.
class Bidding : public ContextTest {
protected:
    Bidding()
    {
        // The bid column equals the nation's index, so position n in a list of bids is the bid for
        // kMajorNames[n].
        for (int n = 0; n < 7; ++n) build.nation(n, kMajorNames[n], NATION_KIND_MAJOR).bid_column = n;
        build.nation(7, "United States", NATION_KIND_MINOR);
        // bid_path and master_path lead into this folder, and a std::ofstream, which some tests
        // use to write there, does not create folders.
        fs::create_directories(folder.path() / "Bids");
    }

    std::string bid_path(const std::string& player) const { return (folder.path() / "Bids" / (player + ".bids")).string(); }
    std::string master_path() const { return (folder.path() / "Bids" / "spring.bidmaster").string(); }

    // A player's form: e-mail and password typed twice alike.
    static BidForm form_of(const std::string& name, std::vector<int> bids)
    {
        BidForm form{name, name + "@example.org", name + "@example.org", name + "-secret", name + "-secret", {}};
        for (int bid : bids) form.bids.push_back(std::to_string(bid));
        return form;
    }

    // Writes the player's bid file; its path.
    std::string write_bid(const std::string& name, std::vector<int> bids)
    {
        const std::string path = bid_path(name);
        // A fatal ASSERT can't stand in a function that returns a value, so a failed save is
        // reported here and the path still goes back to the caller.
        EXPECT_EQ(save_player_bid(path, form_of(name, std::move(bids))), kBidDone);
        return path;
    }

    static std::string file_text(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static std::vector<std::string> queued_headlines()
    {
        std::vector<std::string> lines;
        // Empty slots are skipped, so the positions in the result count queued headlines and not
        // slots of the log.
        for (const auto& slot : pending_headlines)
            if (slot[0] != '\0') lines.emplace_back(slot);
        return lines;
    }

    TempGameFolder folder;
    ScenarioBuilder build;
    ScriptedSeam seam;
};

TEST_F(Bidding, SevenPlayersEachTakeADifferentPowerWithTheTieForFranceRolledOff)
{
    struct Player {
        const char* name;
        std::vector<int> bids;  // France, Great Britain, Spain, Prussia, Turkey, Russia, Austria
    };
    // France is tied at 30 between Anna and Bruno. Bruno wins the roll, and Anna takes Great
    // Britain with 25 against Clara's 20. Austria shows that a seated player drops out: Bruno's 6
    // is the highest bid there and Anna's 5 equals Clara's, but both already have a power, so
    // Clara gets it with 5 and without a roll.
    const Player players[] = {
        {"Anna", {30, 25, 1, 2, 3, 4, 5}},  {"Bruno", {30, 5, 4, 3, 2, 1, 6}}, {"Clara", {10, 20, 3, 2, 1, 4, 5}},
        {"Dario", {9, 8, 20, 1, 2, 3, 4}},  {"Elsa", {8, 7, 6, 20, 1, 2, 3}}, {"Felix", {7, 6, 5, 4, 20, 1, 2}},
        {"Greta", {6, 5, 4, 3, 2, 20, 1}},
    };
    for (const Player& player : players) {
        EXPECT_GE(add_bid_to_master(write_bid(player.name, player.bids)), 0) << player.name;
        // The pointer difference is the player's index, so the master file must hold one record
        // more after each player.
        EXPECT_EQ(save_bid_master(master_path()), static_cast<int>(&player - players) + 1);
    }
    // With the table emptied, the resolution can only work from what the master file holds.
    bid_table.clear();
    // Anna and Bruno both roll 4, then 2 against 5.
    script_dice({3, 3, 1, 4});
    ASSERT_EQ(load_master_and_resolve(master_path()), 7);

    const char* const winners[7] = {"Bruno", "Anna", "Dario", "Elsa", "Felix", "Greta", "Clara"};
    const int winning_bids[7] = {30, 25, 20, 20, 20, 20, 5};
    for (int n = 0; n < 7; ++n) {
        EXPECT_STREQ(player_staging[n].name, winners[n]) << kMajorNames[n];
        EXPECT_EQ(player_staging[n].email, std::string(winners[n]) + "@example.org");
        EXPECT_EQ(player_staging[n].bid, winning_bids[n]) << "the seat gets the bid, not the die";
        // The winner's own password opens the seat; no file carries it.
        seam.enter_password(std::string(winners[n]) + "-secret");
        bool rehashed = false;
        PLAYER seat = player_staging[n];
        EXPECT_EQ(check_seat_password(seat, kMajorNames[n], rehashed), 1) << kMajorNames[n];
        // The common ending of the passwords is searched for, so another player's password in the
        // file would be found as well.
        EXPECT_EQ(file_text(bid_path(winners[n])).find("-secret"), std::string::npos);
    }
    EXPECT_EQ(file_text(master_path()).find("-secret"), std::string::npos);
    EXPECT_EQ(player_staging[7].name[0], '\0') << "no one bids for a minor's seat";

    const std::vector<std::string> lines = queued_headlines();
    // Seven lines of bids, one for each player, come first; two rounds of the tie with two rolls
    // each make the other four.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Anna VP bids:[Fr]30 [Gr]25 [Sp]1 [Pr]2 [Tu]3 [Ru]4 [Au]5 ");
    EXPECT_EQ(lines[6], "Greta VP bids:[Fr]6 [Gr]5 [Sp]4 [Pr]3 [Tu]2 [Ru]20 [Au]1 ");
    EXPECT_EQ(lines[7], "France tie roll. Anna rolled:4");
    EXPECT_EQ(lines[8], "France tie roll. Bruno rolled:4");
    EXPECT_EQ(lines[9], "France tie roll. Anna rolled:2");
    EXPECT_EQ(lines[10], "France tie roll. Bruno rolled:5");
}

TEST_F(Bidding, ANationNoOneBidForKeepsItsWinnersRecord)
{
    // save_player_bid takes these zeros although validate_bid_form turns a bid of 0 down, so the
    // check of the form is a separate step. In the resolution a 0 wins nothing, even without a
    // rival.
    write_bid("Anna", {0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(add_bid_to_master(bid_path("Anna")), 0);
    // A name put in by hand shows that the resolution leaves a winner's record alone when nobody
    // bid for the nation, rather than blanking it.
    set_text(bid_winners[MAJOR_SPAIN].name, "Earlier");
    resolve_bids();
    EXPECT_STREQ(bid_winners[MAJOR_SPAIN].name, "Earlier");
    EXPECT_EQ(bid_winners[MAJOR_FRANCE].name[0], '\0');
}

TEST_F(Bidding, AddingTheSamePlayerTwiceIsRefusedAndChangesNothing)
{
    const std::string anna = write_bid("Anna", {7, 6, 5, 4, 3, 2, 1});
    ASSERT_EQ(add_bid_to_master(anna), 0);
    const BID before = bid_table[0];
    EXPECT_EQ(add_bid_to_master(anna), kBidDuplicate);
    EXPECT_EQ(seam.count_messages(kBidDuplicateText), 1);
    EXPECT_FALSE(bid_table.used(1));
    // The first record is compared as bytes, so a refused second add may not rewrite even a part
    // of it.
    EXPECT_EQ(std::memcmp(&before, &bid_table[0], sizeof(BID)), 0);
}

TEST_F(Bidding, WithSevenPowersAnEighthPlayerFindsTheMasterFull)
{
    // The result of an add is the slot taken, counted from 0. Equal bids from different players
    // are no obstacle here, because only the resolution compares them.
    for (int p = 0; p < 7; ++p) ASSERT_EQ(add_bid_to_master(write_bid("Player" + std::to_string(p), {7, 6, 5, 4, 3, 2, 1})), p);
    EXPECT_EQ(add_bid_to_master(write_bid("Eighth", {7, 6, 5, 4, 3, 2, 1})), kBidMasterFull);
    EXPECT_EQ(seam.count_messages(kBidMasterFullText), 1);
    EXPECT_EQ(save_bid_master(master_path()), 7);
    EXPECT_EQ(bids_loaded_text(load_bid_master(master_path())), "7 of 7 bids Loaded!");
}

TEST_F(Bidding, APlayersOwnPasswordLoadsHisBidsBackIntoTheForm)
{
    const std::string anna = write_bid("Anna", {7, 6, 5, 4, 3, 2, 1});
    // Answers are used up in the order they were entered: the wrong one costs a beep and a second
    // prompt, the right one opens the file.
    seam.enter_password("wrong");
    seam.enter_password("Anna-secret");
    BidForm shown;
    ASSERT_EQ(load_player_bid(anna, shown), kBidDone);
    EXPECT_EQ(shown.name, "Anna");
    EXPECT_EQ(shown.email_again, "Anna@example.org");
    // The bid file holds no readable password, so the form can only get it from what was typed at
    // the prompt.
    EXPECT_EQ(shown.password_again, "Anna-secret");
    EXPECT_EQ(shown.bids, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(seam.beeps, 1);
    ASSERT_EQ(seam.password_prompts.size(), 2u);
    EXPECT_EQ(seam.password_prompts[0].title, "Enter Your Password");
}

TEST_F(Bidding, SomeoneElsesBidFileIsRefusedAfterSixWrongPasswordsAndTheGameGoesOn)
{
    const std::string anna = write_bid("Anna", {7, 6, 5, 4, 3, 2, 1});
    for (int i = 0; i < 6; ++i) seam.enter_password("guess" + std::to_string(i));
    BidForm shown;
    // This mark in the form shows whether a refused load has already filled in some of the fields.
    shown.name = "kept";
    EXPECT_EQ(load_player_bid(anna, shown), kBidWrongPassword);
    EXPECT_EQ(seam.count_messages(kBidWrongPasswordText), 1);
    EXPECT_EQ(shown.name, "kept");
    // Cancelling the prompt gives up at once.
    seam.cancel_password();
    EXPECT_EQ(load_player_bid(anna, shown), kBidWrongPassword);
    // Six prompts belong to the wrong guesses and one to the cancelled load, which is not asked
    // again.
    EXPECT_EQ(seam.password_prompts.size(), 7u);
}

TEST_F(Bidding, AFileThatIsNoPlayerBidFileIsRefusedWithAMessage)
{
    write_bid("Anna", {7, 6, 5, 4, 3, 2, 1});
    ASSERT_EQ(add_bid_to_master(bid_path("Anna")), 0);
    ASSERT_EQ(add_bid_to_master(write_bid("Bruno", {1, 2, 3, 4, 5, 6, 7})), 1);
    // Two records make this file longer than a player's bid file, which is a single BID record;
    // that difference is what the refusals below can go by.
    ASSERT_EQ(save_bid_master(master_path()), 2);
    BidForm shown;
    EXPECT_EQ(load_player_bid(master_path(), shown), kBidBadFile);
    EXPECT_EQ(load_player_bid(bid_path("nobody"), shown), kBidCannotOpen);
    EXPECT_EQ(add_bid_to_master(master_path()), kBidUnreadable);
    // The refused load, the absent file and the refused add account for one message each, and none
    // of them gets as far as a password prompt.
    EXPECT_EQ(seam.count_messages(kBidFileProblemText), 3);
    EXPECT_TRUE(seam.password_prompts.empty());
}

TEST_F(Bidding, AMasterFilesPartlyWrittenLastRecordStillCounts)
{
    ASSERT_EQ(add_bid_to_master(write_bid("Anna", {7, 6, 5, 4, 3, 2, 1})), 0);
    ASSERT_EQ(add_bid_to_master(write_bid("Bruno", {1, 2, 3, 4, 5, 6, 7})), 1);
    ASSERT_EQ(save_bid_master(master_path()), 2);
    // The cut falls 300 bytes into Bruno's record. His name lies before it and survives, while his
    // bid of 1 for France lies behind it and reads as 0, so the lost part is zeroed and not left
    // over from the table's earlier contents.
    fs::resize_file(master_path(), sizeof(BID) + 300);
    EXPECT_EQ(load_bid_master(master_path()), 2);
    EXPECT_STREQ(bid_table[1].name, "Bruno");
    EXPECT_EQ(bid_table[1].bids[0], 0);
    EXPECT_EQ(load_bid_master(bid_path("nobody")), kBidCannotOpen);
}

// One form with the code validate_bid_form must return and the message it must show; an empty text
// means that no message may appear.
struct ValidationCase {
    const char* what;
    BidForm form;
    int code;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ValidationCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ValidationCase& c, std::ostream* out) { *out << c.what; }

class BidFormValidation : public Bidding, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(BidFormValidation, GivesItsCodeAndShowsItsReason)
{
    const ValidationCase& c = GetParam();
    EXPECT_EQ(validate_bid_form(c.form), c.code);
    if (c.text[0] == '\0') {
        EXPECT_TRUE(seam.messages.empty());
    } else {
        // The count is asserted first because the next line reads messages[0], which an empty list
        // does not have.
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, c.text);
        EXPECT_EQ(seam.beeps, 1);
    }
}

// The first e-mail and the first password are fixed, so a case makes a mismatch by changing only
// the repeated entry.
BidForm bids_form(std::vector<std::string> bids, std::string name = "Anna", std::string email_again = "a@b.org",
                  std::string password_again = "pw")
{
    return BidForm{std::move(name), "a@b.org", std::move(email_again), "pw", std::move(password_again), std::move(bids)};
}

// Different from each other and within 1 to 127, so a case built on these bids can only fail
// through its name, e-mail or password.
const std::vector<std::string> kGoodBids = {"7", "6", "5", "4", "3", "2", "1"};

// The codes also fix the order of the checks. Two empty cells give -4, so equal entries are looked
// for before anything is said about their being numbers. The bid of 500 gives the same -6 as
// letters do, since 127 is the highest bid a seat takes.
INSTANTIATE_TEST_SUITE_P(
    Codes, BidFormValidation,
    ::testing::Values(ValidationCase{"complete", bids_form(kGoodBids), 1, ""},
                      ValidationCase{"no name", bids_form(kGoodBids, ""), -1, "Must enter a name"},
                      ValidationCase{"e-mails differ", bids_form(kGoodBids, "Anna", "a@c.org"), -2,
                                     "Email entries do not match"},
                      ValidationCase{"passwords differ", bids_form(kGoodBids, "Anna", "a@b.org", "wp"), -3,
                                     "Password entries do not match"},
                      ValidationCase{"two equal bids", bids_form({"7", "6", "5", "7", "3", "2", "1"}), -4,
                                     "Cannot have duplicate bids"},
                      ValidationCase{"two empty cells", bids_form({"7", "", "5", "4", "3", "2", ""}), -4,
                                     "Cannot have duplicate bids"},
                      ValidationCase{"a bid of 0", bids_form({"7", "6", "0", "4", "3", "2", "1"}), -5,
                                     "Cannot have 0 VP bids"},
                      ValidationCase{"a cell of letters", bids_form({"7", "6", "five", "4", "3", "2", "1"}), -6,
                                     "Bids must be whole numbers from 1 to 127"},
                      ValidationCase{"a bid too large for a seat", bids_form({"7", "6", "500", "4", "3", "2", "1"}),
                                     -6, "Bids must be whole numbers from 1 to 127"}));

TEST_F(Bidding, TheAverageBidsFollowTheScenariosStartYear)
{
    // The year is kept as text. Each call writes the bids into both player_staging and
    // player_info, so the checks look at one of each, and the second year must replace the values
    // of the first.
    set_text(db_header.start_year, "1805");
    apply_average_bids();
    EXPECT_EQ(player_staging[MAJOR_FRANCE].bid, 30);
    EXPECT_EQ(player_info[MAJOR_AUSTRIA].bid, 10);
    set_text(db_header.start_year, "1812");
    apply_average_bids();
    EXPECT_EQ(player_staging[MAJOR_GREAT_BRITAIN].bid, 14);
    EXPECT_EQ(player_info[MAJOR_RUSSIA].bid, 11);
}

// A hand-made player bid file: Mallory's honest record with one change.
struct HandMadeBidCase {
    const char* what;
    // A plain function pointer is enough because the lambdas in the list of cases capture nothing.
    void (*change)(BID& bid);
    const char* text;
};

void PrintTo(const HandMadeBidCase& c, std::ostream* out) { *out << c.what; }

class HandMadeBidFile : public Bidding, public ::testing::WithParamInterface<HandMadeBidCase> {
protected:
    std::string write_hand_made(const BID& bid)
    {
        const std::string path = bid_path("Mallory");
        // A player's bid file is the memory image of one BID, so writing the raw bytes gives a
        // file that differs from a saved one only in the changed field.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(&bid), sizeof bid);
        return path;
    }
};

TEST_P(HandMadeBidFile, IsRefusedWithItsReasonAndChangesNoTable)
{
    ASSERT_EQ(add_bid_to_master(write_bid("Anna", {7, 6, 5, 4, 3, 2, 1})), 0);
    ASSERT_EQ(save_bid_master(master_path()), 1);
    ASSERT_EQ(save_player_bid(bid_path("Mallory"), form_of("Mallory", {1, 2, 3, 4, 5, 6, 7})), kBidDone);
    // save_player_bid leaves the record it wrote in bid_record, so this copy has to be taken after
    // Mallory's save and before another one.
    BID bid = bid_record;
    GetParam().change(bid);
    const std::string path = write_hand_made(bid);
    const auto before = bid_table;

    EXPECT_EQ(add_bid_to_master(path), kBidUnreadable);
    BidForm shown;
    EXPECT_EQ(load_player_bid(path, shown), kBidBadFile);
    // The add and the load into the form each give the reason once, which makes two messages.
    EXPECT_EQ(seam.count_messages(GetParam().text), 2);
    EXPECT_TRUE(seam.password_prompts.empty()) << "a refused file asks for no password";
    EXPECT_EQ(std::memcmp(&before, &bid_table, sizeof before), 0);

    // The same record inside a master file refuses the whole file.
    std::ofstream(master_path(), std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(&bid), sizeof bid);
    EXPECT_EQ(load_master_and_resolve(master_path()), kBidBadFile);
    EXPECT_EQ(std::memcmp(&before, &bid_table, sizeof before), 0);
}

// The limits are tried from both sides: 128 is the first bid above 127, and -40 lies below the
// range. In the hash costs t counts passes, with 4294967295 the largest 32-bit value, and m counts
// kibibytes, so 6291456 / 1048576 gives 6 GiB.
INSTANTIATE_TEST_SUITE_P(
    Bidding, HandMadeBidFile,
    ::testing::Values(
        HandMadeBidCase{"a bid of 2147483647", [](BID& b) { b.bids[MAJOR_FRANCE] = 2147483647; }, kBidOutOfRangeText},
        HandMadeBidCase{"a bid of 128", [](BID& b) { b.bids[MAJOR_AUSTRIA] = 128; }, kBidOutOfRangeText},
        HandMadeBidCase{"a negative bid", [](BID& b) { b.bids[MAJOR_SPAIN] = -40; }, kBidOutOfRangeText},
        HandMadeBidCase{"a password hash of four billion passes",
                        [](BID& b) {
                            set_text(b.password,
                                     hash_with_costs(cheap_argon2id_hash("x"), "m=8,t=4294967295,p=1").c_str());
                        },
                        kBidCostlyHashText},
        HandMadeBidCase{"a password hash of six gigabytes",
                        [](BID& b) {
                            set_text(b.password, hash_with_costs(cheap_argon2id_hash("x"), "m=6291456,t=1,p=1").c_str());
                        },
                        kBidCostlyHashText}));

TEST_F(Bidding, AHashBeyondTheBoundsNeverOpensASeatAndIsNeverWorkedOut)
{
    const std::string honest = cheap_argon2id_hash("Trafalgar");
    const std::string costly = hash_with_costs(honest, "m=8,t=4294967295,p=1");
    EXPECT_TRUE(password_matches(honest, "Trafalgar"));
    // Worked out, this hash would take longer than the test may run.
    EXPECT_FALSE(password_matches(costly, "Trafalgar"));
    PLAYER seat{};
    EXPECT_FALSE(store_password_hash(seat, costly));
    EXPECT_EQ(seat.password[0], '\0');
    // The same seat takes the honest hash, so the refusal above came from the costs and not from
    // the seat.
    EXPECT_TRUE(store_password_hash(seat, honest));
}

TEST_F(Bidding, APasswordABidFileKeepsAsTypedEntersTheMasterFileHashed)
{
    ASSERT_EQ(save_player_bid(bid_path("Anna"), form_of("Anna", {7, 6, 5, 4, 3, 2, 1})), kBidDone);
    BID bid = bid_record;
    // This puts a readable password where the saved record had its hash; the other fields stay as
    // they were saved.
    set_text(bid.password, "Anna-typed");
    std::ofstream(bid_path("Anna"), std::ios::binary).write(reinterpret_cast<const char*>(&bid), sizeof bid);

    ASSERT_EQ(add_bid_to_master(bid_path("Anna")), 0);
    ASSERT_EQ(save_bid_master(master_path()), 1);
    EXPECT_EQ(file_text(master_path()).find("Anna-typed"), std::string::npos);
    EXPECT_TRUE(is_password_hash(bid_table[0].password));
    EXPECT_TRUE(password_matches(bid_table[0].password, "Anna-typed")) << "the player's password still opens it";

    // A master file of another program keeping it as typed is hashed as it is read.
    std::ofstream(master_path(), std::ios::binary).write(reinterpret_cast<const char*>(&bid), sizeof bid);
    // Loading a master file hashes a typed password just as adding a bid file does, so the next
    // save can't write it back in readable form.
    ASSERT_EQ(load_bid_master(master_path()), 1);
    EXPECT_TRUE(password_matches(bid_table[0].password, "Anna-typed"));
    ASSERT_EQ(save_bid_master(master_path()), 1);
    EXPECT_EQ(file_text(master_path()).find("Anna-typed"), std::string::npos);
}

}  // namespace
}  // namespace ardensk
