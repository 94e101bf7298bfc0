#pragma once

#include "ui/Button.h"
#include "ui/KWTableViewCell.h"
#include "wrongbook/model/KWWQExamInfoModel.h"

/// A card for one semester, which offers to practise or to review its wrong questions.
class KWWrongQuestionCell : public KWTableViewCell {
    Q_OBJECT

public:
    enum Action { Practise, Review };

    KWWrongQuestionCell();

    void setContentWithExamInfoModel(const KWWQExamInfoModel& semester);

signals:
    void buttonPressedWithIndex(KWWrongQuestionCell::Action index, const KWWQExamInfoModel& model);

private:
    Button* actionButton(Action action, const QString& title, const Image& icon);

    Label* const titleLabel;
    KWWQExamInfoModel model;
};
