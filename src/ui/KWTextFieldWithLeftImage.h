#pragma once

#include "ui/KWTextField.h"

/// A form field with a picture before its text.
class KWTextFieldWithLeftImage : public KWTextField {
    Q_OBJECT

public:
    using KWTextField::KWTextField;

    void setLeftImage(const Image& image, int inset = 12)
    {
        setLeftView(box(padded(imageView(image), {inset, 0, 0, 0})));
    }
};
