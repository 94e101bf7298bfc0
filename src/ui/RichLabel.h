#pragma once

#include "View/Base/View.h"
#include "ui/RichTextLayout.h"

/// Shows a `RichText`, wrapped to the label's width and centred in its height.
class RichLabel : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    explicit RichLabel(const RichTextStyle& style = {}, const RichText& text = {});
    ~RichLabel() override;

    /// Also starts the downloads of its remote pictures.
    void setText(const RichText& text);
    const RichText& richText() const { return m_richText; }
    /// The text without its pictures.
    QString text() const;

    /// The lines as they are drawn at the present width, with U+FFFC for a picture.
    QStringList visibleLines() const { return layoutFor(width()).lines(); }

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintContent(QPainter& painter) override;

private:
    const RichTextLayout& layoutFor(int width) const;
    void download(qsizetype run, const RichText::RemotePicture& remote);
    void cancelDownloads();

    RichTextStyle style;
    RichText m_richText;
    /// What the downloads that have ended left in their boxes, by the index of the run.
    QHash<qsizetype, Image> arrived;
    mutable std::optional<RichTextLayout> wrapped;
    mutable std::optional<QSize> unwrappedSize;
};
