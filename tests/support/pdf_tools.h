#pragma once

// Reading back what a PDF shows, with the poppler tools.

#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>

#include <memory>

namespace testing {

// A PDF writer on `paper` with half-inch margins.
inline std::unique_ptr<QPdfWriter> paperPdf(const QString& file, QPageSize::PageSizeId paper)
{
    auto pdf = std::make_unique<QPdfWriter>(file);
    pdf->setPageLayout(
        QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point));
    return pdf;
}

// A PDF writer on letter paper with half-inch margins: a printable area of
// 540 by 720 points.
inline std::unique_ptr<QPdfWriter> letterPdf(const QString& file)
{
    return paperPdf(file, QPageSize::Letter);
}

// The text of each page, in reading order; empty when the tool failed.
inline QStringList pdfPages(const QString& file)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The first page rendered in grey at `dpi` dots per inch; null when the
// tool failed.
inline QImage pdfFirstPageImage(const QString& file, int dpi = 72)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                file});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    return QImage::fromData(tool.readAllStandardOutput());
}

// A word of a PDF and its box, in points from the paper's top left.
struct PdfWord {
    QString text;
    QRectF box;
};

// Every word of every page, in reading order; empty when the tool failed.
inline QList<PdfWord> pdfWords(const QString& file)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    static const QRegularExpression box(
        QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    auto it = box.globalMatch(QString::fromUtf8(tool.readAllStandardOutput()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(5),
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// The box of the first word with this text on the first page that holds it,
// in points from the paper's top left; null when there is none.
inline QRectF pdfWordBox(const QString& file, const QString& word)
{
    for (const PdfWord& w : pdfWords(file))
        if (w.text == word)
            return w.box;
    return {};
}

} // namespace testing
