#pragma once

#include "ui/Label.h"
#include "ui/RemoteImageView.h"

/// A piece of a scanned paper at the full content width. Until it has arrived, the placeholder stands in the middle.
class QuestionPictureView : public RemoteImageView {
    Q_OBJECT

public:
    static constexpr auto placeholderName = "error_placeholder_picture_default_full";
    static constexpr int contentWidth = theme::screenWidth - 2 * theme::margin;
    /// The height of a box without a picture.
    static constexpr int emptyHeight = 90;

    /// `placeholderHeight` is the view's height while it shows the placeholder.
    explicit QuestionPictureView(int placeholderHeight = emptyHeight);

    /// A question under a faint veil, or a grey notice while there is no address.
    void showQuestion(const QString& address);
    /// An answer, which gets its veil once it has arrived.
    void showAnswer(const QString& address, bool isVeiled);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

    Label* const imageViewOverLayer;

signals:
    /// The picture has arrived and is this high at the content width.
    void measured(double height);

private:
    void showPicture(const QString& address, bool isVeiled);
    bool hasPicture() const { return !image().isNull() && image().name().isEmpty(); }

    int placeholderHeight;
};
