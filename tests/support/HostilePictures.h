#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

/// Picture files as a hostile or careless service might send them, each with the size that it decodes to; an empty
/// size for one that is refused.
struct HostilePicture {
    const char* name;
    QByteArray bytes;
    QSize size;
};

/// A file that claims gigabytes in 425 bytes, chunks that run past the end, sizes beyond what a phone shows, pictures
/// one pixel thin, files that cost far more to decode than their size shows (empty scans, a GIF's screen, compressed
/// text, pixel data that inflates without end), one hostile file in each other format that Qt reads, and plain ones
/// up to the largest a phone shows. The thin ones are a run of red, a band of green across the middle and a run of
/// blue, along their length. Made once for the process.
QList<HostilePicture> hostilePictures();

/// The most memory that this process has held resident, in megabytes.
qint64 peakResidentMegabytes();

/// How far the most memory that the process has held resident has grown since this was made, in megabytes: a bound
/// on it holds under the sanitizers too, which make every launch hold more.
class PeakGrowth {
public:
    qint64 megabytes() const { return peakResidentMegabytes() - before; }

private:
    qint64 before = peakResidentMegabytes();
};
