#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

/// A part of a screen under its heading that leaves itself out, heading and all, while all that it would show is what
/// the school hides: one that has nothing to show for other reasons stays. It looks again whenever a view within it is
/// shown or hidden, and whenever one of its views is told whether it shows a hidden figure (`hiddenFigures`).
class FiguresSection : public QObject {
    Q_OBJECT

public:
    /// Belongs to the content. The heading's views are shown and hidden with it.
    FiguresSection(QWidget* content, QList<QWidget*> heading);

    bool isLeftOut() const { return leftOut; }
    /// Whether the view, as it stands within `scope`, shows a figure, and whether it says that one is hidden.
    struct Reading {
        bool showsFigure = false;
        bool saysHidden = false;
    };
    static Reading read(QWidget* scope);

    /// Has the sections that hold the view look again, the innermost first.
    static void contentChanged(QWidget* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();

    QWidget* const content;
    const QList<QPointer<QWidget>> heading;
    bool leftOut = false;
};
