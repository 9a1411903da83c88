// The builds and transfers dialog (Txfer): one column per factor type that
// takes part, each with its pictures, its two values and an up-down; the
// builds budget; OK and Cancel. A thin window over the headless dialog of
// dialogs/xfer_dialog_view.h; the caller prepares the transfer state and
// sets Tag to the nation before showing it modally.
#pragma once

#include "dialogs/xfer_dialog_view.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/small_controls.h"

namespace ardensk {

class Txfer : public gui::Form {
public:
    explicit Txfer(QWidget* parent = nullptr);

    /// Every showing: the columns of the prepared transfer for Tag.
    void FormActivate();
    /// A click on UpDown1 .. UpDown8 (column 1 .. 8).
    void UpDownClick(int column);
    /// The first column's upper picture: the fill of a build.
    void ui0Click();
    /// OK: the transfer written; closes with the dialog's result.
    void SpeedButton1Click();
    /// Cancel: nothing written; closes with cancel.
    void SpeedButton2Click();

    const XferDialogView& model() const { return view_; }

    gui::ImageBox* xferbkgnd = nullptr;
    gui::ImageBox* toimage = nullptr;
    gui::ImageBox* fromimage = nullptr;
    gui::Label* Label1 = nullptr;   ///< the destination's name
    gui::Label* Label2 = nullptr;   ///< the source's name
    gui::Label* Label13 = nullptr;  ///< caption of the upper values
    gui::Label* Label14 = nullptr;  ///< caption of the lower values
    gui::Label* Label15 = nullptr;  ///< "TO:"
    gui::Label* Label16 = nullptr;  ///< "FROM:"
    gui::Label* Label17 = nullptr;  ///< "Money:"
    gui::Label* Label18 = nullptr;  ///< "Manpower:"
    gui::Label* Label19 = nullptr;  ///< the title
    gui::Label* Label20 = nullptr;  ///< the money still free
    gui::Label* Label21 = nullptr;  ///< the manpower still free
    gui::ImageBox* upper_picture[kXferColumns] = {};  ///< ui0 .. ui7
    gui::ImageBox* lower_picture[kXferColumns] = {};  ///< ui00 .. ui77
    gui::Label* upper_value[kXferColumns] = {};       ///< Label3, Label5 ... of each column
    gui::Label* lower_value[kXferColumns] = {};       ///< Label4, Label6 ...
    gui::UpDown* UpDown[kXferColumns] = {};           ///< UpDown1 .. UpDown8
    gui::SpeedButton* SpeedButton1 = nullptr;         ///< OK
    gui::SpeedButton* SpeedButton2 = nullptr;         ///< Cancel

private:
    void hide_xfer_columns();
    void show_model();
    void place_window();

    XferDialogView view_;
};

}  // namespace ardensk
