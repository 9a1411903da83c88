/*
 * Shows local help pages and remembers the last anchor, so that the same place can be scrolled to
 * again.
 */
#include "platform/gui/help_viewer.h"

#include <QUrl>

namespace ardensk::gui {

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) { setOpenExternalLinks(false); }

void HelpViewer::navigate(const std::string& file_path, const std::string& anchor)
{
    address_ = anchor.empty() ? file_path : file_path + "#" + anchor;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(file_path));
    // The fragment is set apart from the path, as fromLocalFile takes a # for part of the file
    // name.
    if (!anchor.empty()) url.setFragment(QString::fromStdString(anchor));
    anchor_ = anchor;
    setSource(url);
    show_anchor();
}

void HelpViewer::show_anchor()
{
    if (anchor_.empty()) return;
    scrollToAnchor(QString::fromStdString(anchor_));
}

}  // namespace ardensk::gui
