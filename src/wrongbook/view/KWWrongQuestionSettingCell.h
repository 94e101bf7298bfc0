/*
 * Stacks two labels, centred in the height of the row.
 */
#pragma once

#include "ui/KWTableViewCell.h"
#include "ui/Label.h"

/// A setting's name over a grey line of detail.
class KWWrongQuestionSettingCell : public KWTableViewCell {
    Q_OBJECT

public:
    KWWrongQuestionSettingCell()
        : infoLabel(label(theme::title, 16))
        , detailLabel(label(theme::hint, 14))
    {
        KW_NAME_VIEWS(infoLabel, detailLabel);
        column(this, {.margins = {theme::margin, 12, theme::margin, 12}, .spacing = 6, .justify = Align::Center},
               {infoLabel, detailLabel});
    }

    // Both labels start without text; whoever makes the cell fills them in through these pointers,
    // which stay the same for the cell's life.
    Label* const infoLabel;
    Label* const detailLabel;
};
