// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window of the program is given: the services, where the data files are, the
// user's number separators, the menu restore and the registry of open windows.

#include "core/DataFiles.h"
#include "core/NumberText.h"
#include "ui/Services.h"
#include "ui/WindowRoutines.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vendora::ui {

// Windows open by name, so that opening one that is already open brings it to the front.
class WindowRegistry {
public:
    QWidget* find(const QString& name) const;
    void add(QWidget* window);

    // Shows the window of that name, creating it with `create` when it is not open.
    template <typename Create>
    QWidget* showOrCreate(const QString& name, Create create) {
        QWidget* window = find(name);
        if (!window) {
            window = create();
            window->setObjectName(name);
            add(window);
        }
        showInFront(window);
        return window;
    }

private:
    QHash<QString, QPointer<QWidget>> windows_;
};

struct AppContext {
    Services& services;
    core::DataLocations locations;
    core::NumberSeparators separators;
    // RestaurarMenu: the exercise menu back in its choosing state (the browser's variant leaves
    // the upper caption line hidden). Every module calls it on its way out.
    std::function<void(bool fromBrowser)> restaurarMenu = [](bool) {};
    // The window exercise windows belong to (they are closed with it).
    QPointer<QWidget> owner;
    WindowRegistry windows;
};

// The separators of the user's locale (Spanish: "," decimal point, "." grouping).
core::NumberSeparators systemSeparators();

}  // namespace vendora::ui
