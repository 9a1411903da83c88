/*
 * Shows a small modal dialog that edits a unit's nation and its spin values. The constructor
 * builds and places the controls once; each modal showing then refills them from a fresh view
 * given by activate_unit_editor. OK copies the controls back into that same view and hands it to
 * apply_unit_editor, while Cancel closes without applying anything.
 */
#include "ui/forms/unit_editor_form.h"

#include <algorithm>
#include <string>

namespace ardensk {

namespace {

constexpr int kWidth = 228;
constexpr int kHeight = 289;
constexpr int kRowTop = 86;
constexpr int kRowStep = 30;

}  // namespace

Tuniteditor::Tuniteditor() : Form("uniteditor")
{
    Label1 = gui::make_component<gui::Label>(*this, this, "Label1");
    Label2 = gui::make_component<gui::Label>(*this, this, "Label2");
    ComboBox1 = gui::make_component<QComboBox>(*this, this, "ComboBox1");
    // The two number runs differ: t = 0 makes "CSpinEdit1" with "Label4".
    for (int t = 0; t < kUnitEditorSpinCount; ++t) {
        const std::string spin = "CSpinEdit" + std::to_string(t + 1);
        const std::string label = "Label" + std::to_string(t + 4);
        spin_labels[t] = gui::make_component<gui::Label>(*this, this, label.c_str());
        spin_edits[t] = gui::make_component<QSpinBox>(*this, this, spin.c_str());
    }
    Button1 = gui::make_component<gui::SpeedButton>(*this, this, "Button1");
    Button2 = gui::make_component<gui::SpeedButton>(*this, this, "Button2");

    setWindowTitle(kUnitEditCaption);
    // With CustomizeWindowHint the title bar gets only what is asked for, here the title without a
    // close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const QSize screen = gui::screen_size();
    // Centred on the screen, but not placed left of or above its origin when the screen is smaller
    // than the window. A screen 1024 wide puts the left edge at (1024 - 228) / 2 = 398.
    setGeometry(std::max(0, (screen.width() - kWidth) / 2), std::max(0, (screen.height() - kHeight) / 2), kWidth,
                kHeight);
    Label1->setGeometry(12, 8, 60, 20);
    Label2->setGeometry(80, 8, kWidth - 90, 20);
    ComboBox1->setGeometry(12, 40, kWidth - 24, 26);
    for (int t = 0; t < kUnitEditorSpinCount; ++t) {
        spin_labels[t]->set_caption(kUnitEditorSpinLabels[t]);
        spin_labels[t]->setGeometry(40, kRowTop + t * kRowStep + 3, 50, 20);
        spin_edits[t]->setGeometry(100, kRowTop + t * kRowStep, 80, 24);
        spin_edits[t]->setMinimum(0);
    }
    for (gui::SpeedButton* button : {Button1, Button2}) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAutoRaise(false);
    }
    Button1->set_caption("OK");
    Button2->set_caption("Cancel");
    Button1->setGeometry(20, kHeight - 40, 84, 28);
    Button2->setGeometry(kWidth - 104, kHeight - 40, 84, 28);
    Button1->on_click = [this] { Button1Click(); };
    Button2->on_click = [this] { close_modal(gui::MODAL_CANCEL); };
    on_show_modal = [this] { FormActivate(); };
}

void Tuniteditor::FormActivate()
{
    view_ = activate_unit_editor();
    setWindowTitle(QString::fromStdString(view_.caption));
    Label1->set_caption(view_.unit_number_text);
    Label2->set_caption(view_.unit_name_text);
    ComboBox1->clear();
    for (const std::string& nation : view_.nations) ComboBox1->addItem(QString::fromStdString(nation));
    ComboBox1->setCurrentIndex(view_.nation_item);
    for (int t = 0; t < kUnitEditorSpinCount; ++t) {
        const UnitEditorSpin& spin = view_.spins[t];
        // The maximum must come before the value, because a QSpinBox cuts a value to its current
        // range. Under an old maximum of 99, a value of 120 would become 99.
        spin_edits[t]->setMaximum(spin.highest);
        spin_edits[t]->setValue(spin.value);
        spin_edits[t]->setVisible(spin.shown);
        spin_labels[t]->setVisible(spin.shown);
    }
}

void Tuniteditor::Button1Click()
{
    // Only the nation and the spin values are overwritten; the rest of the view stays as
    // activation gave it. Hidden spins are read back too, with the value they were filled with.
    view_.nation_item = ComboBox1->currentIndex();
    for (int t = 0; t < kUnitEditorSpinCount; ++t) view_.spins[t].value = spin_edits[t]->value();
    apply_unit_editor(view_);
    close_modal(gui::MODAL_OK);
}

}  // namespace ardensk
