#pragma once

#include <QImage>

/// The photos that the device has handed to the application while it runs, each under an "assets-library:" address.
/// An address is only ever a key: one that was not given out here leads nowhere, whatever it holds.
namespace photoLibrary {

/// Answers the photo's address.
QString add(const QImage& photo);
/// Whether the address is meant for the library instead of the network.
bool isLibraryAddress(const QString& address);
/// The photo, no larger than a screen needs it; null for an unknown address.
QImage aspectRatioThumbnail(const QString& address);

} // namespace photoLibrary
