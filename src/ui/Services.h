// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every effect the windows have on the platform goes through this interface: message boxes,
// file dialogs, printing, the clipboard, sound, screen capture and the help viewer. The program
// uses QtServices; tests use RecordingServices, which answers dialogs and records what was shown.

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;
class QWidget;

namespace vendora::ui {

enum class SoundDevice { WaveAudio, Sequencer };

// A font for a painter whose unit is the twip (a print job's painter): its size is set in twips,
// 20 to the point, so it prints at the same size on any printer and in any test image.
inline QFont printFont(const QString& family, double points, bool bold = false) {
    QFont font(family);
    font.setPixelSize(qRound(points * 20));
    font.setBold(bold);
    return font;
}

// A document to print. `paint` draws one page at a time in twips (1440 to the inch), with the
// origin at the top left of the printable area (fonts from printFont); it returns true when another page follows.
struct PrintJob {
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::function<bool(QPainter& painter, const QSizeF& pageTwips, int pageIndex)> paint;
};

class Services {
public:
    virtual ~Services() = default;

    // A modal message box with an OK button. An empty title means the program's title.
    virtual void message(QWidget* parent, const QString& text, const QString& title = {}) = 0;
    // Yes/No question; true for Yes. Enter answers `preselected` (Yes unless the question guards
    // against losing something, where a hasty Enter must keep it).
    enum class Answer { Yes, No };
    virtual bool question(QWidget* parent, const QString& text, const QString& title = {},
                          Answer preselected = Answer::Yes) = 0;

    // File dialogs with a filter in the classic form "Texto (*.TXT)|*.TXT". Empty when cancelled.
    virtual std::optional<QString> openFileName(QWidget* parent, const QString& filter,
                                                const QString& proposed = {}) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& filter,
                                                const QString& proposed = {}) = 0;

    virtual void setClipboardText(const QString& text) = 0;
    virtual void setClipboardImage(const QImage& image) = 0;
    virtual QImage clipboardImage() = 0;

    // The whole screen as the user sees it (the effect of the Print Screen key).
    virtual QImage captureScreen() = 0;

    // Prints on the default printer. With no printer installed, the user is told so and may
    // save the document as a PDF instead. False when nothing was printed or saved.
    virtual bool print(QWidget* parent, const PrintJob& job) = 0;

    // Asynchronous playback of an installed sound file by its bare name; a missing file or
    // device plays nothing and says nothing. What the program needs and is not installed (the
    // sound plugin, the General MIDI soundfont) is told once a run, and the program goes on.
    virtual void playSound(const QString& bareName, SoundDevice device) = 0;
    virtual void stopSound() = 0;
    virtual void beep() = 0;

    // Opens an installed help document by its bare name at its contents.
    virtual void showHelp(const QString& bareName) = 0;
};

}  // namespace vendora::ui
