#include "wrongbook/model/PdfPainter.h"

using namespace pageLayout;

PdfPainter::PdfPainter(const Stationery& stationery, const ImagePrefetcher::Images& pictures)
    : stationery(stationery)
    , pictures(pictures)
{
    constexpr int pointsPerInch = 72;
    buffer.open(QIODevice::WriteOnly);
    writer.setResolution(pointsPerInch);
    writer.setPageLayout({QPageSize(pageSize), QPageLayout::Portrait, {}});
}

void PdfPainter::draw(const Step& step)
{
    if (!hasFailed)
        std::visit([this](const auto& each) { paint(each); }, step);
}

QByteArray PdfPainter::finish()
{
    const bool isComplete = painter.isActive() && painter.end() && !hasFailed;
    return isComplete ? buffer.data() : QByteArray();
}

void PdfPainter::paint(const NewPage&)
{
    hasFailed = !(painter.isActive() ? writer.newPage() : painter.begin(&writer));
}

void PdfPainter::paint(const Text& step)
{
    QFont font = stationery.font;
    font.setPixelSize(step.fontSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    painter.setPen(stationery.textColor);
    const QString line = QFontMetricsF(font, &writer).elidedText(step.text, Qt::ElideRight, step.frame.width());
    painter.drawText(step.frame, int(step.alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, line);
}

void PdfPainter::paint(const Rule& step)
{
    painter.setPen(QPen(stationery.ruleColor, 0.5));
    painter.drawLine(step.line);
}

void PdfPainter::paint(const Logo& step)
{
    painter.drawImage(step.frame, stationery.logo);
}

void PdfPainter::paint(const Picture& step)
{
    painter.drawImage(step.frame, pictures[step.address], step.source);
}
