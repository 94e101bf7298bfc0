#pragma once

#include "ui/KWTableViewCell.h"

/// A row of a list to choose from, with a check mark on the left.
class KWLeftCheckTableViewCell : public KWTableViewCell {
    Q_OBJECT

public:
    explicit KWLeftCheckTableViewCell(const QString& text = {}, bool selected = false);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    ImageView* const checkImageView;
    Label* const contentLabel;

private:
    bool m_selected = false;
};
