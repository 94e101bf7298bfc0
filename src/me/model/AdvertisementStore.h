#pragma once

#include "platform/ImageCodec.h"
#include "platform/Json.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

/// Fetches the launch advertisement and keeps it on the device for the next launch.
class AdvertisementStore : public QObject {
public:
    /// Where a tap on the picture leads.
    struct Target {
        int mode;
        /// The page of mode 0.
        QString address;
    };

    /// The stored picture made ready for the screen, and the size in points at which it is to be shown.
    struct Prepared {
        QImage picture;
        QSize sourceSize;
    };
    /// How the decoded picture, of `pixels` at `devicePixelRatio`, is made ready: the fitting of its pixels, and the
    /// size in points at which the result is shown. None where nothing of it would show.
    struct Fitted {
        imageCodec::Fitting fitting;
        QSize sourceSize;
    };
    using Preparation = std::function<std::optional<Fitted>(const QSize& pixels, qreal devicePixelRatio)>;

    /// Asks for the configuration and downloads its picture from a private address, then calls `saved` once a new one
    /// is stored: only a picture that decodes within the limits of downloaded pictures is. Only the first call does
    /// anything.
    void saveImageToFile(std::function<void()> saved = {});

    /// The stored picture as `prepare` makes it ready for the screen that `purpose` names. The result is kept beside
    /// the picture in a form that loads without decoding, and made anew once the picture or the purpose has changed.
    /// Null when there is no picture, or none that can be decoded. Safe on any thread.
    static Prepared preparedImage(const QString& purpose, const Preparation& prepare);
    /// As `preparedImage`, for a later launch: pixels kept for this picture and purpose are left unread.
    static void prepareImage(const QString& purpose, const Preparation& prepare);
    static std::optional<Target> target();
    static QString filePath();

private:
    static void saveJumpModeWithDic(const Json& configuration);
    static QString preparedPath();
    /// Decodes and prepares the stored picture, whose bytes have this digest, and keeps the result.
    static Prepared made(const QByteArray& bytes, const QByteArray& digest, const QString& purpose,
                         const Preparation& prepare);
    void download(const QUrl& address, std::function<void()> saved);

    bool hasAsked = false;
};
