#pragma once

#include "ui/Label.h"
#include "ui/RemoteImageView.h"

struct KWTeacherInfo;

/// A teacher's avatar, name and subject on a blue ground; empty until it is given a teacher.
class KWTeacherHeaderView : public View {
    Q_OBJECT

public:
    KWTeacherHeaderView();

    void setTeacher(const KWTeacherInfo& teacher);

private:
    RemoteImageView* const avatarImageView;
    Label* const nameLabel;
};
