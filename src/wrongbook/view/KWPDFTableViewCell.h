#pragma once

#include "ui/Button.h"
#include "ui/KWTableViewCell.h"

#include <QFileInfo>

/// An exported file's name and time, with buttons to open and to forward it.
class KWPDFTableViewCell : public KWTableViewCell {
    Q_OBJECT

public:
    static constexpr int rowHeight = 74;

    explicit KWPDFTableViewCell(const QFileInfo& file);

    Button* const openButton;
    Button* const forwardButton;
};
