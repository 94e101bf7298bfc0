#pragma once

#include "ui/KWTableViewCell.h"

struct KWNotice;

/// A notice's text and time, with a mark while it is unread.
class KWNoticeCenterTableViewCell : public KWTableViewCell {
    Q_OBJECT

public:
    explicit KWNoticeCenterTableViewCell(const KWNotice& notice);

private:
    ImageView* const unreadImageView;
    Label* const contentLabel;
    Label* const timeLabel;
};
