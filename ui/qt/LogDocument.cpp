#include "ui/qt/LogDocument.h"

#include "ui/RtfWriter.h"
#include "ui/qt/QtText.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace marovane::ui {

namespace {

QTextCharFormat FormatOf(const LogPiece& piece) {
    QTextCharFormat format;
    format.setFontFamilies({QString::fromLatin1(LogFontFamily)});
    format.setFontWeight(piece.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(piece.italic);
    format.setFontPointSize(piece.sizePoints);
    format.setForeground(QColor(piece.colour.red, piece.colour.green, piece.colour.blue));
    return format;
}

// Qt starts a paragraph at "\n"; a CR of the log's CR LF would show as a stray character.
QString ParagraphText(const std::string& text) {
    QString qt = ToQt(text);
    qt.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    qt.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return qt;
}

} // namespace

void FillLogDocument(QTextDocument& document, const LogView& log) {
    document.clear();
    QTextCursor cursor(&document);
    for (const auto& piece : log.pieces())
        cursor.insertText(ParagraphText(piece.text), FormatOf(piece));
}

} // namespace marovane::ui
