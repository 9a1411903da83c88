// The receipt of the other seats' files in a game by e-mail: which turn
// files the part now played awaits, reading them in order with the host's
// computer seats' files that follow, the opening of the part to play once
// they are read, as the machine that wrote them opened it, and a message
// or player sync file taken in.
#pragma once

#include <string>
#include <vector>

#include "games/comm_header_record.h"

namespace ardensk {

inline constexpr const char* kTurnFileFailed = "Could Not Load Turn File!";
inline constexpr const char* kLastTurnFileFailed = "Could Not Load Last Turn File!";
inline constexpr const char* kBackupFailed = "Disk Full! Could Not Backup Game!";
inline constexpr const char* kMessageOutOfSequence = "File Is Out Of Sequence! Contact Game Host!";
inline constexpr const char* kMessageNotOpened = "Could Not Open Message File!";
inline constexpr const char* kMessageNotProcessed = "Could Not Process Message File!";
inline constexpr const char* kMessageOfAnotherGame = "Message File Refused! It Belongs To Another Game!";
/// What the message load shows for a file of another kind, with the nation
/// it claims to come from.
inline constexpr const char* kNotAMessageText =
    "Message File Refused! The File From %s Is Not A Message Or Player Sync File!";

/// The turn files ".\commin" holds for the part of the phase now played,
/// as game paths in the order they are read: in a diplomacy phase, which
/// all major powers play at once, the file of every major power 0..9 but
/// the local one in the order of play (a lower nation first within a
/// position), the file of the power last in the order of play last;
/// in other phases the current nation's file. Only files that exist; an
/// empty list when none does.
std::vector<std::string> awaited_turn_files();

/// The open dialog's filter for the current nation's turn file when none
/// lies in ".\commin": "Move File|<its name>" ("*.pbm" when no name can be
/// made).
std::string turn_file_filter();

/// Reads the turn files at `paths` in order (in a diplomacy phase each
/// name goes to the headlines first, the phase's last file as "Last"). A
/// file that fails stops the batch with its message to the local nation
/// (what was read before stays); false then, true when all were read.
bool read_turn_files(const std::vector<std::string>& paths);

/// The host's computer seats that play after the last file's sender sent
/// their own files with it: they are read on, in the order of play, while
/// a computer seat is to play and its file is here (in a diplomacy phase,
/// every computer seat's file but the one that closes the phase). False
/// when one failed.
bool read_computer_seats_files();

/// Takes the turn files at `paths`: reads them, begins the received part,
/// reads the host's computer seats' files that follow, lets the e-mail
/// host play its computer seats when the turn is theirs (each writing its
/// turn file), and opens the part of the nation to play as the machine
/// that wrote the files opened it (the command buffers emptied, its turn
/// fields reset and its headline mark set). False, with nothing opened,
/// when a file failed.
bool receive_turn_files(const std::vector<std::string>& paths);

/// What the phase asks once its files are read, and the saves: a builds
/// phase of the local nation replays its headlines, a movement phase opens
/// the nation's part between machines (the land movement with its supply
/// cost); the game is autosaved, the change marks cleared, and the e-mail
/// host backs the saves up for the players when a diplomacy or builds
/// phase begins.
void prepare_the_part();

/// Takes the message or player sync file at `path` (a file of another kind
/// is refused with kNotAMessageText and changes nothing): applied with the
/// sequence check and its commands acted on; on a client the local seat
/// stays the Human one, whatever the host's seats say. An out of sequence
/// file is refused with its message to every player, one of another game
/// (in play by e-mail also one that names no game) and an unreadable one
/// with their message boxes; a file whose commands fail says so (or the
/// refusal of its notice does) and is kept.
void receive_message_file(const std::string& path);

/// kNotAMessageText for the file of that header.
std::string not_a_message_text(const COMM_HEADER& header);

}  // namespace ardensk
