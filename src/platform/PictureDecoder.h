#pragma once

#include "platform/ImageCodec.h"

#include <QByteArray>
#include <QImage>

#include <chrono>

/// Decodes pictures from the network in a process of their own, which is started with the first picture and kept. The
/// process may spend only so much CPU time and memory on a picture; past that it ends, and the picture is dropped. No
/// header tells what a decode will cost (how far compressed pixels inflate, how long a decoder walks its scans), so
/// only this bound holds for every format. Safe on any thread; one picture is decoded at a time.
namespace pictureDecoder {

/// What one picture may cost the decoding process, in CPU time and in memory. The memory holds a picture of
/// `imageCodec::maxPixels` at 16 bits a channel and its conversion.
inline constexpr int cpuSeconds = 1;
inline constexpr qint64 memoryBytes = 512LL * 1024 * 1024;
/// How long a picture is waited for, in time on the clock, when the machine is too busy to give the process its CPU.
inline constexpr std::chrono::milliseconds deadline{8000};

/// The picture in `format` (a name that `QImageReader` knows) within `imageCodec::maxSide` and `imageCodec::maxPixels`,
/// in the form in which a pixmap keeps it; null when it is none, or costs more than the budget.
QImage decode(const QByteArray& bytes, const QByteArray& format);
/// As `decode`, fitted in the process as `fit` tells once the picture's size is known; only the fitted pixels come
/// back.
QImage decode(const QByteArray& bytes, const QByteArray& format, const imageCodec::Fit& fit);
/// Whether `decode` would give a picture; no pixels come back.
bool decodes(const QByteArray& bytes, const QByteArray& format);

/// Ends the decoding process at once: a decode under way gives a null picture, and so does any later one. A quit calls
/// this first, so that it never waits for a decode.
void shutDown();

/// The decoding process's loop, which answers the pictures that arrive on `socket` until it closes.
int serve(int socket);

} // namespace pictureDecoder
