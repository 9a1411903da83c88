/*
 * Builds the battle window and puts the state of one battle on it. open_battle stores the area and
 * slot, selects the layout and ends in show_combat_step, which asks the headless view what the
 * step shows, sets the panel's controls, writes texts into the screen layout and then asks for a
 * repaint. The field widget paints from that layout, so a changed text is seen after the next
 * paint. The battle record, combat_step, combat_block and the active screen are shared program
 * state, read afresh at each refresh and not copied into the window.
 */
#include "combat/forms/battle_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <QCursor>
#include <algorithm>

#include "combat/battle_picks.h"
#include "combat/battle_screen_setup.h"
#include "combat/battle_window_input.h"
#include "combat/battle_window_view.h"
#include "combat/combat_round.h"
#include "combat/combat_step_machine.h"
#include "combat/round_log.h"
#include "model/queries/battle_records.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/unit_queries.h"
#include "rules/questions/questions.h"
#include "platform/gui/controls.h"
#include "ui/forms/form_text_file.h"
#include "ui/forms/map_drawing.h"
#include "ui/forms/screen_drawing.h"
#include "ui/forms/map_form.h"
#include "ui/forms/map_graphics.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_view.h"

namespace ardensk {

namespace {

// Pixel plan of the window: the field fills y 0 to 649 and the panel the 118 rows from 650 to 767.
constexpr int kFieldWidth = 1024;
constexpr int kFieldHeight = 650;
constexpr int kPanelTop = kFieldHeight;
constexpr int kWindowHeight = 768;
// The order is that of the troop index t in the battle's tally, and the strings are parts of the
// layout's element names, so neither can change on its own.
const char* const kTroopSuffix[] = {"gds", "inf", "mil", "cav", "art"};
const char* const kTroopButtonText[] = {"Gds", "Inf", "Mil", "Cav", "Art", "Hvy", "Lt", "Trn"};
const char* const kButtonText[] = {"All In", "Pursue", "Continue", "Guard", "Reinf."};

// A troop picture control: a plate with the troop type's short name.
void draw_troop_plate(QPainter& p, const QRect& box, const std::string& name)
{
    static const char* const kShort[][2] = {{"gds", "Gds"}, {"inf", "Inf"}, {"mil", "Mil"}, {"cav", "Cav"},
                                            {"art", "Art"}, {"heavy", "Hvy"}, {"light", "Lt"}, {"transport", "Trn"}};
    const char* text = "";
    // The search does not stop at a hit, so the last matching entry wins. "AOinfpic" gives "Inf";
    // a name without a match gets a blank plate.
    for (const auto& [suffix, shown] : kShort)
        if (name.find(suffix) != std::string::npos) text = shown;
    p.setPen(QPen(QColor(200, 178, 122), 1));
    p.setBrush(QColor(107, 90, 54));
    // One pixel is taken off the right and bottom because Qt draws a one-pixel outline that far
    // beyond the rectangle's width and height.
    p.drawRoundedRect(box.adjusted(0, 0, -1, -1), 3, 3);
    p.setPen(QColor(244, 234, 208));
    p.setFont(QFont("Sans", 8, QFont::Bold));
    p.drawText(box, Qt::AlignCenter, text);
}

// The height kept for the notice under the map shown in the field.
constexpr int kViewingMapNoticeHeight = 48;

// The size of the map window's view, which the field shows while it shows
// the map; the field's own size before the map window has shown a view.
QSize map_view_in_field(const QSize& field)
{
    const QSize view = map_graphics().view_size;
    return view.isEmpty() ? field : view;
}

// The field: paints the current layout over the battle ground.
class BattleField final : public QWidget {
public:
    // The window is just stored here: the field is made while the window's own constructor is
    // still running.
    BattleField(QWidget* parent, Tcombatscr& window) : QWidget(parent), window_(window) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (combat_map_view == 1) {
            QPainter p(this);
            draw_viewing_map(p);
            return;
        }
        // The picture is built off screen in the order ground, troop plates, layout, each covering
        // the one before, and then copied to the widget in one go.
        QImage field(size(), QImage::Format_RGB32);
        const SCREEN* s = screens.find(active_screen);
        const bool naval = s != nullptr && std::string(s->name) == "Scombat";
        {
            // The inner braces end this painter before the canvas is made on the same image, since
            // Qt allows one active painter on a paint device at a time.
            QPainter ground_painter(&field);
            paint_ground(ground_painter, naval);
            // The troop-type pictures are the window's own, under the layout.
            if (s != nullptr)
                for (int c = 0; c < kScreenElements; ++c) {
                    const std::string name = s->control_name[c];
                    // The length is tested first, as size() - 3 would wrap round for a shorter
                    // name. What passes is a visible element whose name ends in "pic", such as
                    // "DOcavpic".
                    if (name.size() <= 3 || name.compare(name.size() - 3, 3, "pic") != 0 || s->control_visible[c] == 0) continue;
                    draw_troop_plate(ground_painter, QRect(s->control_pos[c].x, s->control_pos[c].y, s->control_size[c][0],
                                                           s->control_size[c][1]), name);
                }
        }
        {
            gui::Canvas canvas(field);
            screen_draw(canvas);
        }
        QPainter(this).drawImage(0, 0, field);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Qt delivers the first click of a double click as an ordinary press, so
        // CombatfieldMouseDown has already run by the time this is reached.
        if (event->button() == Qt::LeftButton) window_.CombatfieldDblClick();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // The right button becomes 2 and every other button, the middle one included, becomes 1.
        window_.CombatfieldMouseDown(event->button() == Qt::RightButton ? 2 : 1, event->pos().x(), event->pos().y());
    }

private:
    // The battle field's picture under the layout; without one (a game
    // folder lacking it) a plain ground of land or sea.
    void paint_ground(QPainter& p, bool naval)
    {
        if (!window_.pictures().background().empty()) {
            window_.pictures().paint_background(p, rect());
            return;
        }
        QLinearGradient ground(0, 0, 0, height());
        ground.setColorAt(0, naval ? QColor(40, 70, 110) : QColor(96, 116, 62));
        ground.setColorAt(1, naval ? QColor(18, 36, 66) : QColor(62, 78, 40));
        p.fillRect(rect(), ground);
    }

