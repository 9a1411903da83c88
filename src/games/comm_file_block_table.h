// The blocks of a communication file, in file order: the header, the
// records its counts announce, the lines of a move file, the seats' keys,
// the seal of the game's key and the sending seat's signature. The writer, the reader and their tests work from this table,
// through a staging copy of the file, never straight on the live records.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "games/comm_file_codes.h"
#include "games/comm_header_record.h"
#include "games/seat_key_record.h"
#include "model/store/block_table.h"
#include "model/store/store.h"

namespace ardensk {

#pragma pack(push, 1)

/// One headline-list line or turn headline as a move file carries it.
struct COMM_LINE {
    char text[kCommLineBytes];  ///< zero-terminated, at most 254 characters, zero-padded

    void terminate_texts() { terminate_text(text); }
};

/// The public half of a game's administrator key, carried by the game-start
/// file so that every seat can check the host's administrator files.
struct COMM_ADMIN_KEY {
    std::uint8_t key[32];  ///< the public key of the game's signing pair
};

/// The seal that closes an administrator file: the signature, made with the
/// host's secret key, of every byte of the file before it.
struct COMM_ADMIN_SEAL {
    std::uint8_t signature[64];  ///< the signature of the bytes before the seal
};

/// The seats' public keys as a file carries them. The host's files seal
/// the table with the game's administrator key (over the game's name and
/// the keys); another seat's file carries its own key unsealed, by which
/// the host learns it the first time.
struct COMM_SEAT_KEY_TABLE {
    std::uint8_t key[kSeatKeySeats][kSeatPublicKeyBytes];  ///< each seat's public key; all zero = none
    std::uint8_t seal[64];                                 ///< the administrator's seal; all zero = unsealed
};

/// The signature that closes every file: made with the secret key of the
/// seat the header names as its sender, over every byte before it.
struct COMM_SEAT_SIGNATURE {
    std::uint8_t signature[kSeatSignatureBytes];  ///< the sending seat's signature of the bytes before it
};

#pragma pack(pop)

ARDENSK_CHECK_SIZE(COMM_SEAT_KEY_TABLE, 384);
ARDENSK_CHECK_SIZE(COMM_SEAT_SIGNATURE, 64);
ARDENSK_CHECK_SIZE(COMM_LINE, 255);
ARDENSK_CHECK_SIZE(COMM_ADMIN_KEY, 32);
ARDENSK_CHECK_SIZE(COMM_ADMIN_SEAL, 64);

/// Records a file's minicode block may hold: every buffer of the ten seats.
inline constexpr int kCommMinicodeCapacity = kPlayerCount * kMinicodePerPlayer;

/// A communication file as it lies in memory: the header, then each block
/// filled from its first record with as many records as the header states.
struct CommFile {
    COMM_HEADER header;                                     ///< the file's header
    RecordArray<MINICODE, kCommMinicodeCapacity> minicode;  ///< the majors' recorded commands
    RecordArray<AINFO, kAreaCount> areas;                   ///< changed areas, in area order
    RecordArray<PROVINCE, kProvinceCount> provinces;        ///< changed provinces
    RecordArray<NATION, kNationCount> nations;              ///< changed nations
    RecordArray<PLAYER, kPlayerCount> players;              ///< changed seats, their passwords blank
    RecordArray<COUNTER, kUnitCount> units;                 ///< changed units; a deletion has id -1
    RecordArray<BATTLE, 1> battle;                          ///< the battle of a battle file
    RecordArray<COMM_LINE, kCommLogLineLimit> log_lines;    ///< a move file's new headline-list lines, oldest first
    RecordArray<COMM_LINE, kTurnHeadlineCount> turn_headlines;  ///< a move file's turn headlines
    RecordArray<COMM_ADMIN_KEY, 1> admin_key;               ///< a game-start file's public administrator key
    RecordArray<COMM_SEAT_KEY_TABLE, 1> seat_keys;          ///< the seats' public keys, in every file that carries records
    RecordArray<COMM_ADMIN_SEAL, 1> admin_seal;             ///< an administrator file's seal
    RecordArray<COMM_SEAT_SIGNATURE, 1> signature;          ///< the sending seat's signature, the file's last bytes
};

using CommBlock = FileBlock<CommFile, COMM_HEADER>;

/// The blocks from the header to the signature.
std::span<const CommBlock> comm_file_blocks();

/// True for the kinds of file that carry records (and the seats' keys);
/// the others are a header alone.
bool comm_file_carries_records(int type);

/// The byte where the block of that name begins in a file of that header
/// (its size is comm_file_size); 0 for a name that is no block.
std::size_t comm_block_offset(const COMM_HEADER& header, std::string_view name);

/// The records of the block that a file of that header holds (the count
/// the header states, which may lie outside the block).
int comm_block_count(const CommBlock& block, const COMM_HEADER& header);

/// The bytes a file of that header holds; 0 when a count lies outside its
/// block (a negative count, or more records than the block holds).
std::size_t comm_file_size(const COMM_HEADER& header);

/// The seat number a seat record carries in a file (its first reserved
/// byte holds the number + 1), -1 when it names none.
int comm_file_seat(const PLAYER& seat);

/// Marks the seat record with its seat number 0..9, as a file carries it.
void set_comm_file_seat(PLAYER& seat, int number);

}  // namespace ardensk
