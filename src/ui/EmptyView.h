#pragma once

#include "View/Base/View.h"

class Button;
class Label;

/// What a list without rows says.
enum class BlankType {
    NoData = 0,
    NoNetwork = 2,
    NoScoresPublished = 8,
    NoScoresYet = 9,
};

/// A picture and a few words, a little above the middle of the view, that say there is nothing to show. Taps and
/// drags pass through it. While its data is on its way it stays blank, since nobody knows yet whether there is nothing;
/// after a load that failed it says why, with a button that tries again, as nobody knows then either.
class EmptyView : public View {
    Q_OBJECT

public:
    struct Content {
        QString imageName{};
        QString title{};
        int titleSize = 17;
        QString description{};
    };

    explicit EmptyView(BlankType type);
    explicit EmptyView(const Content& content);
    /// A notice of the caller's own, which fills the view.
    explicit EmptyView(QWidget* notice);

    /// What a failure is drawn on, hiding what lies below; by default that shows through.
    void setFailureBackgroundColor(const QColor& color);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void updateVisibility();
    /// Builds what a failure shows, when the first failure comes: most views never show one.
    void makeFailureView();
    /// The picture and the room below the button show only in a view that is tall enough.
    void fitFailureView();

    QWidget* const content;
    QColor failureBackground;
    View* failureView = nullptr;
    QWidget* failureImage = nullptr;
    Label* failureLabel = nullptr;
    QWidget* failureLift = nullptr;
};
