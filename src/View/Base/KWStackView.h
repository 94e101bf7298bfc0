#pragma once

#include "View/Base/View.h"

/// A row or column whose views are replaced as a whole, for lists that follow data. Unless the options say otherwise,
/// the views of a row share its width equally.
class KWStackView : public View {
    Q_OBJECT

public:
    explicit KWStackView(Qt::Orientation orientation = Qt::Horizontal, int space = 0);
    KWStackView(Qt::Orientation orientation, const StackOptions& options);

    const QWidgetList& containViews() const { return m_containViews; }
    /// Shows these views in order; earlier ones that are not among them are deleted.
    void setContainViews(const QWidgetList& views);

protected:
    virtual LayoutItem arrange(LayoutItems views) const;

private:
    Qt::Orientation orientation;
    StackOptions options;
    QWidgetList m_containViews;
};
