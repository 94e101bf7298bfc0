/*
 * Lays out a teacher's avatar above a centred line of text. The constructor leaves both empty, and
 * setTeacher() can be called again to replace them.
 */
#include "me/view/KWTeacherHeaderView.h"

#include "platform/Format.h"
#include "score/model/KWTeacherInfo.h"

KWTeacherHeaderView::KWTeacherHeaderView()
    : View(theme::blue)
    , avatarImageView(roundAvatar(84, 2.5))
    , nameLabel(boldLabel(theme::white, 18))
{
    KW_NAME_VIEWS(avatarImageView, nameLabel);
    setFixedHeight(183);
    nameLabel->setAlignment(Qt::AlignCenter);
    column(this, {.margins = {0, 30, 0, 0}, .spacing = 12}, {avatarImageView, nameLabel});
}

void KWTeacherHeaderView::setTeacher(const KWTeacherInfo& teacher)
{
    avatarImageView->load(teacher.avatar, "default_avatar");
    // Name and subject share one label, set apart by three spaces.
    nameLabel->setText(format::fill("%@   %@", teacher.name, teacher.subject));
}
