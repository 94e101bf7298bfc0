#include "practice/view/KWPracticeViewUtil.h"

#include "ui/ImageExt.h"

namespace KWPracticeViewUtil {
namespace {

/// The sizes come from the server, and the placeholder is a bitmap of the whole box.
constexpr double tallestPicture = 4000;

QSizeF boxOf(const KWPracticeProblemItem& item, double scale, double maxWidth)
{
    QSizeF size = scale * QSizeF(item.width.value_or(0), item.height.value_or(0)).expandedTo({0, 0});
    if (size.width() > maxWidth)
        size = {maxWidth, maxWidth * size.height() / size.width()};
    return size.boundedTo({maxWidth, tallestPicture});
}

/// Turns a picture's white into the colour of the page that it lies on.
QImage blendedIntoPage(const QImage& picture)
{
    return ImageExt::imageWithTintColor(picture, theme::panel, QPainter::CompositionMode_Multiply);
}

RichText::RemotePicture pictureOf(const KWPracticeProblemItem& item, double maxWidth)
{
    const bool isKnownType = item.type == "image" || item.type == "table";
    const QSizeF box = boxOf(item, isKnownType ? 1 : 0.25, maxWidth);
    return {.address = item.value,
            .size = box,
            .placeholder = ImageExt::imageWithAroundColor("error_placeholder_picture_default_full", theme::background,
                                                          box.toSize()),
            .keepsPlaceholder = !isKnownType,
            .filter = item.type == "image" ? blendedIntoPage : nullptr};
}

} // namespace

RichText layoutContent(const ProblemItems& content, int headIndent)
{
    RichText text;
    for (const KWPracticeProblemItem& item : content) {
        if (item.isText())
            text.text(item.value);
        else
            text.remotePicture(pictureOf(item, theme::screenWidth - 2 * theme::margin - headIndent));
    }
    return text;
}

} // namespace KWPracticeViewUtil
