/*
 * Fills in a publishing page as a user would, with typed text and six picked files where five are
 * allowed, and checks what its action receives. The height of the composer is followed as the
 * pictures arrive.
 */
#include "me/view/KWPublishViewController.h"
#include "support/gui/Desktop.h"
#include "support/gui/WindowTest.h"
#include "ui/ImageExt.h"

using namespace testing;

using Publish = WindowTest;

TEST_F(Publish, HandsTheTextAndAtMostTheAllowedPicturesToItsAction)
{
    Desktop desktop;
    QString files;
    for (const QString name : {"1", "2", "3", "4", "5", "6"}) {
        // Each picture's width carries its number, which send gets back by halving the width in
        // pixels.
        ImageExt::imageWithColor(theme::blue, {name.toInt(), 1}).save(desktop.path(name + ".png"));
        files += '"' + desktop.path(name + ".png") + "\" ";
    }
    QStringList sent;
    const auto send = [&](KWPublishViewController* screen) {
        sent.append(screen->publishView->textView->text());
        for (const QImage& photo : screen->publishView->photoGrid->photos())
            sent.append(QString::number(photo.width() / 2));
    };
    const KWPublishView* composer = open(new KWPublishViewController(send, 5))->publishView;
    EXPECT_EQ(composer->getPublishViewHeight(), 162 + 80);

    gui::type("textView", "今天");
    gui::pressKey(Qt::Key_Return);
    gui::typeKeys("<b>");
    gui::click("addButton");
    Desktop::chooseFile(files);
    gui::find("removeButton");
    EXPECT_FALSE(gui::isShown("addButton"));
    // Five pictures need a second row: 80 more and a gap of 9.
    EXPECT_EQ(composer->height(), 162 + 80 + 9 + 80);

    // Index 1 is picture 2. The sixth was never taken, so 1, 3, 4 and 5 remain.
    gui::click(gui::findAll("removeButton").at(1));
    EXPECT_TRUE(gui::isShown("addButton"));
    gui::clickText("发送");
    EXPECT_THAT(sent, ElementsAre("今天\n<b>", "1", "3", "4", "5"));
}
