// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vendora::ui {
namespace {

// Qt 6 moved the file dialog's type texts ("Folder", "Drive", "%1 File") to the context
// QAbstractFileIconProvider, while Debian's Spanish catalogue for this Qt still holds them under
// QFileDialog, their Qt 5 home: the dialog's type column said "Folder". Asked under the new
// context, this looks under the old one. It is installed before the catalogue, so that a
// catalogue that has the texts in their new place answers first.
class MovedFileTypeTexts : public QTranslator {
public:
    MovedFileTypeTexts(const QTranslator& catalogue, QObject* parent) : QTranslator(parent), catalogue_(catalogue) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        return catalogue_.translate("QFileDialog", sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& catalogue_;
};

}  // namespace

bool installSpanishTranslations(QCoreApplication& application) {
    auto* catalogue = new QTranslator(&application);
    if (!catalogue->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete catalogue;
        return false;
    }
    // The catalogue is the proxy's parent's child too, and outlives every translation call.
    QCoreApplication::installTranslator(new MovedFileTypeTexts(*catalogue, &application));
    return QCoreApplication::installTranslator(catalogue);
}

}  // namespace vendora::ui
