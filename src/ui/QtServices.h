// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services as the program uses them: Qt's dialogs, clipboard, printer and screen, sound
// through the sound plugin, and the program's own help viewer.

#include "core/DataFiles.h"
#include "ui/Services.h"

#include <memory>

class QMessageBox;

namespace vendora::ui {

class SoundPlayer;
class HelpViewer;

class QtServices : public Services {
public:
    explicit QtServices(core::DataLocations locations);
    ~QtServices() override;

    void message(QWidget* parent, const QString& text, const QString& title = {}) override;
    bool question(QWidget* parent, const QString& text, const QString& title = {},
                  Answer preselected = Answer::Yes) override;
    std::optional<QString> openFileName(QWidget* parent, const QString& filter, const QString& proposed = {}) override;
    std::optional<QString> saveFileName(QWidget* parent, const QString& filter, const QString& proposed = {}) override;
    void setClipboardText(const QString& text) override;
    void setClipboardImage(const QImage& image) override;
    QImage clipboardImage() override;
    QImage captureScreen() override;
    bool print(QWidget* parent, const PrintJob& job) override;
    void playSound(const QString& bareName, SoundDevice device) override;
    void stopSound() override;
    void beep() override;
    void showHelp(const QString& bareName) override;

private:
    // The file dialogs open in the folder of the file last chosen, for the whole session.
    QString startingPath(const QString& proposed) const;
    void remember(const QString& chosen);

    core::DataLocations locations_;
    QString lastFolder_;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<HelpViewer> help_;
};

// "Texto (*.TXT)|*.TXT|Todos (*.*)|*.*" as a Qt file dialog filter.
QString qtFileFilter(const QString& classicFilter);

// The program's title, shown on message boxes that have none of their own.
QString applicationTitle();

// The Yes/No question box, not yet shown ("Sí"/"No" with the Spanish translations installed).
std::unique_ptr<QMessageBox> questionBox(QWidget* parent, const QString& text, const QString& title = {},
                                         Services::Answer preselected = Services::Answer::Yes);

}  // namespace vendora::ui
