// What the bid form shows: a column per major power, the texts of its
// master-file and count lines, and the names its file dialogs give. The
// form passes its edits here as a BidForm and shows what comes back.
#pragma once

#include <string>
#include <vector>

#include "games/bidding.h"

namespace ardensk {

/// The bid grid's column headers: the names of the major powers in nation
/// order (the bid columns), at most ten. Before any scenario is read, the
/// first scenario of the list is read for them.
std::vector<std::string> bid_column_names();

/// "%d of %d bids Loaded!": the count given (a negative code as it is) of
/// the number of major powers.
std::string bids_loaded_text(int count);

/// The chosen file with ".<extension>" added when its name has none.
std::string with_bid_extension(const std::string& chosen, const char* extension);

/// The file name of a path, for the form's lines naming the files.
std::string bid_file_name(const std::string& path);

/// The bid form's "create bid file" after the save dialog: saves the form
/// to the chosen file (its extension added). What save_player_bid returns.
int create_bid_file(const BidForm& form, const std::string& chosen);

/// "Add player bids": creates the master file first, with an empty table,
/// when `master` is new (`create` true), adds the chosen player file to the table and writes
/// the table to the master file; the text of the count line.
std::string add_bids_to_master_file(const std::string& master, bool create, const std::string& player_file);

}  // namespace ardensk
