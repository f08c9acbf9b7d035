// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results output window "IMPRESIÓN DE RESULTADOS": a module hands it a text report, which
// the user may read and edit and then send to the clipboard, the printer or a text file.

#include "ui/AppContext.h"
#include "ui/Form.h"

#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace vendora::shell {

class Impres : public ui::Form {
    Q_OBJECT
public:
    Impres(ui::AppContext& context, QWidget* owner);

    void setReport(const QString& text);
    QString report() const;
    void setReportFontSize(double points);

    void sendToClipboard();
    void sendToPrinter();
    void sendToFile();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutControls();

    ui::AppContext& context_;
    QPlainTextEdit* text_;
    QWidget* bar_;
    QString lastFile_;
};

// The hand-over: shows the window (opening it maximised when it is not open), sets the font
// size when given (it then stays while the window is open) and replaces its text.
Impres* showImpres(ui::AppContext& context, const QString& report, std::optional<double> fontPoints = std::nullopt);

// For the screenshot tour: the open window, out of its maximised state and at a size where the
// report can be read; null when no report was shown.
Impres* readableImpres(ui::AppContext& context, QSize size);

}  // namespace vendora::shell
