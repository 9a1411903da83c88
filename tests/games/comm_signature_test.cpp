// The seats' signatures on the files between machines: a file another seat
// made in a seat's name, a file changed by one byte on its way, and a file
// of the older, unsigned format are each refused with the seat it claims,
// the receiving game left as it was; the host learns a joining seat's key
// from its first file and hands it on under its seal.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/comm_file_apply.h"
#include "games/comm_file_block_table.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/comm_messages.h"
#include "model/session/seat_signing_keys.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "rules/nations/nation_codes.h"
#include "support/comm_fixture.h"
#include "support/context_snapshot.h"
#include "support/seat_keys_fixture.h"
#include "support/sequencing_fixture.h"
#include "turns/turn_file_receipt.h"

namespace ardensk {
namespace {

constexpr const char* kNotFrancesSignature = "Turn File Refused! It Claims To Be From France But Is Not Signed By France's Seat!";

std::vector<char> bytes_of(const std::string& game_path)
{
    std::ifstream in(resolve_game_path(game_path), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const std::string& game_path, const std::vector<char>& bytes)
{
    std::ofstream(resolve_game_path(game_path), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class SeatSignatures : public CommTest {
protected:
    // France's honest turn file: its treasury spent and its corps changed.
    std::string frances_file()
    {
        nation_info[kCommFrance].money -= 5;
        mark_nation_changed(kCommFrance);
        unit_info[kCommFrenchCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 5;
        mark_unit_changed(kCommFrenchCorps);
        return write_turn_file(kCommFrance);
    }

    // Reads the file on Austria's machine as its turn file: the message
    // shown, and whether the game stayed as it was.
    void expect_refused_on_austrias_machine(const std::string& path, const std::string& message)
    {
        become_machine(MAJOR_AUSTRIA);
        const ContextSnapshot before;
        EXPECT_EQ(process_move_file(path), -1);
        ASSERT_EQ(seam.messages.size(), 1U);
        EXPECT_EQ(seam.messages[0].text, message);
        EXPECT_EQ(before.differences(), std::vector<std::string>{});
        seam.messages.clear();
    }

    // This machine has not learnt the seat's key (yet).
    static void forget_the_key_of(int seat)
    {
        std::memset(game_context.saved_game.seat_keys.public_key[seat], 0, kSeatPublicKeyBytes);
    }
};

TEST_F(SeatSignatures, AFileAnotherSeatMadeInFrancesNameIsRefusedAndFrancesOwnIsTakenAfterIt)
{
    // Britain's program holds Britain's key only: it cannot sign as France.
    become_machine(kCommBritain);
    keep_only_the_seed_of(kCommBritain);
    EXPECT_EQ(write_comm_file(COMM_MOVE_FILE, kCommFrance, 1805, 0, kLandMoveIndex), kCommNoSeatKey);
    // It makes France's file with France's treasury emptied, and signs it
    // with the only key it has.
    nation_info[kCommFrance].money = 0;
    mark_nation_changed(kCommFrance);
    auto staged = read_staged(write_turn_file(kCommBritain));
    ASSERT_NE(staged, nullptr);
    staged->header.sender = kCommFrance;
    const std::string forged = out_path("forged.pbm");
    write_staged(forged, *staged);
    sign_comm_file_as(forged, kCommBritain);
    expect_refused_on_austrias_machine(forged, kNotFrancesSignature);

    // France's real file is not out of sequence for it.
    become_machine(kCommFrance);
    const std::string real = frances_file();
    become_machine(MAJOR_AUSTRIA);
    const int money = nation_info[kCommFrance].money;
    EXPECT_EQ(process_move_file(real), 1);
    EXPECT_EQ(nation_info[kCommFrance].money, money - 5);
}

struct TransitCase {
    const char* what;
    std::size_t (*offset)(const std::vector<char>& file);
};

void PrintTo(const TransitCase& c, std::ostream* out) { *out << c.what; }

class ChangedInTransit : public SeatSignatures, public ::testing::WithParamInterface<TransitCase> {};

TEST_P(ChangedInTransit, IsRefusedNamingTheSeatItClaims)
{
    const std::string path = frances_file();
    ASSERT_FALSE(path.empty());
    std::vector<char> bytes = bytes_of(path);
    bytes[GetParam().offset(bytes)] ^= 0x01;
    write_bytes(path, bytes);
    expect_refused_on_austrias_machine(path, kNotFrancesSignature);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, ChangedInTransit,
    ::testing::Values(
        TransitCase{"the header's turn", [](const std::vector<char>&) { return offsetof(COMM_HEADER, turn); }},
        TransitCase{"a byte of the records", [](const std::vector<char>& f) { return f.size() / 2; }},
        TransitCase{"a byte of the seats' keys",
                    [](const std::vector<char>& f) { return f.size() - sizeof(COMM_SEAT_SIGNATURE) - 100; }},
        TransitCase{"the signature's last byte", [](const std::vector<char>& f) { return f.size() - 1; }}));

TEST_F(SeatSignatures, AFileOfTheOlderUnsignedFormatIsRefusedNamingTheSeatItClaims)
{
    const std::string path = frances_file();
    auto staged = read_staged(path);
    ASSERT_NE(staged, nullptr);
    // The older writer: the same blocks, no keys and no signature.
    staged->header.format = 0;
    std::vector<char> bytes;
    for (const CommBlock& b : comm_file_blocks()) {
        const auto* first = reinterpret_cast<const char*>(b.records(*staged));
        bytes.insert(bytes.end(), first, first + b.record_size * static_cast<std::size_t>(comm_block_count(b, staged->header)));
    }
    write_bytes(path, bytes);
    expect_refused_on_austrias_machine(
        path, "Turn File Refused! It Claims To Be From France But Is Of An Older Version, Unsigned: Every Player Must Use "
              "The Same Version!");
}

TEST_F(SeatSignatures, ANoticeChangedInTransitIsRefusedByTheMessageLoad)
{
    become_machine(kCommBritain);
    const auto name = message_file_name(kCommBritain, MAJOR_AUSTRIA);
    ASSERT_TRUE(name);
    ASSERT_EQ(write_message_file(COMM_MESSAGE_VALUE, kCommBritain, MAJOR_AUSTRIA, 7), kCommDone);
    const std::string path = received(out_path(*name));
    std::vector<char> bytes = bytes_of(path);
    ASSERT_EQ(bytes.size(), sizeof(COMM_HEADER) + sizeof(COMM_SEAT_SIGNATURE));
    bytes[offsetof(COMM_HEADER, param1)] ^= 0x10;
    write_bytes(path, bytes);

    become_machine(MAJOR_AUSTRIA);
    const ContextSnapshot before;
    receive_message_file(path);
    EXPECT_EQ(seam.count_messages(
                  "Message File Refused! It Claims To Be From Great Britain But Is Not Signed By Great Britain's Seat!"),
              1);
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

TEST_F(SeatSignatures, TheHostLearnsAJoiningSeatsKeyFromItsFirstFileAndHandsItOnSealed)
{
    // Britain joined: its program made a key no other machine holds yet.
    become_machine(kCommBritain);
    ASSERT_TRUE(make_seat_key(kCommBritain, ""));
    game_state.current_nation = kCommBritain;
    const std::string britains = received(write_turn_file(kCommBritain));

    // Austria cannot tell Britain's file from a forgery yet.
    become_machine(MAJOR_AUSTRIA);
    forget_the_key_of(kCommBritain);
    game_state.current_nation = kCommBritain;
    EXPECT_EQ(apply_comm_file(britains, true), kCommNoSeatKey);

    // The host takes the key with the file, and its player sync hands it on.
    become_machine(kCommFrance);
    forget_the_key_of(kCommBritain);
    game_state.current_nation = kCommBritain;
    ASSERT_EQ(apply_comm_file(britains, true), kCommDone);
    ASSERT_EQ(write_comm_file(COMM_PLAYER_SYNC, kCommFrance, -1, -1, -1), kCommDone);
    const std::string sync = received(out_path("Test_Game_playersync.pbm"));

    become_machine(MAJOR_AUSTRIA);
    forget_the_key_of(kCommBritain);
    game_state.current_nation = kCommBritain;
    receive_message_file(sync);
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(apply_comm_file(britains, true), kCommDone);
}

}  // namespace
}  // namespace ardensk