    // The map shown inside the field: the part of the map the map window
    // shows, from its working tiles, at the field's top left, and under it
    // the notice of how to return, in a caption box down to the field's
    // foot. A map view as tall as the field keeps the notice's box at the
    // field's foot, so that it is always seen.
    void draw_viewing_map(QPainter& p)
    {
        QImage field(size(), QImage::Format_RGB32);
        field.fill(Qt::black);
        const QSize view = map_view_in_field(size());
        {
            gui::Canvas canvas(field);
            // Until the working tiles are ready the field stays black, with the notice alone drawn
            // on it.
            if (map_tiles_ready) {
                draw_overlays_into_view(map_scroll_x, map_scroll_y, view.width(), view.height());
                split_map_rect(map_scroll_y, map_scroll_x, view.height(), view.width());
                blit_map_overlays(canvas, map_scroll_x, map_scroll_y);
            }
            // With the field 650 high the box starts at 602 at the lowest: a view 500 high puts it
            // at 500, one 700 high at 602, over the map's last rows.
            const int top = std::min(view.height(), height() - kViewingMapNoticeHeight);
            draw_caption_box(canvas, 0, top, width(), height(), QColor(128, 128, 128), Qt::black, "Quixley LET", 22,
                             Qt::white, kViewingMapText);
        }
        p.drawImage(0, 0, field);
    }

    Tcombatscr& window_;
};

const char* layout_of(int area, int slot)
{
    // A battle that is not found gets the land layout, so callers have a layout name in any case.
    const BATTLE* b = find_battle_const(area, slot);
    return b != nullptr && is_naval_battle_type(b->type) ? "Scombat" : "wqmlcombat";
}

void set_control(QWidget* w, const BattleControlShow& show)
{
    // In a BattleControlShow -1 means leave as it is, so a step names just what it changes. Only
    // the left edge moves; the top stays where the constructor put it.
    if (w == nullptr) return;
    if (show.left != -1) w->move(show.left, w->y());
    if (show.visible != -1) w->setVisible(show.visible == 1);
}

}  // namespace

