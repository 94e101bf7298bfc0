/*
 * Turns a list of wrong questions into a saved PDF in two stages. start() has the pictures
 * fetched, and the prefetcher's finished signal then runs generatePDF on the worker, which paints
 * the layout step by step and writes the file. The worker reports through calls queued to the
 * exporter's own thread, so signals are not emitted from the worker.
 */
#include "wrongbook/model/BookExporter.h"

#include "platform/Paths.h"

#include <QFileInfo>

namespace {

constexpr double fetchingShare = 0.95;

} // namespace

BookExporter::BookExporter(SemesterQuestions questions, bool withAnswers, Stationery stationery, QString filePath)
    : filePath(std::move(filePath))
    , questionsToExport(std::move(questions))
    , withAnswers(withAnswers)
    , stationery(std::move(stationery))
{
    connect(&prefetcher, &ImagePrefetcher::progressed, this,
            [this](int finishedCount, int total) { emit progressed(fetchingShare * finishedCount / total); });
    connect(&prefetcher, &ImagePrefetcher::finished, this, [this](const ImagePrefetcher::Sizes& pictureSizes) {
        worker.start([this, pictureSizes] {
            QMetaObject::invokeMethod(this, [this, isSaved = generatePDF(pictureSizes)] { emit finished(isSaved); });
        });
    });
}

BookExporter::~BookExporter()
{
    // The flag comes first so that a running worker gives up at its next step. Waiting then keeps
    // the members it reads alive until it has returned.
    isStopGeneration = true;
    prefetcher.cancel();
    worker.waitForDone();
}

void BookExporter::start()
{
    prefetcher.prefetch(pageLayout::addressesOf(questionsToExport, withAnswers));
}

bool BookExporter::generatePDF(const ImagePrefetcher::Sizes& pictureSizes)
{
    const pageLayout::Book book{.questions = questionsToExport,
                                .withAnswers = withAnswers,
                                .pictureSizes = pictureSizes,
                                .logoSize = stationery.logo.size(),
                                .siteAddress = stationery.siteAddress};
    // A picture that has left the disk since it was fetched leaves its place empty.
    PdfPainter painter(
        stationery, [&cache = ImageCache::shared()](const QString& address) { return cache.storedImage(address); },
        QFileInfo(filePath).completeBaseName());
    int drawnCount = 0;
    for (const pageLayout::Step& step : pageLayout::stepsOf(book)) {
        if (isStopGeneration)
            return false;
        painter.draw(step);
        if (std::holds_alternative<pageLayout::QuestionDone>(step)) {
            // With 4 questions, the first one done gives 0.95 + 0.05 * 1/4 = 0.9625.
            const double fraction = std::lerp(fetchingShare, 1, double(++drawnCount) / questionsToExport.size());
            QMetaObject::invokeMethod(this, [this, fraction] { emit progressed(fraction); });
        }
    }
    const QByteArray document = painter.finish();
    // The document is empty when nothing was drawn or painting failed. The flag is read once more
    // because a stop may have come after the last step.
    return !document.isEmpty() && !isStopGeneration && paths::writeAtomically(filePath, document);
}
