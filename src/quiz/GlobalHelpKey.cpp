// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/GlobalHelpKey.h"

#include <QApplication>
#include <QKeyEvent>

namespace vendora::quiz {

namespace {

// The filter carries this object name so that installedFilter can find it again among the
// application's direct children.
const char* const kFilterName = "vendoraGlobalHelpKey";

class HelpKeyFilter : public QObject {
public:
    // The filter is parented to the application object, which owns it and deletes it when it ends.
    explicit HelpKeyFilter(ui::Services* services) : QObject(qApp), services_(services) {
        setObjectName(QString::fromLatin1(kFilterName));
    }
    void setServices(ui::Services* services) { services_ = services; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning false lets every event other than a key press to a widget pass on.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        // An auto-repeated F1 is still consumed, but help opens only once per press.
        if (!key->isAutoRepeat()) services_->showHelp(QString::fromLatin1(kHelpFileName));
        return true;
    }

private:
    ui::Services* services_;
};

HelpKeyFilter* installedFilter() {
    if (!qApp) return nullptr;
    return dynamic_cast<HelpKeyFilter*>(
        qApp->findChild<QObject*>(QString::fromLatin1(kFilterName), Qt::FindDirectChildrenOnly));
}

}  // namespace

void enableGlobalHelpKey(ui::AppContext& context) {
    HelpKeyFilter* filter = installedFilter();
    if (filter) {
        // The filter is removed and installed again so that it becomes the most recently installed
        // filter, which Qt calls first. It then serves the new context's services.
        qApp->removeEventFilter(filter);
        filter->setServices(&context.services);
    } else {
        filter = new HelpKeyFilter(&context.services);
    }
    qApp->installEventFilter(filter);
}

void disableGlobalHelpKey() {
    // Deleting the filter also takes it out of the application's filters. When none is installed,
    // deleting nullptr does nothing.
    delete installedFilter();
}

bool globalHelpKeyEnabled() {
    return installedFilter() != nullptr;
}

}  // namespace vendora::quiz
