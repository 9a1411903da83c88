#include "ui/forms/standing_orders_form.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "model/session/map_selection.h"

namespace ardensk {

namespace {

// Three lists side by side, each wide enough for the longest heading
// ("Interception Attempt Range" of a fleet's orders).
constexpr int kWidth = 640;
constexpr int kHeight = 300;
constexpr int kListWidth = 200;

}  // namespace

Tgendlg::Tgendlg(QWidget* parent) : gui::Form("gendlg", parent)
{
    // A window of its own over the map: a child widget would be drawn inside
    // the map and could not hold the map's clicks off while it waits.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(kWidth, kHeight);
    setObjectName("gendlg");
    setStyleSheet("QWidget#gendlg { background: #3a3020; } QLabel { color: #f4ead0; font-weight: bold; }"
                  "QListWidget { background: rgb(148, 129, 86); color: #1e180c; }"
                  "QPushButton { background: #6b5a36; color: #f4ead0; border: 1px solid #c8b27a; }");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(12, 8, kWidth - 24, 24);
    register_component(Label1);
    for (int i = 0; i < 3; ++i) {
        heading[i] = new QLabel(this);
        heading[i]->setObjectName(QString("Label%1").arg(i + 2));
        heading[i]->setGeometry(12 + i * (kListWidth + 8), 40, kListWidth, 20);
        list[i] = new QListWidget(this);
        list[i]->setObjectName(QString("ListBox%1").arg(i + 1));
        list[i]->setGeometry(12 + i * (kListWidth + 8), 62, kListWidth, 180);
        register_component(heading[i]);
        register_component(list[i]);
    }
    SpeedButton1 = new QPushButton("OK", this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton2 = new QPushButton("Cancel", this);
    SpeedButton2->setObjectName("SpeedButton2");
    // Both buttons stand 8 pixels above the bottom edge.
    SpeedButton1->setGeometry(kWidth / 2 - 90, kHeight - 8 - 30, 80, 30);
    SpeedButton2->setGeometry(kWidth / 2 + 10, kHeight - 8 - 30, 80, 30);
    register_component(SpeedButton1);
    register_component(SpeedButton2);
    QObject::connect(SpeedButton1, &QPushButton::clicked, [this] { SpeedButton1Click(); });
    QObject::connect(SpeedButton2, &QPushButton::clicked, [this] { SpeedButton2Click(); });
    on_activate = [this] { FormActivate(); };
}

void Tgendlg::FormActivate()
{
    dialog_ = open_standing_orders(Tag, unit_selected);
    Label1->setText(QString::fromStdString(dialog_.title));
    for (int i = 0; i < 3; ++i) {
        const StandingOrdersList& l = dialog_.lists[i];
        heading[i]->setText(QString::fromStdString(l.heading));
        list[i]->clear();
        for (const std::string& item : l.items) list[i]->addItem(QString::fromStdString(item));
        list[i]->setCurrentRow(l.selected);
        heading[i]->setVisible(l.shown);
        list[i]->setVisible(l.shown);
    }
}

void Tgendlg::SpeedButton1Click()
{
    for (int i = 0; i < 3; ++i) dialog_.lists[i].selected = list[i]->currentRow();
    store_standing_orders(dialog_);
    close_modal(gui::MODAL_OK);
}

void Tgendlg::SpeedButton2Click() { close_modal(gui::MODAL_CANCEL); }

}  // namespace ardensk
