// The help pages' viewer: Qt's rich-text browser, which shows the ".htm"
// pages and follows their links without running scripts.
#pragma once

#include <QTextBrowser>
#include <string>

namespace ardensk::gui {

class HelpViewer : public QTextBrowser {
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Shows the page at a file path, at the anchor when one is given.
    void navigate(const std::string& file_path, const std::string& anchor);
    // Scrolls to the anchor of the last navigate again (the top of the page
    // without one): a reload or a new width moves the text under it.
    void show_anchor();
    const std::string& address() const { return address_; }

private:
    std::string address_;
    std::string anchor_;
};

}  // namespace ardensk::gui
