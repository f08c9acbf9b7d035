// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parts of the program that pull in large libraries (the web engine, the sound libraries) are
// plugins, loaded the first time they are needed, so that the program starts small and fast.

#include <QString>
#include <QStringList>

class QObject;

namespace vendora::ui {

// Where plugins are looked for: $VENDORA_PLUGIN_DIR, then lib/vendora beside the program's
// folder (the build tree), the installed plugin folder as seen from the program, then its full path.
QStringList pluginFolders();

// The plugin of that file name ("libvendora_sound.so"), loaded once and kept for the run; null
// with `error` set when it cannot be found or loaded.
QObject* loadPlugin(const QString& fileName, QString* error = nullptr);

}  // namespace vendora::ui
