#pragma once

#include "ui/TextField.h"

/// The standard form field: white, inset by 10 points, with a clear button while it is edited.
class KWTextField : public TextField {
    Q_OBJECT

public:
    explicit KWTextField(const QString& placeholder = {}, int fontSize = 15)
        : TextField(placeholder, fontSize)
    {
        setBackgroundColor(theme::white);
        setTextInsets(10, 10);
        setClearButtonMode(ClearButtonMode::WhileEditing);
    }
};
