// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's help viewer: shows an installed help document (kuesta.hlp, a small HTML
// document) at its contents, in a window of its own that stays open beside the program, centred
// on the screen, until its "Cerrar" button or Esc.

#include <QPointer>
#include <QString>

class QTextBrowser;
class QWidget;

namespace vendora::ui {

class HelpViewer {
public:
    HelpViewer();
    ~HelpViewer();
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // `path` empty: the document is not installed, and the viewer says so.
    void open(const QString& path, const QString& bareName);
    QWidget* window() const;

private:
    QPointer<QWidget> window_;
    QPointer<QTextBrowser> browser_;
};

}  // namespace vendora::ui
