/*
 * Shows a written answer above a column of its photos, hiding whichever of the two is empty.
 * Photos come from two sources: those in the device's library are read at once as thumbnails, and
 * other addresses are loaded into the view later. Rendering builds new photo views and hands them
 * over as the stack's whole content.
 */
#include "practice/view/KWProblemSubjectiveCardView.h"

#include "platform/PhotoLibrary.h"
#include "ui/ImageExt.h"
#include "ui/RemoteImageView.h"

namespace {

constexpr int edgeSpadding = 9;

/// Each photo has a view of its own, so one that arrives after the next render finds none.
QWidget* photoView(const QString& address)
{
    // The width is the screen less the card's padding and the page margin on both sides: with a
    // margin of 15, a screen of 375 gives 375 - 2 * (9 + 15) = 327.
    const QSize placeholderSize(theme::screenWidth - 2 * (edgeSpadding + theme::margin), 90);
    const Image placeholdImage =
        ImageExt::imageWithAroundColor("error_placeholder_picture_default_full", theme::separator, placeholderSize);
    auto* view = new RemoteImageView(placeholdImage, ImageView::ContentMode::FitWidth);
    // A library photo that cannot be read comes back null, and the view then keeps the placeholder
    // it was made with.
    if (!photoLibrary::isLibraryAddress(address))
        view->load(address, placeholdImage);
    else if (const QImage photo = photoLibrary::aspectRatioThumbnail(address); !photo.isNull())
        view->setImage(photo);
    return view;
}

} // namespace

KWProblemSubjectiveCardView::KWProblemSubjectiveCardView()
    : View(theme::white, 2)
    , answerLable(paragraph(theme::title, 14))
    , imageContentView(new KWStackView(Qt::Vertical, 14))
{
    KW_NAME_VIEWS(answerLable, imageContentView);
    setAroundBorderWithColor(theme::separator, 0.5);
    column(this, {.margins = {edgeSpadding, 11, edgeSpadding, 14}, .spacing = 11}, {answerLable, imageContentView});
}

void KWProblemSubjectiveCardView::renderWithAnswerText(const QString& text, const QStringList& imageUrls)
{
    QWidgetList photos;
    for (const QString& address : imageUrls)
        photos.append(photoView(address));
    answerLable->setText(text);
    answerLable->setHidden(text.isEmpty());
    imageContentView->setContainViews(photos);
    imageContentView->setHidden(photos.isEmpty());
}
