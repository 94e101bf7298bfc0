#pragma once

#include "View/Base/View.h"

class QPlainTextEdit;

/// An input for several lines of plain text, without a frame of its own. The layout gives it its height.
class TextView : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    explicit TextView(const QString& placeholder = {}, int fontSize = 15);

    QString text() const;
    QString placeholder() const;
    void setPlaceholder(const QString& placeholder);

private:
    QPlainTextEdit* const editor;
};
