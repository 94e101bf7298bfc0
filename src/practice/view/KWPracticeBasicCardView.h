#pragma once

#include "View/Base/Layout.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

/// The white card of the practice screens: a marked title over a line, and a content view that each kind fills.
class KWPracticeBasicCardView : public View {
    Q_OBJECT
public:
    explicit KWPracticeBasicCardView(const QString& title = {});

    /// Without the mark the title moves into its place.
    void setHiddenTitleIcon(bool hidden) { icon->setHidden(hidden); }

    ImageView* const icon;
    Label* const titleLabel;
    View* const lineView;
    View* const contentView;

protected:
    static constexpr int titleHeight = 49;
    /// The usual room around a part of the content.
    static constexpr QMargins contentMargins{theme::margin, 20, theme::margin, 20};

    /// A line like the title's, between two parts of the content.
    static LayoutItem separator();
};
