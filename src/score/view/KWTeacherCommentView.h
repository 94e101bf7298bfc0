#pragma once

#include "score/model/KWTeacherComment.h"
#include "ui/KWTableView.h"

/// The teachers' comments on one exam, each with a button to thank for it. It takes no room while there are none.
class KWTeacherCommentView : public View {
    Q_OBJECT

public:
    KWTeacherCommentView();

    void getCommentWithExamId(const QString& id);

private:
    void showComments(QList<KWTeacherComment> comments);
    KWTableViewCell* makeCell(int row);
    void openTeacher(const QString& teacherId);
    void thank(const QString& commentId);
    void thanked(const QString& commentId);

    KWTableView* tableView;
    QList<KWTeacherComment> teacherComments;
    QString examId;
};
