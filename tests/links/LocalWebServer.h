// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tiny HTTP server on the loopback address for the browser's tests: it serves the pages it is
// given, counts the requests of each path, and can hold a path's answer back (a page that is
// still loading) until released.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace vendora::test {

class LocalWebServer : public QObject {
public:
    LocalWebServer();

    // A page at `path` ("/a.html") with that title.
    void addPage(const QString& path, const QString& title);
    // Requests for `path` get no answer until release().
    void holdBack(const QString& path) { held_ = path; }
    void release();

    QString url(const QString& path) const;
    int hits(const QString& path) const { return hits_.value(path); }

private:
    void answer(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const QString& path);

    QTcpServer server_;
    QHash<QString, QByteArray> pages_;
    QHash<QString, int> hits_;
    QString held_;
    QList<QPointer<QTcpSocket>> waiting_;
};

}  // namespace vendora::test
