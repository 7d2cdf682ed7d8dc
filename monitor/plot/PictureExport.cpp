// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureExport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#ifdef PACE_HAVE_SVG
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSvgGenerator>
#endif
#include <string>
#include <utility>

#include "FileName.h"
#include "Phrase.h"
#include "PlotWindow.h"

namespace pace {

#ifdef PACE_HAVE_SVG
namespace {

// The installed family that text in the font `named` is drawn with: the family the font
// matches, or one the toolkit substitutes for it; none when neither is installed.
QString DrawnFamily(const QString& named, const QStringList& installed) {
    const QString drawn = QFontInfo(QFont(named)).family();
    if (installed.contains(drawn, Qt::CaseInsensitive)) return drawn;
    for (const QString& substitute : QFont::substitutes(named))
        if (installed.contains(substitute, Qt::CaseInsensitive)) return substitute;
    return {};
}

// The families an SVG picture names, each as the family its text was drawn with (a name such
// as the system's dialog font is an alias that no viewer has), then a generic family.
QByteArray WithDrawnFamilies(const QByteArray& svg) {
    const QRegularExpression named(QStringLiteral("font-family=\"([^\"]*)\""));
    const QStringList installed = QFontDatabase::families();
    const QString text = QString::fromUtf8(svg);
    QString out;
    out.reserve(text.size() + text.size() / 8);
    qsizetype from = 0;
    for (auto found = named.globalMatch(text); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        const QString family = DrawnFamily(match.captured(1), installed)
                                   .remove(QLatin1Char('\''))
                                   .remove(QLatin1Char('"'))
                                   .toHtmlEscaped();
        const QString generic = QFontInfo(QFont(match.captured(1))).fixedPitch()
                                    ? QStringLiteral("monospace")
                                    : QStringLiteral("sans-serif");
        out += QStringView(text).mid(from, match.capturedStart() - from);
        out += QStringLiteral("font-family=\"") +
               (family.isEmpty() ? QString() : QLatin1Char('\'') + family + QStringLiteral("', ")) +
               generic + QLatin1Char('"');
        from = match.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out.toUtf8();
}

}  // namespace
#endif

void CheckPictureName(const QString& path) {
    const std::string name = QuotedFileName(path.toStdString());
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg"))
        throw PhraseError({PACE_PHRASE("pace::PictureExport",
                                       "cannot write the picture %1: its name must end in .png or "
                                       ".svg"),
                           {name}});
#ifndef PACE_HAVE_SVG
    if (suffix == QLatin1String("svg"))
        throw PhraseError({PACE_PHRASE("pace::PictureExport",
                                       "cannot write the picture %1: this build writes PNG "
                                       "pictures only"),
                           {name}});
#endif
}

void ExportPicture(PlotWindow& window, const QString& path) {
    CheckPictureName(path);
    const std::string name = QuotedFileName(path.toStdString());
    // `reason`: the system's, or a phrase.
    const auto refuse = [&name](Phrase reason) {
        //: The picture's file name, then why it cannot be written.
        throw PhraseError({PACE_PHRASE("pace::PictureExport", "cannot write the picture %1: %2"),
                           {name, std::move(reason)}});
    };
    // Written beside the picture and put in its place only when whole: a picture that was
    // there stays as it was when anything fails, and the part written goes with the file object.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        refuse(file.errorString().toStdString());
    // The window as its picture shows it, until the picture is made.
    struct AsPicture {
        PlotWindow& Window;
        explicit AsPicture(PlotWindow& window) : Window(window) { Window.ShowAsPicture(true); }
        ~AsPicture() { Window.ShowAsPicture(false); }
        AsPicture(const AsPicture&) = delete;
        AsPicture& operator=(const AsPicture&) = delete;
    } asPicture(window);
    // Laid out at the picture's size without being shown: the first rendering delivers the
    // resizes that a hidden window holds back, and the charts lay themselves out after them.
    window.resize(PictureSize);
    (void)window.grab();
    QCoreApplication::processEvents();
    window.Redraw();
    // Made in memory first: a write to the file that falls short is then written on, so
    // that the write that fails outright tells the system's reason.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool made = false;
    if (QFileInfo(path).suffix().toLower() == QLatin1String("png")) {
        made = window.grab().toImage().save(&buffer, "PNG");
    } else {
#ifdef PACE_HAVE_SVG
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(PictureSize);
        svg.setViewBox(QRect(QPoint(0, 0), PictureSize));
        svg.setTitle(window.windowTitle());
        svg.setDescription(window.accessibleDescription());
        QPainter painter(&svg);
        window.render(&painter);
        made = painter.end();
        bytes = WithDrawnFamilies(bytes);
#endif
    }
    if (!made) refuse(PACE_PHRASE("pace::PictureExport", "the picture could not be made"));
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 part = file.write(bytes.constData() + written, bytes.size() - written);
        if (part <= 0) refuse(file.errorString().toStdString());
        written += part;
    }
    if (!file.commit()) refuse(file.errorString().toStdString());
}

}  // namespace pace
