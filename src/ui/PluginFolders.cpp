// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PluginFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

#ifndef VENDORA_PLUGIN_RELATIVE_PATH
// A build-time default that the build can override by defining the macro.
#define VENDORA_PLUGIN_RELATIVE_PATH "../lib/vendora"
#endif
#ifndef VENDORA_PLUGIN_INSTALL_PATH
#define VENDORA_PLUGIN_INSTALL_PATH "/usr/lib/vendora"
#endif

namespace vendora::ui {

// Folders in search order: a non-empty $VENDORA_PLUGIN_DIR first, then ../lib/vendora beside the
// program, then the configured relative folder, then the absolute install path.
QStringList pluginFolders() {
    QStringList folders;
    const QString fromEnvironment = qEnvironmentVariable("VENDORA_PLUGIN_DIR");
    if (!fromEnvironment.isEmpty()) folders << fromEnvironment;
    const QDir programDir(QCoreApplication::applicationDirPath());
    // The build tree's folder, then the installed one beside the program.
    folders << programDir.filePath(QStringLiteral("../lib/vendora"));
    // The configured relative folder is added only when it differs from the build tree's, so the
    // same folder is not searched twice.
    if (QStringLiteral(VENDORA_PLUGIN_RELATIVE_PATH) != QLatin1String("../lib/vendora"))
        folders << programDir.filePath(QStringLiteral(VENDORA_PLUGIN_RELATIVE_PATH));
    folders << QStringLiteral(VENDORA_PLUGIN_INSTALL_PATH);
    return folders;
}

// Loaders are cached by file name and parented to the application, so a plugin stays loaded for
// the run; only loaders that gave an instance are kept.
QObject* loadPlugin(const QString& fileName, QString* error) {
    static QHash<QString, QPluginLoader*> loaded;
    if (QPluginLoader* loader = loaded.value(fileName)) return loader->instance();
    QString problem = QStringLiteral("no se encuentra %1").arg(fileName);
    for (const QString& folder : pluginFolders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path)) continue;
        auto* loader = new QPluginLoader(path, QCoreApplication::instance());
        if (QObject* instance = loader->instance()) {
            loaded.insert(fileName, loader);
            return instance;
        }
        // A file that exists but fails to load replaces the "not found" message with the loader's
        // own error, and the search goes on in the next folder.
        problem = loader->errorString();
        delete loader;
    }
    // `error` may be null; it is then left alone.
    if (error) *error = problem;
    return nullptr;
}

}  // namespace vendora::ui
