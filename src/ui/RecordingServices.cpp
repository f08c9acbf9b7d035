// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RecordingServices.h"

#include <QPainter>

namespace vendora::ui {

void RecordingServices::message(QWidget*, const QString& text, const QString& title) {
    messages.push_back({text, title});
}

// Each question is recorded with the answer it preselected; answers come from the front of the
// queue, and an empty queue answers No.
bool RecordingServices::question(QWidget*, const QString& text, const QString& title, Answer preselected) {
    messages.push_back({text, title});
    questionDefaults.push_back(preselected);
    if (questionAnswers.empty()) return false;
    const bool answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

std::optional<QString> RecordingServices::openFileName(QWidget*, const QString& filter, const QString& proposed) {
    fileDialogFilters.push_back(filter);
    fileDialogProposals.push_back(proposed);
    // A nullopt at the front cancels the dialog and is used up; an empty queue cancels every
    // dialog without using anything.
    if (fileAnswers.empty() || !fileAnswers.front()) {
        if (!fileAnswers.empty()) fileAnswers.pop_front();
        return std::nullopt;
    }
    const QString answer = *fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<QString> RecordingServices::saveFileName(QWidget* parent, const QString& filter,
                                                       const QString& proposed) {
    // Save dialogs share the open dialog's queue and records, so a test answers both from
    // fileAnswers.
    return openFileName(parent, filter, proposed);
}

void RecordingServices::setClipboardText(const QString& text) {
    clipboardText = text;
}
void RecordingServices::setClipboardImage(const QImage& image) {
    clipboard = image;
}
QImage RecordingServices::clipboardImage() {
    return clipboard;
}
QImage RecordingServices::captureScreen() {
    return screen;
}

bool RecordingServices::print(QWidget*, const PrintJob& job) {
    // With printerWorks false or no paint callback, nothing is recorded and printing fails.
    if (!printerWorks || !job.paint) return false;
    jobs.push_back(job);
    // A4 in twips, turned for landscape.
    QSizeF page(11906 - 2 * 360, 16838 - 2 * 360);
    if (job.orientation == QPageLayout::Landscape) page.transpose();
    for (int index = 0;; ++index) {
        // 1440 twips an inch over 96 dots an inch is 15, so a portrait page renders at about 746 ×
        // 1075 pixels.
        QImage image(qRound(page.width() / 15), qRound(page.height() / 15), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(1.0 / 15, 1.0 / 15);
        const bool more = job.paint(painter, page, index);
        painter.end();
        printed.push_back({image, page, job.orientation});
        // The loop stops after 502 pages even if the callback keeps asking for more.
        if (!more || index > 500) break;
    }
    return true;
}

void RecordingServices::playSound(const QString& bareName, SoundDevice device) {
    sounds.push_back({bareName, device});
}
void RecordingServices::stopSound() {
    ++stops;
}
void RecordingServices::beep() {
    ++beeps;
}
void RecordingServices::showHelp(const QString& bareName) {
    helpOpened.push_back(bareName);
}

}  // namespace vendora::ui
