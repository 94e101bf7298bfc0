#pragma once

#include "wrongbook/model/PageLayout.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

/// What every page of an exported book is drawn with.
struct Stationery {
    QFont font;
    QColor textColor;
    QColor ruleColor;
    QImage logo;
    QString siteAddress;
};

/// Carries out the steps of a page layout in a PDF document in memory. Works on any thread.
class PdfPainter {
public:
    /// Gives the picture at an address, or a null image; called on the painter's thread.
    using Pictures = std::function<QImage(const QString& address)>;

    /// Each picture is read when it is drawn and let go when the next one is, so that a book of many pictures never
    /// holds more than one of them. The title is the one a reader shows for the document.
    PdfPainter(const Stationery& stationery, Pictures pictures, const QString& title);

    void draw(const pageLayout::Step& step);
    /// The document; empty when it has no page or could not be drawn.
    QByteArray finish();

private:
    /// Of that pixel size; of the stationery's own for 0.
    QFont textFont(int size) const;
    void paint(const pageLayout::NewPage&);
    void paint(const pageLayout::Text& step);
    void paint(const pageLayout::Rule& step);
    void paint(const pageLayout::Logo& step);
    void paint(const pageLayout::Picture& step);
    void paint(const pageLayout::QuestionDone&) {}

    const Stationery& stationery;
    const Pictures pictures;
    QString pictureAddress;
    /// Of the address; the pieces of a cut picture follow one another.
    QImage picture;
    /// Every character that has been drawn.
    QString drawnText;
    // A writer on a file would report success even on a full disk.
    QBuffer buffer;
    QPdfWriter writer{&buffer};
    QPainter painter;
    bool hasFailed = false;
};
