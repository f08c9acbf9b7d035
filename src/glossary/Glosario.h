// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The glossary window: a list of the course's terms, a search box that follows the typing and
// the definition of the selected term.

#include "glossary/GlossaryFile.h"
#include "ui/AppContext.h"
#include "ui/Form.h"
#include "ui/Tour.h"

#include <fstream>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vendora::glossary {

class Glosario : public ui::Form {
    Q_OBJECT
public:
    Glosario(ui::AppContext& context, QWidget* parent);

    // Opens glosario.dat and fills the list. Empty when the glossary is usable, else the message
    // that tells the user it is not installed (missing, unreadable or empty file). Nothing is
    // ever created in place of a missing file.
    QString load();
    // Selects the entry whose term is `term` (as the list shows it); false when there is none.
    bool selectTerm(const QString& term);

private:
    void search(const QString& text);
    void showItem(int index);

    ui::AppContext& context_;
    std::ifstream stream_;
    std::unique_ptr<GlossaryFile> file_;
    QLineEdit* text2_ = nullptr;
    QListWidget* list1_ = nullptr;
    QLabel* panel_ = nullptr;
    QPlainTextEdit* text1_ = nullptr;
    QPushButton* salir_ = nullptr;
};

// The startup window's "&GLOSARIO DE TÉRMINOS": shows the glossary modeless, or brings it to the
// front when it is open. Without a usable glosario.dat the user is told the glossary is not
// installed and no window stays open.
void openGlosario(ui::AppContext& context);
// The same, on the entry of `term` (a link of the review questions' review).
void openGlosario(ui::AppContext& context, const QString& term);

std::vector<ui::TourShot> glossaryTourShots();

}  // namespace vendora::glossary