Tcombatscr::Tcombatscr(QWidget* parent) : gui::Form("combatscr", parent)
{
    // Without a frame, like the game's other windows: on a screen of its
    // own size it fits the screen whole.
    setWindowFlag(Qt::FramelessWindowHint);
    resize(kFieldWidth, kWindowHeight);
    setStyleSheet("QWidget#combatscr { background: #2b2418; }"
                  "QPushButton, QToolButton { background: #6b5a36; color: #f4ead0; border: 1px solid #c8b27a;"
                  " border-radius: 3px; padding: 0px; font-size: 8pt; font-weight: bold; }"
                  "QComboBox, QListWidget { background: #e8dcb8; color: #2b2418; }"
                  "QLabel { color: #f4ead0; font-weight: bold; }");
    // Made before the other children because Qt stacks later siblings on top. Label25 and the
    // troop buttons lie over the field's lower edge and would be hidden by it otherwise.
    Combatfield = new BattleField(this, *this);
    Combatfield->setObjectName("Combatfield");
    Combatfield->setGeometry(0, 0, kFieldWidth, kFieldHeight);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setGeometry(24, kPanelTop + 64, 180, 26);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setGeometry(820, kPanelTop + 64, 180, 26);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(400, kPanelTop + 6, 224, 106);
    for (QLabel** diagram : {&attackdiagram, &defensediagram}) {
        *diagram = new QLabel(this);
        (*diagram)->setAlignment(Qt::AlignCenter);
        (*diagram)->setWordWrap(true);
        (*diagram)->setStyleSheet("background: #4a3d24; border: 2px solid #c8b27a; font-size: 11pt;");
    }
    attackdiagram->setObjectName("attackdiagram");
    attackdiagram->setGeometry(240, kPanelTop + 10, 88, 98);
    defensediagram->setObjectName("defensediagram");
    defensediagram->setGeometry(696, kPanelTop + 10, 88, 98);
    const auto make_label = [this](const char* name, const QRect& place) {
        auto* label = new gui::Label(this);
        label->setObjectName(name);
        label->setGeometry(place);
        return label;
    };
    Label25 = make_label("Label25", QRect(460, kPanelTop - 24, 120, 20));
    Label1 = make_label("Label1", QRect(24, kPanelTop + 96, 360, 18));
    Label2 = make_label("Label2", QRect(640, kPanelTop + 96, 360, 18));
    for (int i = 0; i < 5; ++i) {
        // The buttons all start at x 0; their left edges come from the step's view through
        // set_control.
        combatbutton[i] = new QPushButton(QString::fromUtf8(kButtonText[i]), this);
        combatbutton[i]->setObjectName(QString("combatbutton%1").arg(i + 1));
        combatbutton[i]->setGeometry(0, kPanelTop + 20, 54, 30);
        register_component(combatbutton[i]);
    }
    combatbutton[2]->resize(64, 30);
    for (int t = 0; t < 8; ++t) {
        SpeedButton[t] = new QToolButton(this);
        SpeedButton[t]->setObjectName(QString("SpeedButton%1").arg(t + 1));
        SpeedButton[t]->setText(kTroopButtonText[t]);
        SpeedButton[t]->setCheckable(true);
        SpeedButton[t]->setGeometry(24 + 40 * t, kPanelTop - 36, 38, 30);
        SpeedButton[t]->hide();
        // The handler counts troop buttons from 1 while the array counts from 0, hence t + 1.
        QObject::connect(SpeedButton[t], &QToolButton::clicked, [this, t] { SpeedButtonClick(t + 1); });
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Combatfield, ComboBox1, ComboBox2, ListBox1, Label25, Label1,
                                                    Label2, attackdiagram, defensediagram})
        register_component(w);
    // A clicked log line becomes the list's hint, shown at once: long
    // lines do not fit the list.
    QObject::connect(ListBox1, &QListWidget::itemClicked, [this](QListWidgetItem* item) {
        pick_battle_log_line(ListBox1->row(item));
        ListBox1->setToolTip(item->text());
        QToolTip::showText(QCursor::pos(), item->text(), ListBox1);
    });
    // QComboBox sends activated for a choice by the user and not for changes made by code, so
    // open_battle can clear, fill and reset the lists without running these handlers.
    QObject::connect(ComboBox1, &QComboBox::activated, [this](int) { ComboBox1Change(); });
    QObject::connect(ComboBox2, &QComboBox::activated, [this](int) { ComboBox2Change(); });
    void (Tcombatscr::*const clicks[])() = {&Tcombatscr::combatbutton1Click, &Tcombatscr::combatbutton2Click,
                                            &Tcombatscr::combatbutton3Click, &Tcombatscr::combatbutton4Click,
                                            &Tcombatscr::combatbutton5Click};
    // Each lambda keeps its own copy of the member pointer, because the clicks array is gone once
    // the constructor returns.
    for (int i = 0; i < 5; ++i)
        QObject::connect(combatbutton[i], &QPushButton::clicked, [this, click = clicks[i]] { (this->*click)(); });
    // The window also works without these pictures: paint_ground falls back to a gradient and
    // show_diagrams to text.
    pictures_.load_battle_window_pictures();
    pictures_.load_battlefield_bitmaps();
    // The window's text file, named after the form, may retell its labels.
    apply_form_text(*this);
}

