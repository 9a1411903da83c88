// Temailsettings: the borderless modal window in which the player enters
// the mail account (outgoing server, user, password shown as '*'). It draws
// the boxes and buttons and hands their texts to its rules (EmailSettings).
#pragma once

#include <QLineEdit>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/email_settings.h"

namespace ardensk {

class Temailsettings : public gui::Form {
public:
    Temailsettings();
    ~Temailsettings() override;

    /// Shows the window modally; true when it ended with OK.
    bool ask();

    gui::ImageBox* emailsettingsbkgnd;
    gui::Label* Label5;  ///< title "Email Settings"
    gui::Label* Label1;  ///< "Incoming Server" (hidden)
    gui::Label* Label2;  ///< "Outgoing (SMTP)"
    gui::Label* Label3;  ///< "User"
    gui::Label* Label4;  ///< "Password"
    QLineEdit* Edit1;    ///< incoming server (hidden)
    QLineEdit* Edit2;    ///< outgoing server
    QLineEdit* Edit3;    ///< user
    QLineEdit* Edit4;    ///< password, one '*' per character
    gui::SpeedButton* SpeedButton1;  ///< OK
    gui::SpeedButton* SpeedButton2;  ///< Cancel

private:
    void FormActivate();
    void SpeedButton1Click();
    void place_box(gui::Label* label, QLineEdit* edit, const char* caption, int top);
    void empty_boxes();

    EmailSettings settings_;
};

}  // namespace ardensk
