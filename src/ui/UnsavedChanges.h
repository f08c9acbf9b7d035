// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every action that replaces or closes a case with changes not yet saved ("Abrir", "Nuevo",
// "Salir", Esc, the window's frame) asks first, with No preselected so that a hasty Enter keeps
// the work; with nothing to lose it just goes ahead.

#include "ui/Services.h"

namespace vendora::ui {

// What would drop the changes.
enum class Leaving { Close, Open, New };

inline const QString kLeaveUnsavedQuestion = QStringLiteral("¿Salir sin guardar los cambios?");
inline const QString kOpenUnsavedQuestion = QStringLiteral("¿Abrir otro fichero sin guardar los cambios?");
inline const QString kNewUnsavedQuestion = QStringLiteral("¿Empezar de nuevo sin guardar los cambios?");

inline const QString& unsavedQuestion(Leaving leaving) {
    switch (leaving) {
    case Leaving::Open: return kOpenUnsavedQuestion;
    case Leaving::New: return kNewUnsavedQuestion;
    case Leaving::Close: break;
    }
    return kLeaveUnsavedQuestion;
}

// True when the action may go ahead: nothing unsaved, or the user agreed to lose it.
inline bool mayLeave(Services& services, QWidget* parent, bool unsavedChanges, Leaving leaving = Leaving::Close) {
    return !unsavedChanges || services.question(parent, unsavedQuestion(leaving), {}, Services::Answer::No);
}

}  // namespace vendora::ui