void Tcombatscr::open_battle(int area, int slot)
{
    // Set before anything is shown, since the refresh methods take the battle from these two
    // members and not from arguments.
    area_ = area;
    slot_ = slot;
    screen_select(layout_of(area, slot));
    // Read after screen_select, so that the stored screen is the one chosen for this battle.
    game_context.combat.battle_screen = active_screen;
    ComboBox1->clear();
    ComboBox2->clear();
    // Items are added in chit order with none left out, so a list row is the same number as the
    // chit.
    for (int i = 0; i < kAttackChitCount; ++i) ComboBox1->addItem(QString::fromStdString(battle_chit_name(0, i)));
    for (int i = 0; i < kDefenseChitCount; ++i) ComboBox2->addItem(QString::fromStdString(battle_chit_name(1, i)));
    const BattleWindowSetup setup = battle_window_setup(area, slot);
    ComboBox1->setPlaceholderText(QString::fromStdString(setup.attack_prompt));
    ComboBox2->setPlaceholderText(QString::fromStdString(setup.defense_prompt));
    // A refusal is told to the player and the battle still opens, over the background that was
    // there before.
    if (const std::string message = pictures_.draw_battle_background(setup.form_tag); !message.empty())
        show_game_message(-1, message, false);
    // The prompts set above show only while no row is current, and filling an empty list can make
    // row 0 current.
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->setCurrentIndex(-1);
    clear_battle_log_list();
    show_combat_step(combat_step);
}

// Does not set combat_map_view itself. The field paints the map only while that is 1, so it has to
// be set before the repaint asked for here takes place.
void Tcombatscr::show_map_in_field()
{
    // The log, the day and the troop-type buttons lie over the field: they
    // make room for the map until the battle is shown again.
    ListBox1->hide();
    Label25->hide();
    for (QToolButton* button : SpeedButton) button->hide();
    set_panel_enabled(false);
    // With a map window open, that window does the centring. Without one the scroll is worked out
    // here, for the size the field will show.
    if (TMap* map = shell_windows().Map) {
        map->center_map_on_area(area_);
    } else {
        const QSize view = map_view_in_field(Combatfield->size());
        const MapPoint target = centring_target(area_);
        scroll_map_to(target.x, target.y, view.width(), view.height());
    }
    Combatfield->update();
}

void Tcombatscr::set_panel_enabled(bool enabled)
{
    // Combatfield is not in the list, so clicks on the field still arrive while the panel is
    // disabled. ListBox1 is missing too; show_map_in_field hides it instead.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, attackdiagram, defensediagram, Label1,
                                                    Label2, Label25})
        w->setEnabled(enabled);
    for (QPushButton* button : combatbutton) button->setEnabled(enabled);
    for (QToolButton* button : SpeedButton) button->setEnabled(enabled);
}

