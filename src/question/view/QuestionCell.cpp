/*
 * Lays out a title line over a picture and passes the measured picture height on to the subclass.
 */
#include "question/view/QuestionCell.h"

QuestionCell::QuestionCell()
    : titleLabel(label(theme::title, 16))
    , questionImageView(new QuestionPictureView)
{
    KW_NAME_VIEWS(titleLabel, questionImageView);
    setSeparatorInsets(0);
    // Builds the layout without an accessory. A subclass that has one calls this again from its
    // own constructor.
    setTitleAccessory(nullptr);
    connect(questionImageView, &QuestionPictureView::measured, this, &QuestionCell::reloadSectionWithSize);
}

void QuestionCell::setTitleAccessory(QWidget* accessory)
{
    column(this, {.margins = {theme::margin, 11, theme::margin, 14}, .spacing = 9},
           {withHeight(row({.spacing = 8}, {flex(titleLabel), accessory}), 21), flex(questionImageView)});
}

void QuestionCell::showQuestion(const QString& title, const QString& picture)
{
    titleLabel->setText(title);
    questionImageView->showQuestion(picture);
}
