// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services as tests see them: dialogs are answered from queues the test fills, and every
// effect is recorded so that the test can read what was shown, printed, copied or played.

#include "ui/Services.h"

#include <QPicture>

#include <deque>
#include <vector>

namespace vendora::ui {

class RecordingServices : public Services {
public:
    struct Message {
        QString text;
        QString title;
    };
    struct Sound {
        QString name;
        SoundDevice device;
    };
    struct PrintedPage {
        QImage image;  // the page rendered at 96 dots per inch
        QSizeF pageTwips;
        QPageLayout::Orientation orientation;
    };

    // Answers for the next dialogs; an empty queue cancels a file dialog and answers No.
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<bool> questionAnswers;

    std::vector<Message> messages;
    // The answer each question preselected, in the order asked.
    std::vector<Answer> questionDefaults;
    std::vector<QString> fileDialogFilters;
    std::vector<QString> fileDialogProposals;
    QString clipboardText;
    QImage clipboard;
    QImage screen{800, 600, QImage::Format_RGB32};
    std::vector<PrintedPage> printed;
    // The jobs printed, so that a test can paint them again on a device of its own.
    std::vector<PrintJob> jobs;
    std::vector<Sound> sounds;
    int stops = 0;
    int beeps = 0;
    std::vector<QString> helpOpened;
    bool printerWorks = true;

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

    QString lastMessage() const { return messages.empty() ? QString() : messages.back().text; }
};

}  // namespace vendora::ui