void Tcombatscr::fill_log()
{
    // Rebuilt whole and in the order of battle_log_list, since the click handler passes the row
    // number on to pick_battle_log_line.
    ListBox1->clear();
    for (const std::string& line : battle_log_list()) ListBox1->addItem(QString::fromStdString(line));
    ListBox1->setToolTip(QString::fromStdString(battle_log_hint()));
}

// Writes into the layout and does not repaint it; refresh_battle_screen has to follow for the new
// texts to be seen. When the battle is not found the old texts stay.
void Tcombatscr::refresh_battle_fields()
{
    const BATTLE* b = find_battle_const(area_, slot_);
    if (b == nullptr) return;
    const char* layout = layout_of(area_, slot_);
    Label25->setVisible(b->type == 5 || b->type == 6 || b->type == 9);
    Label25->setText(QString::fromStdString(bounded_text("Day %d", b->day)));
    screen_set_label_text(layout, "Title", battle_title_text(area_, slot_));
    const bool siege = b->type == BATTLE_TYPE_SIEGE || b->type == BATTLE_TYPE_GARRISON_ATTACK;
    for (int side = 0; side < 2; ++side) {
        const char* prefix = side == 0 ? "A" : "D";
        int penalty = 0;
        // In a siege or garrison attack no ratings are asked for, and the next line blanks the
        // tactical field for both sides.
        const int tactical = siege ? 0 : get_side_ratings(area_, slot_, side, penalty);
        screen_set_label_text(layout, std::string(prefix) + "tact", siege ? "" : tactical_field_text(tactical, penalty));
        screen_set_label_text(layout, std::string(prefix) + "mod", modifier_field_text(side, b->die_modifier[side]));
        screen_set_label_text(layout, std::string(prefix) + "morale", morale_field_text(area_, slot_, side));
        const std::string owed = owed_losses_field(area_, slot_, side, combat_step);
        screen_set_label_text(layout, std::string(prefix) + "TE", owed);
        // Text and visibility go together: a side that owes nothing has an empty text, and its
        // label is hidden.
        screen_set_element_visible(layout, kScreenLabels, std::string(prefix) + "TE", !owed.empty());
        for (int t = 0; t < 5; ++t) {
            // The tally's second index picks the group: for side 1 and t = 2, "Dmil" shows
            // tally[1][0][2] and "DOmil" shows tally[1][1][2].
            screen_set_label_text(layout, std::string(prefix) + kTroopSuffix[t], bounded_text("%d", b->tally[side][0][t]));
            screen_set_label_text(layout, std::string(prefix) + "O" + kTroopSuffix[t],
                                  bounded_text("%d", b->tally[side][1][t]));
        }
    }
    for (const auto& [name, text] : show_day_fields(area_, slot_)) screen_set_label_text(layout, name, text);
    const TroopPictureView pictures = troop_picture_view(area_, slot_);
    for (int side = 0; side < 2; ++side)
        for (int group = 0; group < 2; ++group)
            for (int t = 0; t < 5; ++t) {
                // Side 1, group 1 and t = 3 give the label "DOcav" and the control "DOcavpic".
                // That ending is what the field's paintEvent looks for when it draws the plates,
                // so count and plate appear and vanish together.
                const std::string label = std::string(side == 0 ? "A" : "D") + (group == 1 ? "O" : "") + kTroopSuffix[t];
                screen_set_element_visible(layout, kScreenLabels, label, pictures.shown[side][group][t]);
                screen_set_element_visible(layout, kScreenControls, label + "pic", pictures.shown[side][group][t]);
            }
}

void Tcombatscr::refresh_battle_screen()
{
    fill_log();
    // Only schedules a paint: Qt merges repeated requests and paints once control is back in the
    // event loop.
    Combatfield->update();
}

