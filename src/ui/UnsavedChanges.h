#pragma once
// Leaving a window whose case has changes not yet saved: Esc and "Salir" ask first, with No
// preselected so that a hasty Enter keeps the work; with nothing to lose the window just closes.

#include "ui/Services.h"

namespace vendora::ui {

inline const QString kLeaveUnsavedQuestion = QStringLiteral("¿Salir sin guardar los cambios?");

// True when the window may close: nothing unsaved, or the user agreed to lose it.
inline bool mayLeave(Services& services, QWidget* parent, bool unsavedChanges) {
    return !unsavedChanges || services.question(parent, kLeaveUnsavedQuestion, {}, Services::Answer::No);
}

}  // namespace vendora::ui
