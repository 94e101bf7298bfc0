/*
 * Loads a scanned picture, scales it to the content width and lays a label over it as a veil or a
 * notice. `showQuestion` and `showAnswer` both go through `showPicture`, which resets the label,
 * centres the placeholder and fills the box once the picture is there.
 */
#include "question/view/QuestionPictureView.h"

QuestionPictureView::QuestionPictureView(int placeholderHeight)
    : imageViewOverLayer(centeredLabel(theme::neutralText, 14))
    , placeholderHeight(placeholderHeight)
{
    KW_NAME_VIEWS(imageViewOverLayer);
    // Presses go through the label to the view beneath it.
    imageViewOverLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
    imageViewOverLayer->hide();
    cover(this, imageViewOverLayer);
}

void QuestionPictureView::showQuestion(const QString& address)
{
    showPicture(address, true);
    imageViewOverLayer->show();
    // The notice is set after `showPicture`, which clears the label's text and resets its colour.
    if (address.isEmpty()) {
        setImage({});
        imageViewOverLayer->setText("等待学校上传试卷原卷");
        imageViewOverLayer->setBackgroundColor(theme::separator);
    }
}

void QuestionPictureView::showAnswer(const QString& address, bool isVeiled)
{
    setBackgroundColor(theme::separator);
    imageViewOverLayer->hide();
    showPicture(address, isVeiled);
}

void QuestionPictureView::showPicture(const QString& address, bool isVeiled)
{
    imageViewOverLayer->setText({});
    imageViewOverLayer->setBackgroundColor(theme::withAlpha(Qt::black, 0.07));
    const auto fillBox = [this, isVeiled] {
        setContentMode(ContentMode::ScaleToFill);
        imageViewOverLayer->setVisible(isVeiled);
    };
    setContentMode(ContentMode::Center);
    load(address, placeholderName, [this, fillBox](QSize size) {
        fillBox();
        // A picture of 800 by 400 is reported as half of `contentWidth`.
        emit measured(double(size.height()) / size.width() * contentWidth);
    });
    // One that was in memory is there already.
    if (hasPicture())
        fillBox();
}

QSize QuestionPictureView::sizeHint() const
{
    return {contentWidth, heightForWidth(contentWidth)};
}

int QuestionPictureView::heightForWidth(int width) const
{
    if (hasPicture())
        return qRound(double(image().height()) / image().width() * width);
    // What remains is no image at all, or a named one, which `hasPicture` does not count as a
    // picture.
    return image().isNull() ? emptyHeight : placeholderHeight;
}
