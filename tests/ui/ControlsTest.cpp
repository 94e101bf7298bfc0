/*
 * Checks buttons, taps, text fields and the mobile number rule. The control tests place views in
 * the window and then send mouse and key events through it, so hit testing, focus and painting
 * take part as they do for a user. The number test needs no window and calls the validator
 * directly.
 */
#include "platform/MobileNumberValidator.h"
#include "support/gui/WindowTest.h"
#include "ui/KWButton.h"
#include "ui/KWTextField.h"

#include <QTest>

using testing::ElementsAre;

namespace {

class ControlsTest : public WindowTest {
protected:
    QColor colorAt(const QWidget* view)
    {
        // Grabs the whole window and not the view alone, so the colour is the one on screen at
        // that spot.
        return window.grab().toImage().pixelColor(view->mapTo(&window, QPoint(8, 8)));
    }
};

TEST_F(ControlsTest, AButtonShowsItsStateAndFiresOnlyWhenReleasedInsideAndEnabled)
{
    auto* button = new KWButton(KWButton::Style::Main, "下一步");
    button->setTitle("稍候", Button::Disabled);
    int taps = 0;
    onTap(button, [&] { ++taps; });
    show(withHeight(button, 44));
    EXPECT_EQ(button->height(), 44) << "the screen's figure wins over the style's";

    // The button is 44 high: the press at 41 is inside and shows the pressed colour, while the
    // release at 46 is below it, restores the colour and counts as no tap.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, {100, 41});
    EXPECT_EQ(colorAt(button), QColor(248, 177, 49));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, {100, 46});
    EXPECT_EQ(colorAt(button), QColor(247, 190, 56));
    EXPECT_EQ(taps, 0);

    gui::clickText("下一步");
    EXPECT_EQ(taps, 1);
    button->setEnabled(false);
    gui::clickText("稍候");
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, TheInnermostViewGetsATap)
{
    Label* inner = label(theme::title, 15, "勋章");
    View* outer = box(row({label(theme::title, 15, "语文"), inner}));
    QStringList taps;
    onTap(outer, [&] { taps << "outer"; });
    onTap(inner, [&] { taps << "inner"; });
    show(outer);

    gui::clickText("勋章");
    gui::clickText("语文");
    // The first click reaches only the inner view; the outer one hears just the click on the label
    // without a handler.
    EXPECT_THAT(taps, ElementsAre("inner", "outer"));
}

TEST_F(ControlsTest, AFieldReportsEditsAndOffersItsClearButtonWhileEdited)
{
    auto* field = new KWTextField("姓名");
    field->setText("旧");
    QStringList edits;
    QObject::connect(field, &TextField::textEdited,
                     [&](const QString& text, const QString& previous) { edits << previous + ">" + text; });
    show(withHeight(field, 40));
    EXPECT_FALSE(gui::isShown("clearButton"));

    gui::type(field, "王a");
    gui::click("clearButton");
    // Typing replaces the old text with the first key in a single edit, then reports once per key.
    // Clearing is reported as an edit too.
    EXPECT_THAT(edits, ElementsAre("旧>王", "王>王a", "王a>"));
    EXPECT_TRUE(field->isEditing());

    gui::clickAt(&window, {100, 400});
    EXPECT_FALSE(field->isEditing());
}

TEST_F(ControlsTest, TabWalksAFormInReadingOrderAndReturnPressesAButton)
{
    auto* button = new KWButton(KWButton::Style::Main, "登录");
    auto* password = new KWTextField;
    auto* name = new KWTextField;
    password->setSecureTextEntry(true);
    bool pressed = false;
    onTap(button, [&] { pressed = true; });
    // The views are created in another order than they are laid out, so Tab has to follow the
    // layout to pass.
    show(column({name, password, button}));

    gui::type(name, "me");
    gui::pressKey(Qt::Key_Tab);
    gui::typeKeys("abc");
    gui::pressKey(Qt::Key_Tab);
    gui::pressKey(Qt::Key_Return);
    EXPECT_THAT(gui::texts(), ElementsAre("me", "•••", "登录"));
    EXPECT_TRUE(pressed);

    // The button has the focus when it is disabled, and Qt then looks for another widget to give
    // it to; a field must not start editing because of that.
    button->setEnabled(false);
    EXPECT_FALSE(name->isEditing()) << "only Tab moves the focus to a field";
}

TEST(MobileNumber, OnlyKnownPrefixesOfElevenDigitsPass)
{
    for (const char* number : {"13012345678", "14712345678", "15512345678", "17812345678", "18912345678"})
        EXPECT_TRUE(isMobileNumber(number)) << number;
    // Besides wrong lengths and prefixes, these cover a trailing newline, which a pattern ending
    // in $ can let through, and a full-width digit, which is a digit in Unicode but not in ASCII.
    for (const char* number : {"", "1301234567", "130123456789", "13012345678\n", "15412345678", "16612345678",
                               "19912345678", "1301234567８"})
        EXPECT_FALSE(isMobileNumber(number)) << number;
}

} // namespace
