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
    const std::string& address() const { return address_; }

private:
    std::string address_;
};

}  // namespace ardensk::gui
