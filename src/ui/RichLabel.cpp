/*
 * Lays out rich text lazily and paints pictures into the boxes that the layout reserves. `setText`
 * drops all that was derived from the old text and starts the downloads; `layoutFor` rebuilds the
 * lines when the width changes. A download that ends only repaints, because the size of its box is
 * fixed.
 */
#include "ui/RichLabel.h"

#include "platform/ImageCache.h"

#include <QPainter>

namespace {

constexpr int unlimitedWidth = 100'000;

} // namespace

RichLabel::RichLabel(const RichTextStyle& style, const RichText& text)
    : style(style)
{
    setText(text);
}

RichLabel::~RichLabel()
{
    cancelDownloads();
}

void RichLabel::setText(const RichText& text)
{
    // Must come before the assignment, since it looks for remote pictures in the old text.
    cancelDownloads();
    m_richText = text;
    // Cleared before the downloads start, as a picture already in memory is stored at once under
    // its run's index.
    arrived.clear();
    wrapped.reset();
    unwrappedSize.reset();
    for (qsizetype run = 0; run < text.runs().size(); ++run) {
        if (const auto& remote = text.runs()[run].remote)
            download(run, *remote);
    }
    updateGeometry();
    update();
}

QString RichLabel::text() const
{
    return m_richText.plainText().remove(QChar::ObjectReplacementCharacter);
}

QSize RichLabel::sizeHint() const
{
    if (!unwrappedSize)
        unwrappedSize = RichTextLayout(m_richText, style, unlimitedWidth).size();
    return *unwrappedSize;
}

int RichLabel::heightForWidth(int width) const
{
    return layoutFor(width).size().height();
}

void RichLabel::paintContent(QPainter& painter)
{
    const RichTextLayout& lines = layoutFor(width());
    painter.translate(0, std::max(0, (height() - lines.size().height()) / 2));
    lines.paint(painter);

    for (auto box = lines.boxes().begin(); box != lines.boxes().end(); ++box) {
        const RichText::Run& run = m_richText.runs()[box.key()];
        // A null image stored for a failed download also overrides the placeholder, and so leaves
        // the box empty.
        const Image image = arrived.value(box.key(), run.image);
        if (!image.isNull() && !box->isEmpty())
            image.paint(painter, {box->topLeft().toPoint(), run.remote ? box->size() : image.size()});
    }
}

const RichTextLayout& RichLabel::layoutFor(int width) const
{
    if (!wrapped || wrapped->width() != width)
        wrapped.emplace(m_richText, style, width);
    return *wrapped;
}

void RichLabel::download(qsizetype run, const RichText::RemotePicture& remote)
{
    const auto show = [this, run, remote](const QImage& picture) {
        if (!picture.isNull())
            arrived[run] = remote.filter ? remote.filter(picture) : picture;
        else if (!remote.keepsPlaceholder)
            arrived[run] = {};
        update();
    };
    if (const QImage known = ImageCache::shared().imageInMemory(remote.address); !known.isNull())
        show(known);
    else
        ImageCache::shared().load(remote.address, this, show);
}

void RichLabel::cancelDownloads()
{
    if (std::ranges::any_of(m_richText.runs(), [](const RichText::Run& run) { return run.remote.has_value(); }))
        ImageCache::shared().cancel(this);
}
