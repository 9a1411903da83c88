// Bidding for nations: each player's bids for the major powers kept in a
// player bid file, an organiser's master file gathering them, and the
// resolution that gives each major power to the player who bid most for it.
// Passwords travel in the files only as salted hashes.
#pragma once

#include <string>
#include <vector>

#include "games/seats.h"

namespace ardensk {

inline auto& bid_table = game_context.seats.bid_table;
inline BID& bid_record = game_context.seats.bid_record;

/// The folder the bid files are kept in.
inline constexpr const char* kBidFolder = ".\\Bids";
inline constexpr const char* kPlayerBidFilter = "Player Bid Files|*.bids";
inline constexpr const char* kBidMasterFilter = "Player Bid Master Files|*.bidmaster";

/// Results of the bid file routines: 1 done; the other codes per routine.
inline constexpr int kBidDone = 1;
inline constexpr int kBidCannotOpen = -1;    ///< the file cannot be opened or created
inline constexpr int kBidBadFile = -2;       ///< a read or write failed, or the file is no bid file
inline constexpr int kBidWrongPassword = 0;  ///< the password was not given
inline constexpr int kBidDuplicate = -1;     ///< add_bid_to_master: the player is in the master table already
inline constexpr int kBidMasterFull = -2;    ///< add_bid_to_master: no free entry within the bid columns
inline constexpr int kBidUnreadable = -3;    ///< add_bid_to_master: the player file cannot be opened or read
inline constexpr int kBidRefused = -4;       ///< a bid file read whole but refused: its bids or its password hash

inline constexpr const char* kBidDuplicateText = "Player already in master file";
inline constexpr const char* kBidMasterFullText = "Master File is Full";
inline constexpr const char* kBidFileProblemText = "Not A Player Bid File! Could Not Load Bids.";
inline constexpr const char* kBidMasterProblemText = "Not A Master Bid File! Could Not Load Bids.";
inline constexpr const char* kBidWrongPasswordText = "Wrong Password! The Bids Were Not Loaded.";
inline constexpr const char* kBidOutOfRangeText = "Bid File Refused! Bids must be whole numbers from 1 to 127";
inline constexpr const char* kBidCostlyHashText = "Bid File Refused! Its Password Hash Asks More Than A Check May Take";

/// What the bid form holds: the edits and the text of each bid cell, one
/// per bid column.
struct BidForm {
    std::string name;            ///< "Edit1"
    std::string email;           ///< "Edit2"
    std::string email_again;     ///< "Edit3"
    std::string password;        ///< "Edit4"
    std::string password_again;  ///< "Edit5"
    std::vector<std::string> bids;  ///< row 1 of the bid grid, column by column
};

/// The number of nations (of 100) that are major powers.
int count_bid_majors();

/// The bid columns of the form and the master table: count_bid_majors, at
/// most ten.
int bid_column_count();

/// The first nation 0..9 that is a major power whose bid column is
/// `column`; when none is, the major power at place `column` in nation
/// order (the bid form's column); -1 when there is none either.
int nation_of_bid_column(int column);

/// 1 when the form is complete; otherwise shows why (a game message with a
/// beep) and returns -1 "Must enter a name", -2 "Email entries do not
/// match", -3 "Password entries do not match", then, column by column: -4
/// "Cannot have duplicate bids" (two cells of the same text), -5 "Cannot
/// have 0 VP bids", -6 "Bids must be whole numbers from 1 to 127".
int validate_bid_form(const BidForm& form);

/// Writes the form as a player bid file at the game path: the name, the
/// e-mail, the salted hash of the password and each non-empty bid cell.
/// 1; -1 when the file cannot be created; -2 when a write (or the hash)
/// fails. The old file is replaced only by a complete one.
int save_player_bid(const std::string& path, const BidForm& form);

/// Reads the player bid file at the game path and asks for its password
/// (six tries; Cancel gives up); then fills `shown` with its name, e-mail
/// (twice), the password typed (twice) and its bids. 1; -1 when the file
/// cannot be opened; -2 when it is no player bid file; 0 when the password
/// was not given. A bid outside 0..127 (0 = none) or a password hash beyond
/// the bounds of password_hash_bounds.h refuses the file (-2, with its
/// reason). A refusal shows its reason and never ends the program;
/// `shown` and bid_record then stay as they were.
int load_player_bid(const std::string& path, BidForm& shown);

/// Adds the player bid file at the game path to the master table: the
/// first free entry takes it and its index is returned; -1 (with "Player
/// already in master file") when an entry has its name; -2 (with "Master
/// File is Full") when no entry within the bid columns is free; -3 when the
/// file cannot be read or is refused as load_player_bid refuses it. A
/// password the file keeps as typed enters the table as its salted hash.
int add_bid_to_master(const std::string& path);

/// Replaces the master table by the master file at the game path: its
/// whole records from entry 0, a partly read last record counting (the rest
/// of it empty), at most ten, passwords kept as typed hashed. The number
/// read; -1 when the file cannot be opened; -2 when it is larger than ten
/// records or an entry is refused as load_player_bid refuses a file (the
/// table then stays as it was).
int load_bid_master(const std::string& path);

/// Writes each entry of the master table within the bid columns that holds
/// a player; the number written; -1 when the file cannot be created; -2
/// when a write fails.
int save_bid_master(const std::string& path);

/// Gives each major power, in bid-column order, to the player still
/// unplaced who bid most for it (bids of 0 or less never win), ties rolled
/// off with six-sided dice; the winners' names, e-mail addresses, password
/// hashes and bids go to bid_winners. Every player's bids and every tie
/// roll are queued as headlines. A nation no one bid for keeps its record.
void resolve_bids();

/// The players screen's master file: loads it, resolves the bids and makes
/// the winners the staged seats. The number of bids read, or a negative
/// code of load_bid_master (shown to the player, nothing changed).
int load_master_and_resolve(const std::string& path);

/// The players screen's average bids, by the scenario's start year (1805
/// or any other), into the staged and the live seats of nations 0..6.
void apply_average_bids();

}  // namespace ardensk
