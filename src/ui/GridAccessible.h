// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader sees of a grid: a table whose cells are made when the reader asks for
// them and hold only their row and column. Qt's own item view interfaces give each cell a
// persistent model index; once a reader has read a survey's 40,000 cells, those indexes crowd
// the model's hash so badly that dropping them with the window took half a minute.

class QAccessibleInterface;
class QObject;
class QString;

namespace vendora::ui {

// The interface factory for ui::Grid (installed by the first grid made).
QAccessibleInterface* gridAccessibleFactory(const QString& className, QObject* object);

}  // namespace vendora::ui
