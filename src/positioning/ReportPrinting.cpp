/*
 * Turns the report's lines into a print job whose paint function draws them top to bottom and
 * reports whether another page is needed. The lines, and a cursor giving the first line of the
 * next page, live in shared pointers that every call of the copied function sees. The cursor is
 * reset on page 0, so a second printing starts again from the first line.
 */
#include "positioning/ReportPrinting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <memory>

namespace vendora::positioning {

ui::PrintJob reportPrintJob(std::vector<LineaInforme> lines) {
    auto shared = std::make_shared<const std::vector<LineaInforme>>(std::move(lines));
    auto next = std::make_shared<std::size_t>(0);
    ui::PrintJob job;
    job.title = QStringLiteral("POSICIONAMIENTO DE PRODUCTOS Y MARCAS");
    job.paint = [shared, next](QPainter& painter, const QSizeF& page, int pageIndex) {
        if (pageIndex == 0) *next = 0;
        double y = 0;
        while (*next < shared->size()) {
            const LineaInforme& line = (*shared)[*next];
            QFont font = ui::printFont(QString::fromLatin1(kFuenteInforme), line.puntos, line.negrita);
            font.setItalic(line.cursiva);
            const QFontMetricsF metrics(font, painter.device());
            // A line that does not fit ends the page and asks for another. The y > 0 test puts at
            // least one line on each page, so an overlong line still advances.
            if (y > 0 && y + metrics.lineSpacing() > page.height()) return true;
            const QString text = QString::fromStdString(line.texto);
            // The leading blanks are measured and drawn without underline, so an underline starts
            // where the text does.
            const qsizetype indent =
                text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^ +"))).size();
            const double x = metrics.horizontalAdvance(text.left(indent));
            painter.setFont(font);
            painter.drawText(QPointF(0, y + metrics.ascent()), text.left(indent));
            font.setUnderline(line.subrayado);
            painter.setFont(font);
            painter.drawText(QPointF(x, y + metrics.ascent()), text.mid(indent));
            y += metrics.lineSpacing();
            ++*next;
        }
        return false;
    };
    return job;
}

}  // namespace vendora::positioning
