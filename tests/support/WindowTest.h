// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the window tests: recording services, a context whose menu restores are logged,
// finders for named controls, the messages shown, and the window closed and deleted afterwards.

#include "ui/AppContext.h"
#include "ui/Form.h"
#include "ui/RecordingServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace vendora::test {

class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        context.restaurarMenu = [this](bool fromBrowser) { restored.push_back(fromBrowser); };
    }

    void TearDown() override {
        if (opened) {
            opened->setCloseForwarding({});
            opened->setFrameCloseGuard({});
            opened->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The open window of that name, of type W (null, and a failure, when there is none).
    template <typename W>
    W* openedWindow(const QString& name) {
        auto* found = qobject_cast<W*>(context.windows.find(name));
        EXPECT_NE(found, nullptr) << name.toStdString();
        opened = found;
        return found;
    }

    template <typename T>
    T* find(const QString& name) const {
        T* found = opened ? ui::control<T>(opened, name) : nullptr;
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString& name) const {
        if (auto* button = find<QAbstractButton>(name)) button->click();
    }
    void showActive() const {
        opened->show();
        QApplication::setActiveWindow(opened);
    }
    QStringList messages() const {
        QStringList texts;
        for (const auto& message : services.messages) texts << message.text;
        return texts;
    }

    ui::RecordingServices services;
    ui::AppContext context{services, {}, core::NumberSeparators::c(), {}, {}, {}};
    std::vector<bool> restored;  // each RestaurarMenu call: true for the browser's variant
    QPointer<ui::Form> opened;
};

}  // namespace vendora::test
