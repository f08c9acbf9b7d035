// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program speaks Spanish, and so do Qt's own dialogs and buttons (file dialogs, "Sí"/"No").

class QCoreApplication;

namespace vendora::ui {

// Installs Qt's Spanish translations on the application; false when they are not installed.
bool installSpanishTranslations(QCoreApplication& application);

}  // namespace vendora::ui
