// The kinds of communication file (COMM_HEADER.type) and the results of
// their writers and readers, shared by the turn files, the message files
// and the checks a received file passes.
#pragma once

namespace ardensk {

/// COMM_FILE_TYPE: what a communication file is.
enum COMM_FILE_TYPE : int {
    COMM_GAME_START = 0,         ///< the host's game-start file
    COMM_MOVE_FILE = 1,          ///< a seat's turn file
    COMM_MESSAGE_VALUE = 2,      ///< a message with a value; no action
    COMM_ALLIANCE_CONFIRMED = 3, ///< no writer in this game; not acted on
    COMM_ALLIANCE_DENIED = 4,    ///< no writer in this game; not acted on
    COMM_LOSS_OF_PP = 7,         ///< no writer in this game; not acted on
    COMM_SURRENDER_FIRST = 8,    ///< surrender messages 8..12, refused
    COMM_SURRENDER_LAST = 12,
    COMM_PLAYER_SYNC = 13,       ///< the seats, to the staging table
    COMM_BATTLE = 14,            ///< one battle record (also every battle exchange file)
    COMM_IP_BUFFER = 15,         ///< a seat joining an IP game
    COMM_ACCESS_REQUEST = 16,    ///< asks the addressee for access
    COMM_ACCESS_GRANTED = 17,    ///< the answer yes to 16
    COMM_ACCESS_DENIED = 18,     ///< the answer no to 16
    COMM_ADMIN_EDITS = 19,       ///< the administrator's edits, sealed: records only, no part played
};

/// Results of write_comm_file, write_message_file and apply_comm_file:
/// 1 done, then one code per failed step.
inline constexpr int kCommDone = 1;
inline constexpr int kCommCannotOpen = -1;      ///< the file cannot be created or opened
inline constexpr int kCommHeaderFailed = -2;    ///< the header cannot be written or read
inline constexpr int kCommPlayerFailed = -3;    ///< a seat record
inline constexpr int kCommNationFailed = -4;    ///< a nation record
inline constexpr int kCommAreaFailed = -5;      ///< an area record
inline constexpr int kCommUnitFailed = -6;      ///< a unit record
inline constexpr int kCommOtherFailed = -7;     ///< a minicode, battle, headline or turn headline record
inline constexpr int kCommProvinceFailed = -8;  ///< a province record
inline constexpr int kCommNoAdminKey = -9;      ///< an administrator file asked of a machine without the game's key
inline constexpr int kCommOutOfSequence = -10;  ///< the file is ahead of this machine, or one it applied before
inline constexpr int kCommWrongVersion = -11;   ///< another version, or fewer records than the header announces
inline constexpr int kCommForeignRecord = -13;  ///< a record the sending seat neither plays nor controls
inline constexpr int kCommRecordOutOfRange = -14;  ///< a record number or count outside its table
inline constexpr int kCommForgedAdmin = -15;    ///< an administrator marker without the game's seal
inline constexpr int kCommOtherGame = -16;      ///< the file belongs to another game
inline constexpr int kCommNotAwaitedPart = -21;   ///< a turn file of a seat or a clock that is not the part awaited
inline constexpr int kCommForeignLink = -22;      ///< a unit's carrier, cargo or leader names a unit its sender does not play
inline constexpr int kCommBadBattle = -23;        ///< the battle block holds values no battle in hand can take
inline constexpr int kCommUnplayableRecord = -24; ///< the file would leave a unit the saved-game loader refuses
inline constexpr int kCommWrongKind = -17;      ///< a file of a kind this reading does not take (a game start outside the join)
inline constexpr int kCommUnsignedFormat = -18; ///< a file of the older format, which no seat signed
inline constexpr int kCommNoSeatKey = -19;      ///< no key of the sending seat here (or, writing, none to sign with)
inline constexpr int kCommBadSignature = -20;   ///< the signature is not the sending seat's over these bytes

/// COMM_HEADER.param3 of a move file that ended the month.
inline constexpr int kCommEndOfMonth = -12;

/// The most headline-list lines a move file carries (the newest are kept).
inline constexpr int kCommLogLineLimit = 2000;
/// Bytes of one headline-list line or turn headline in a file.
inline constexpr int kCommLineBytes = 255;

}  // namespace ardensk
