#pragma once

#include <QColor>
#include <QString>

#include <functional>

class KWViewController;

/// The row model of table screens. Each screen gives the additional fields their meaning.
struct KWTableItem {
    QString text{};
    QString detailText{};
    QString imageName{};

    QString additionTextOne{};
    QString additionTextTwo{};
    QString additionTextThree{};
    QString additionTextFour{};
    QColor additionTextOneColor{};
    bool additionTwoEnable = false;
    bool additionJudge = false;
    bool isShow = false;

    /// Makes the screen that a tap opens: `.destVC = KWTableItem::screen<KWAboutViewController>`.
    std::function<KWViewController*()> destVC{};
    /// The analytics event of a tap; empty for none.
    QString clickEventName{};

    template<class Screen>
    static KWViewController* screen()
    {
        return new Screen;
    }
};
