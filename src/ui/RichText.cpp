/*
 * Builds a list of runs through chained calls. Pictures, remote pictures and gaps all pass through
 * `addBox`, which gives each a single replacement character and a box of bounded size.
 */
#include "ui/RichText.h"

namespace {

/// Picture sizes come from the server, and the text engine counts in fixed point.
qreal usableLength(qreal length)
{
    // A length of 25000 becomes 20000 and -5 becomes 0; NaN and infinity are caught first and give
    // 0.
    return qIsFinite(length) ? std::clamp(length, 0.0, 20'000.0) : 0;
}

} // namespace

RichText& RichText::text(const QString& text, std::optional<QColor> color, std::optional<int> size)
{
    if (!text.isEmpty())
        m_runs.append({.text = text, .color = color, .size = size});
    return *this;
}

RichText& RichText::picture(const Image& image, qreal gapAfter)
{
    // The gap only widens the box: an image 16 wide with a gap of 8 reserves 24, and the image
    // stays at the left.
    return addBox(QSizeF(image.width() + gapAfter, image.height()), {.image = image});
}

RichText& RichText::remotePicture(RemotePicture picture)
{
    return addBox(picture.size, {.image = picture.placeholder, .remote = picture});
}

RichText& RichText::gap(qreal width)
{
    return picture({}, width);
}

RichText& RichText::append(const RichText& other)
{
    m_runs.append(other.m_runs);
    return *this;
}

QString RichText::plainText() const
{
    QString plain;
    for (const Run& run : m_runs)
        plain += run.text;
    return plain;
}

RichText& RichText::addBox(QSizeF box, Run run)
{
    run.text = QChar(QChar::ObjectReplacementCharacter);
    run.box = QSizeF(usableLength(box.width()), usableLength(box.height()));
    m_runs.append(std::move(run));
    return *this;
}