// The step passed in chooses the view, but refresh_battle_fields and apply_casualty_buttons read
// the global combat_step. The parts of the window agree only when both hold the same step.
void Tcombatscr::show_combat_step(int step)
{
    const BattleStepView view = show_combat_step_view(area_, slot_, step, step_captions);
    apply_controls(view);
    // An empty side label means no change, so the text of an earlier step stays.
    if (!view.side_labels[0].empty()) Label1->setText(QString::fromStdString(view.side_labels[0]));
    if (!view.side_labels[1].empty()) Label2->setText(QString::fromStdString(view.side_labels[1]));
    const char* layout = layout_of(area_, slot_);
    screen_set_label_text(layout, "Message", view.caption);
    screen_set_element_visible(layout, kScreenControls, "AOunits", view.outflank_group_shown[0]);
    screen_set_element_visible(layout, kScreenControls, "DOunits", view.outflank_group_shown[1]);
    refresh_battle_fields();
    apply_casualty_buttons();
    show_diagrams(view);
    // Comes last, so that the paint it asks for finds all the layout texts and visibilities
    // already set.
    refresh_battle_screen();
}

void Tcombatscr::apply_controls(const BattleStepView& view)
{
    // A control's place in this array is its index in view.controls, so the order must match the
    // one the view fills.
    QWidget* controls[kBattleControlCount] = {ComboBox1,       ComboBox2,       ListBox1,        combatbutton[0],
                                              combatbutton[1], combatbutton[2], combatbutton[3], combatbutton[4]};
    for (int c = 0; c < kBattleControlCount; ++c) set_control(controls[c], view.controls[c]);
}

void Tcombatscr::show_diagrams(const BattleStepView& view)
{
    QLabel* diagrams[2] = {attackdiagram, defensediagram};
    const int chits[2] = {combat_block.attack_chit, combat_block.defense_chit};
    for (int side = 0; side < 2; ++side) {
        // The result or chit picture; its name where the game folder has no
        // picture for it.
        std::string text = "?";
        // The starting point is "?" and the no-orders picture. It stays for a side that may not be
        // seen or has chosen no chit, which keeps an enemy's choice hidden.
        const gui::Bitmap* picture = &pictures_.chit_diagram(side, -1);
        // The result is tested before the chit, so once a side has won or lost, its chit no longer
        // shows.
        if (view.diagram_picture[side] == kBattleWinnerPicture || view.diagram_picture[side] == kBattleLoserPicture) {
            text = view.diagram_picture[side] == kBattleWinnerPicture ? "Victory" : "Defeat";
            picture = &pictures_.field_picture(view.diagram_picture[side]);
        } else if (battle_side_seen(side) && chits[side] >= 0) {
            text = battle_chit_name(side, chits[side]);
            picture = &pictures_.chit_diagram(side, chits[side]);
        }
        if (picture->empty()) {
            diagrams[side]->setPixmap(QPixmap());
            diagrams[side]->setText(QString::fromStdString(text));
        } else {
            // A pixmap replaces the label's text, so the name moves to the tool tip. The picture
            // keeps its proportions: in the 88 by 98 label a square one becomes 88 by 88.
            diagrams[side]->setPixmap(picture->pixmap().scaled(diagrams[side]->size(), Qt::KeepAspectRatio));
            diagrams[side]->setToolTip(QString::fromStdString(text));
        }
    }
}

void Tcombatscr::apply_casualty_buttons()
{
    const CasualtyButtonsView view = casualty_buttons_view(area_, slot_, combat_step, combat_block.picked_unit);
    for (int t = 0; t < 8; ++t) {
        SpeedButton[t]->move(view.left[t], SpeedButton[t]->y());
        SpeedButton[t]->setVisible(view.shown[t]);
        // At most one button ends up checked, and none when pressed is outside 0 to 7. Qt toggles
        // a checkable button by itself on a click; this sets it back to what the view says.
        SpeedButton[t]->setChecked(t == view.pressed);
    }
}

// battle_closed_ is tested first, so a battle ended by the continue button lets the window go
// whatever the step machine answers.
bool Tcombatscr::FormCloseQuery() const { return battle_closed_ || battle_window_may_close(); }

void Tcombatscr::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        // Ignoring the event keeps the window open. QWidget::close sends this same event, so a
        // close asked for by code is held to the same test.
        event->ignore();
        return;
    }
    gui::Form::closeEvent(event);
}

}  // namespace ardensk
