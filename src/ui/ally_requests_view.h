// The request dialog without its window (Taidiplomacy): the local nation's
// computer-played major allies, the requests it may make of them, the
// selected area or unit the request is about, and the allies' answers.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// What the request dialog shows.
struct AllyRequestsDialog {
    std::vector<std::string> allies;    ///< ComboBox1: the names of the computer-played majors allied with the local nation
    std::vector<std::string> requests;  ///< ComboBox2: the request texts 0, 1, 4, 2, 3, 6 and 7, in that order
    std::string object_caption = "Current Area / Selected Unit";  ///< Label2
    std::string entry;                  ///< Edit1: the selection, or the amount of a money request
    std::vector<std::string> answers;   ///< ListBox1: the answers to the last request, newest on top
};

/// The dialog as it opens (each time it is shown): the two lists, and the
/// selected area's and unit's names ("%s / %s", either one, or "None
/// Selected") in the edit.
AllyRequestsDialog open_ally_requests();

/// A request chosen from the list: the caption over the edit and the
/// edit's text for that kind (the amount starts at "0", a province or a
/// nation request shows the selected area's province or nation); an
/// unknown request changes nothing.
void choose_ally_request(AllyRequestsDialog& dialog, const std::string& request);

/// The request sent to the ally of that name, with the edit's text: its
/// answers replace the list's, newest on top. An empty ally or request
/// stands for none chosen.
void send_chosen_request(AllyRequestsDialog& dialog, const std::string& ally, const std::string& request);

}  // namespace ardensk
