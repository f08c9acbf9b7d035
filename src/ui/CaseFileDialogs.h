// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open/save pair every exercise with case files uses, around core/CaseFile.h:
//  - open: the file dialog, the whole file read and checked (regular file, size limit, format),
//    and only then applied to the window; a refused file is reported in one short line naming the
//    file and the line at fault, and the window keeps its case;
//  - save: the file dialog, the format's suffix added when the name was typed without one, the
//    file written through a temporary that replaces the target only when complete, and a failure
//    reported (never a "saved" for a file that was not).
// The dialogs start in the folder last used (QtServices remembers it).

#include "core/CaseFile.h"
#include "ui/Services.h"

#include <QString>

#include <functional>
#include <istream>
#include <optional>
#include <ostream>

class QWidget;

namespace vendora::ui {

// A case-file format as the dialogs present it.
struct CaseFileType {
    QString filter;  // the classic filter: "Datos de demanda (*.dda)|*.dda"
    QString suffix;  // the suffix added to a name typed without one: "dda"
    core::FileLimits limits;
};

// `path` with ".suffix" added when its file name has no suffix of its own.
QString withDefaultSuffix(const QString& path, const QString& suffix);

// The message of a refused file: "No se puede leer el fichero «/ruta/caso.dda», línea 3: …".
QString refusedFileMessage(const QString& path, const core::FileProblem& problem);

// Tells the user where a file was saved: "Fichero guardado como: /ruta/caso.dda".
void tellSaved(QWidget* parent, Services& services, const QString& path);

// Asks for a file to open and reads it; nothing when the dialog was cancelled or the file was
// refused (the refusal has been shown).
template <typename T>
std::optional<T> openCaseFile(QWidget* parent, Services& services, const CaseFileType& type,
                              const std::function<core::ReadResult<T>(std::istream&)>& reader) {
    const std::optional<QString> path = services.openFileName(parent, type.filter);
    if (!path) return std::nullopt;
    core::ReadResult<T> read = core::readFile<T>(path->toStdString(), reader, type.limits);
    if (!read) {
        services.message(parent, refusedFileMessage(*path, read.problem()));
        return std::nullopt;
    }
    return std::move(read.value());
}

// Asks for a file name and writes the case with `writer`; the path written, or nothing when the
// dialog was cancelled or the write failed (the failure has been shown).
std::optional<QString> saveCaseFile(QWidget* parent, Services& services, const CaseFileType& type,
                                    const std::function<void(std::ostream&)>& writer, const QString& proposed = {});

}  // namespace vendora::ui
