#pragma once

#include "platform/Json.h"

#include <QImage>
#include <QObject>

/// Fetches the launch advertisement and keeps it on the device for the next launch.
class AdvertisementStore : public QObject {
public:
    /// Where a tap on the picture leads.
    struct Target {
        int mode;
        /// The page of mode 0.
        QString address;
    };

    /// Asks for the configuration and downloads its picture. Only the first call does anything.
    void saveImageToFile();

    /// Null when there is no picture, or none that can be decoded.
    static QImage getAdvertisementImage();
    static std::optional<Target> target();
    static QString filePath();

private:
    static void saveJumpModeWithDic(const Json& configuration);
    void download(const QUrl& address);

    bool hasAsked = false;
};
