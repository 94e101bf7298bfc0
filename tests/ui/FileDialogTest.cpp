/*
 * Opens the photo picker and the save dialog and checks their Chinese texts and the folder they
 * start in. The desktop fixture supplies the setting for the pictures folder, so a test can name
 * one that exists or one that does not. Dialogs are found as the active modal widget, so one must
 * be cancelled before the next is opened.
 */
#include "platform/Paths.h"
#include "support/gui/Desktop.h"
#include "support/gui/WindowTest.h"
#include "ui/FileDialogs.h"
#include "ui/QtTranslation.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

using testing::IsSupersetOf;

namespace {

class FileDialogs : public WindowTest {
protected:
    FileDialogs() { installQtTranslation(); }

    static QFileDialog* dialog()
    {
        QFileDialog* dialog = nullptr;
        // The assignment is meant: it keeps the dialog and ends the wait once it is not null.
        // After a timeout the result is null and the failure is recorded.
        EXPECT_TRUE(waitUntil([&] { return dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }));
        return dialog;
    }

    /// The buttons' and labels' texts, without their shortcut marks.
    static QStringList texts(QWidget* dialog)
    {
        QStringList texts;
        for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
            texts << QString(button->text()).remove('&');
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts << QString(label->text()).remove('&');
        return texts;
    }

    /// The user's pictures folder, which `Desktop` lets a test choose.
    void setPicturesFolder(const QString& folder)
    {
        // Written in the XDG user directories format, one quoted path per variable.
        paths::writeAtomically(desktop.path("user-dirs.dirs"), "XDG_PICTURES_DIR=\"" + folder.toUtf8() + "\"\n");
    }

    Desktop desktop;
};

TEST_F(FileDialogs, SpeakChineseAndOpenInThePicturesFolderOrElseTheHomeFolder)
{
    const QString pictures = desktop.path("图片");
    setPicturesFolder(pictures);
    fileDialogs::pickPhotos(&window, 1, {});
    QFileDialog* picker = dialog();
    EXPECT_EQ(picker->directory().absolutePath(), QDir::homePath()) << "the pictures folder is not there";
    EXPECT_THAT(texts(picker), IsSupersetOf({"打开(O)", "取消", "查找范围：", "文件名称(N)：", "文件类型："}));
    Desktop::cancelDialog();

    QDir().mkpath(pictures);
    fileDialogs::pickPhotos(&window, 1, {});
    EXPECT_EQ(dialog()->directory().absolutePath(), pictures);
    Desktop::cancelDialog();

    // The folder in the suggested path does not exist, so the dialog opens in the home folder but
    // keeps the name card.png.
    fileDialogs::askWhereToSave(&window, "保存", pictures + "/missing/card.png", {});
    QFileDialog* saver = dialog();
    EXPECT_EQ(saver->directory().absolutePath(), QDir::homePath());
    EXPECT_EQ(saver->selectedFiles(), QStringList(QDir::home().filePath("card.png")));
    EXPECT_THAT(texts(saver), IsSupersetOf({"保存(S)", "取消"}));
    Desktop::cancelDialog();
}

} // namespace
