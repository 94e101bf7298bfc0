// The yardstick of the launch figures: a Qt window that shows one Chinese label and nothing else.

#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel label("林晓宇的考试动态");
    label.setFont(QFont("Noto Sans CJK SC", 16));
    label.setAlignment(Qt::AlignCenter);
    label.resize(375, 667);
    FirstFrame frame([&](QWidget* widget) { return widget == &label; });
    label.show();
    return QApplication::exec();
}
