#pragma once

#include "question/view/QuestionCell.h"
#include "wrongbook/model/KWWQQuestionModel.h"

struct IndexPath {
    int section = 0;
    int row = 0;

    friend bool operator==(const IndexPath&, const IndexPath&) = default;
};

/// The base of the rows that show a wrong question's picture. It stores the height that the picture turns out to need.
class WrongQuestionPictureCell : public QuestionCell {
    Q_OBJECT

public:
    static int heightFor(const KWWQQuestionModel& question);
    void setContentWithModel(const KWWQQuestionModel& question, IndexPath path);

signals:
    /// The question has been measured for the first time; the record holds its new `cellImageHeight`.
    void reloadSectionWithIndexPath(IndexPath path, const KWWQQuestionModel& question);

protected:
    virtual void showModel(const KWWQQuestionModel& question) = 0;
    void reloadSectionWithSize(double pictureHeight) override;

private:
    KWWQQuestionModel model;
    IndexPath indexPath;
};
