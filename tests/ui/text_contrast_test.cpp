// The readability check of the window tests on a small window of its own:
// white letters on light parchment are reported, dark ink on it is not, and
// hidden labels are not looked at.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "ui_support.h"
#include "windows/text_contrast.h"

namespace ardensk {
namespace {

class TextContrast : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ensure_qt_application();
        window.setObjectName("parchment");
        window.setStyleSheet("QWidget#parchment { background: #e1d2ad; }");
        window.resize(240, 80);
        label = new QLabel("Enter A Password", &window);
        label->setObjectName("Label1");
        label->setGeometry(10, 10, 200, 24);
        window.show();
    }

    void ink(const char* colour) { label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour)); }

    QWidget window;
    QLabel* label = nullptr;
};

TEST_F(TextContrast, WhiteLettersOnLightParchmentAreHardToRead)
{
    ink("#ffffff");
    const std::vector<std::string> faults = test::hard_to_read_texts(window);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Label1 \"Enter A Password\""), std::string::npos) << faults[0];
}

TEST_F(TextContrast, DarkInkOnLightParchmentReads)
{
    ink("#1e140a");
    EXPECT_TRUE(test::hard_to_read_texts(window).empty());
    EXPECT_GT(test::contrast_ratio(qRgb(30, 20, 10), qRgb(225, 210, 173)), 10.0);
}

TEST_F(TextContrast, AHiddenLabelIsNotLookedAt)
{
    ink("#ffffff");
    label->hide();
    EXPECT_TRUE(test::hard_to_read_texts(window).empty());
}

}  // namespace
}  // namespace ardensk
