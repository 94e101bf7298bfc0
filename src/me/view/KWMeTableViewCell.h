#pragma once

#include "ui/KWTableViewCell.h"

struct KWTableItem;

/// An entry of the personal centre, with a number badge for what is unread behind it.
class KWMeTableViewCell : public KWTableViewCell {
    Q_OBJECT

public:
    KWMeTableViewCell(const KWTableItem& item, qint64 unreadCount);

private:
    ImageView* const commonImageView;
    Label* const commonTitleLabel;
    Label* const commonDetailLabel;
    Label* const badgeLabel;
};
