#pragma once

#include "me/view/KWShareAlertView.h"
#include "me/view/ShareClient.h"

class KWViewController;

/// Runs a screen's shares: lays the sheet over it, posts to the chosen target and reports the result.
class KWViewControllerShareUtil : public QObject {
    Q_OBJECT

public:
    /// The screen's utility, which is made on first use and dies with it.
    static KWViewControllerShareUtil* of(KWViewController* screen);

    void setShareText(const QString& text) { shareText = text; }
    /// The title of a link share.
    void setTitleText(const QString& text) { titleText = text; }

    // Without an image neither shows a sheet.
    void beginShareWithImage(const QImage& image);
    void beginShareWithWebUrl(const QString& url, const QImage& thumbnail);
    void hide();

private:
    explicit KWViewControllerShareUtil(KWViewController* screen);
    void begin(KWShareAlertView* sheet, const QImage& image, const QString& url);
    void shareOfButtonTag(KWShareAlertView::Tag tag);
    void uploadImage();
    void uploadFinished(const QString& address);
    void shareOfSNSTypes(const QString& platform);
    void shareWebUrlOfSNSTypes(const QString& platform, const QString& url);
    void post(const ShareClient::Post& post);
    void showResult(int responseCode);

    KWViewController* const delegate;
    QPointer<KWShareAlertView> shareAlertView;
    QString shareText;
    QString titleText;
    QImage shareImage;
    /// Empty for an image share.
    QString webUrlString;
    /// Empty until this share's picture has been uploaded.
    QString imageUrlStr;
};
