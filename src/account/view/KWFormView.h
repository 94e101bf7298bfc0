#pragma once

#include "ui/KWTextField.h"

/// A white block of rows, each a title and a control. The controls line up behind the longest title.
class KWFormView : public View {
    Q_OBJECT
public:
    struct Row {
        QString title;
        LayoutItem control;
    };

    static constexpr int rowHeight = 50;

    /// The lines between rows start under the titles and stop `separatorRightInset` short of the right edge.
    explicit KWFormView(const QList<Row>& rows, int separatorRightInset = 0);
};

/// A field without a clear button.
KWTextField* formField(const QString& placeholder);
KWTextField* passwordField(const QString& placeholder);
