// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaseFileDialogs.h"

#include "core/TextFile.h"

#include <QFileInfo>

namespace vendora::ui {

QString withDefaultSuffix(const QString& path, const QString& suffix) {
    // With no suffix to add, or a file name that already has one, the path is returned unchanged:
    // "caso.dda" stays as it is, while "caso" with the suffix "dda" becomes "caso.dda".
    if (suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    // A name typed with a final dot ("caso.") means the name as typed; leave it alone.
    if (path.endsWith(QLatin1Char('.'))) return path;
    return path + QLatin1Char('.') + suffix;
}

QString refusedFileMessage(const QString& path, const core::FileProblem& problem) {
    // The path is passed through quoteExcerpt with 200 as its limit before it is placed between
    // the quotes.
    QString text = QStringLiteral("No se puede leer el fichero «%1»")
                       .arg(QString::fromStdString(core::quoteExcerpt(path.toStdString(), 200)));
    // A line number of 0 or less means no line is named.
    if (problem.line > 0) text += QStringLiteral(", línea %1").arg(problem.line);
    text += QStringLiteral(": ") + QString::fromStdString(problem.message);
    // Line ends inside the path or the message become blanks, so the refusal stays on one line.
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

void tellSaved(QWidget* parent, Services& services, const QString& path) {
    services.message(parent, QStringLiteral("Fichero guardado como: ") + QFileInfo(path).absoluteFilePath());
}

std::optional<QString> saveCaseFile(QWidget* parent, Services& services, const CaseFileType& type,
                                    const std::function<void(std::ostream&)>& writer, const QString& proposed) {
    const std::optional<QString> typed = services.saveFileName(parent, type.filter, proposed);
    // A cancelled dialog returns nothing and nothing is written.
    if (!typed) return std::nullopt;
    const QString path = withDefaultSuffix(*typed, type.suffix);
    const std::string error = core::writeFileAtomically(path.toStdString(), writer);
    // An empty error string means the write succeeded. Any other text is shown and nothing is
    // returned, so the caller reports a save only for a path it is given.
    if (!error.empty()) {
        services.message(parent, QStringLiteral("No se ha podido guardar el fichero: %1")
                                     .arg(QString::fromStdString(core::quoteExcerpt(error, 200))));
        return std::nullopt;
    }
    return path;
}

}  // namespace vendora::ui
