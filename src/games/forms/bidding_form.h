// Tbidding: the bid form. A player fills in his name, e-mail and password
// and a bid for every major power and saves them as a player bid file, or
// loads his file back; an organiser gathers player files into a master
// bid file.
#pragma once

#include <QLineEdit>
#include <QTableWidget>

#include "games/bidding_view.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace ardensk {

class Tbidding : public gui::Form {
public:
    Tbidding();

    // Size, border, pictures and colours.
    void FormCreate();
    // Each showing: a column per major power, the edits and lines emptied.
    void FormActivate();
    void okClick();
    void createbidfileClick();
    void loadbidfileClick();
    void loadmasterbidClick();
    void loadbidClick();

    gui::ImageBox* Image1 = nullptr;           ///< the background picture
    QTableWidget* StringGrid1 = nullptr;       ///< row 0 the major powers, row 1 the bids (editable)
    gui::Label* Label1 = nullptr;              ///< "Name"
    gui::Label* Label2 = nullptr;              ///< "Email"
    gui::Label* Label3 = nullptr;              ///< "Email Again"
    gui::Label* Label4 = nullptr;              ///< "Password"
    gui::Label* Label7 = nullptr;              ///< "Password Again"
    QLineEdit* Edit1 = nullptr;                ///< name
    QLineEdit* Edit2 = nullptr;                ///< e-mail
    QLineEdit* Edit3 = nullptr;                ///< e-mail again
    QLineEdit* Edit4 = nullptr;                ///< password
    QLineEdit* Edit5 = nullptr;                ///< password again
    gui::Label* Label5 = nullptr;              ///< the name of the current master file
    gui::Label* Label6 = nullptr;              ///< the count of bids loaded
    gui::Label* Label9 = nullptr;              ///< the name of the player file last loaded
    gui::SpeedButton* ok = nullptr;            ///< closes the form
    gui::SpeedButton* createbidfile = nullptr; ///< saves the player bid file
    gui::SpeedButton* loadbidfile = nullptr;   ///< loads a player bid file
    gui::SpeedButton* loadmasterbid = nullptr; ///< loads a master bid file
    gui::SpeedButton* loadbid = nullptr;       ///< adds a player bid file to the master file

protected:
    void showEvent(QShowEvent* event) override;

private:
    BidForm form_fields() const;
    void show_fields(const BidForm& fields);
    void show_line(gui::Label& line, const std::string& text);
    std::string master_path_;  // the current master file; empty when none
};

}  // namespace ardensk
