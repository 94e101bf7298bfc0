#pragma once

#include "platform/ImagePrefetcher.h"
#include "wrongbook/model/PdfPainter.h"

#include <QThreadPool>

#include <atomic>

/// One export: fetches the pictures, then draws and saves the file on a worker. Destroying it stops the work. An
/// earlier file at the path is replaced only by a complete new one.
class BookExporter : public QObject {
    Q_OBJECT

public:
    BookExporter(SemesterQuestions questions, bool withAnswers, Stationery stationery, QString filePath);
    ~BookExporter() override;

    void start();

    const QString filePath;

signals:
    /// Up to 0.95 while fetching, and from there to 1 while drawing.
    void progressed(double fraction);
    /// False also when there was no question to draw.
    void finished(bool isSaved);

private:
    bool generatePDF(const ImagePrefetcher::Sizes& pictureSizes);

    const SemesterQuestions questionsToExport;
    const bool withAnswers;
    const Stationery stationery;
    ImagePrefetcher prefetcher;
    std::atomic<bool> isStopGeneration = false;
    QThreadPool worker;
};
