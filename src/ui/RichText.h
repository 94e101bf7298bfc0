#pragma once

#include "ui/Image.h"

#include <QColor>

#include <functional>
#include <optional>

/// What a `RichLabel` shows: runs of text and pictures that stand in the lines, centred on them.
///
///     RichText().picture("mark_icon_default", 8).text("总分 ").text(score, theme::accent, 20)
class RichText {
public:
    /// A picture that arrives after the text has been laid out. Its box never changes.
    struct RemotePicture {
        QString address;
        QSizeF size;
        /// Fills the box until the download has ended.
        Image placeholder;
        /// Whether the placeholder stays when the download fails; otherwise the box is left empty.
        bool keepsPlaceholder = true;
        /// Applied to the picture before it is shown.
        std::function<QImage(const QImage&)> filter;
    };

    struct Run {
        QString text;
        std::optional<QColor> color;
        std::optional<int> size;
        /// Only a picture or a gap has a box: the room that it takes in the line.
        std::optional<QSizeF> box;
        /// Drawn at the left of the box.
        Image image;
        std::optional<RemotePicture> remote;
    };

    /// Without a colour or size of its own the text has the label's.
    RichText& text(const QString& text, std::optional<QColor> color = {}, std::optional<int> size = {});
    /// A picture at its natural size, with empty room after it.
    RichText& picture(const Image& image, qreal gapAfter = 0);
    RichText& remotePicture(RemotePicture picture);
    RichText& gap(qreal width);
    RichText& append(const RichText& other);

    const QList<Run>& runs() const { return m_runs; }
    /// The text, with one object replacement character (U+FFFC) for each picture or gap.
    QString plainText() const;

private:
    RichText& addBox(QSizeF box, Run run);

    QList<Run> m_runs;
};
