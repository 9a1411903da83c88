/*
 * Parses a link strictly as a URL and hands it to the desktop, stopping early at malformed ones.
 */
#include "platform/gui/desktop_links.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace ardensk::gui {

bool open_desktop_link(const std::string& link)
{
    const QUrl url(QString::fromStdString(link), QUrl::StrictMode);
    if (!url.isValid()) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace ardensk::gui
