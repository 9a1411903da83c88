// The players screen: the scenario list and its description, the seat grid
// with the edits of the selected seat, and the buttons that start a game
// or go back to the main menu.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <optional>
#include <string>

#include "games/players_screen_view.h"

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace ardensk {

class TPlayers : public gui::Form {
public:
    TPlayers();

    // Creation: pictures, layout and the scenario list.
    void FormCreate();
    // Each opening: the first scenario, the default seats, the grid.
    void FormActivate();

    void StringGrid1SelectCell(int row);
    void StringGrid1DblClick();
    void Edit1Change();
    void Edit3Change();
    void ComboBox2Change();
    void MaskEdit1Change();
    void ComboBox3Change();
    void pb1Click();
    void SpeedButton1Click();  ///< host a game by e-mail
    void SpeedButton2Click();  ///< join a game by e-mail
    void SpeedButton3Click();  ///< join a game over the network
    void SpeedButton4Click();  ///< host a game over the network
    void playersbkDblClick();  ///< DEV builds: the developer's test seats
    void bidsClick();          ///< a master bid file resolved into the seats, or the average bids
    void bidsimportClick();    ///< a bid selection file imported into the seats
    void pb2Click();

    gui::ImageBox* background = nullptr;       ///< "playersbk"
    QTableWidget* seat_grid = nullptr;         ///< "StringGrid1"
    QLineEdit* nation_edit = nullptr;          ///< "Edit4": display only
    QLineEdit* name_edit = nullptr;            ///< "Edit1"
    QComboBox* type_list = nullptr;            ///< "ComboBox2"
    QLineEdit* email_edit = nullptr;           ///< "Edit3"
    QLineEdit* bid_edit = nullptr;             ///< "MaskEdit1"
    QComboBox* scenario_list = nullptr;        ///< "ComboBox3"
    gui::Memo* description_memo = nullptr;     ///< "Memo1"
    gui::Label* status_label = nullptr;        ///< "Label9": red, hidden until a start shows it
    gui::Label* name_label = nullptr;          ///< "Label1"
    gui::Label* type_label = nullptr;          ///< "Label3"
    gui::Label* nation_caption = nullptr;      ///< "Label2"
    gui::Label* email_label = nullptr;         ///< "Label8"
    gui::Label* bid_label = nullptr;           ///< "Label11"
    gui::Label* scenario_label = nullptr;      ///< "Label10"
    gui::SpeedButton* start_button = nullptr;       ///< "pb1": local start
    gui::SpeedButton* bid_import_button = nullptr;  ///< "bidsimport"
    gui::SpeedButton* host_email_button = nullptr;  ///< "SpeedButton1"
    gui::SpeedButton* join_email_button = nullptr;  ///< "SpeedButton2"
    gui::SpeedButton* join_ip_button = nullptr;     ///< "SpeedButton3": hidden
    gui::SpeedButton* host_ip_button = nullptr;     ///< "SpeedButton4": hidden
    gui::SpeedButton* bids_button = nullptr;        ///< "bids"
    gui::SpeedButton* options_button = nullptr;     ///< "SpeedButton5"
    gui::SpeedButton* back_button = nullptr;        ///< "pb2"

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void layout_controls();
    void fill_scenario_combo();
    void fill_player_grid();
    void show_player_row(int row);
    void update_player_grid_row(int row);
    void show_status(const std::string& text);
    // Asks for a text in the text-entry window: nullopt when cancelled.
    std::optional<std::string> ask_text(const std::string& title, const std::string& prompt);
    // Shows what a start came to; true when the game runs and the map is shown.
    bool follow_outcome(const StartOutcome& outcome, bool load_failed);
    // A host start: the refusal of its checks, or the game's name asked and
    // the game hosted with `host`.
    using HostStart = StartOutcome (*)(int item, const std::string& game_name, const ScenarioLoader& load);
    void host_click(const StartOutcome& check, const char* title, const char* prompt, HostStart host);
    // The loader the starts use: the map window's, noting a failed load.
    ScenarioLoader scenario_loader(bool& load_failed);
    // Shows the map window at the game's current phase.
    void show_started_game();
    // True while the edits are being filled from the model, so that their
    // change signals do not write back.
    bool filling_ = false;
};

}  // namespace ardensk
