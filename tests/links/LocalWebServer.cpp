// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalWebServer.h"

namespace vendora::test {

// Listens on the loopback address with a port the system picks, which url() reads back through
// serverPort(); each accepted socket is answered from answer() on every readyRead and deletes
// itself once the client disconnects.
LocalWebServer::LocalWebServer() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // Takes every pending connection in one signal, since several can queue before
        // newConnection is handled.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void LocalWebServer::addPage(const QString& path, const QString& title) {
    pages_.insert(path, QStringLiteral("<html><head><meta charset='utf-8'><title>%1</title></head>"
                                       "<body><h1>%1</h1></body></html>")
                            .arg(title)
                            .toUtf8());
}

QString LocalWebServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void LocalWebServer::answer(QTcpSocket* socket) {
    const QByteArray request = socket->readAll();
    // The request line "GET /a.html HTTP/1.1" splits on spaces, so words[1] is the target; a read
    // of fewer than two words gets no answer and leaves the socket open.
    const QList<QByteArray> words = request.split(' ');
    if (words.size() < 2) return;
    const QString target = QString::fromUtf8(words[1]);
    // The query is dropped: "/a.html?x=1" is counted and answered as "/a.html".
    const QString path = target.section(QLatin1Char('?'), 0, 0);
    // Counted before the hold check, so held requests show in hits() too.
    ++hits_[path];
    if (path == held_) {
        waiting_.append(socket);
        return;
    }
    respond(socket, path);
}

void LocalWebServer::respond(QTcpSocket* socket, const QString& path) {
    const bool found = pages_.contains(path);
    // Unknown paths get a 404 with a short body instead of a page.
    const QByteArray body = found ? pages_.value(path) : QByteArray("<html><body>no</body></html>");
    socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                  QByteArray("Content-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n") +
                  "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Together with "Connection: close", ends the exchange; the disconnected signal then deletes
    // the socket.
    socket->disconnectFromHost();
}

void LocalWebServer::release() {
    // Copied before clearing, so respond() still gets the path while any request arriving after
    // release() is answered at once.
    const QString path = held_;
    held_.clear();
    // A QPointer turns null once its socket is deleted, so clients that hung up while held are
    // skipped.
    for (const QPointer<QTcpSocket>& socket : waiting_)
        if (socket && socket->state() == QAbstractSocket::ConnectedState) respond(socket, path);
    waiting_.clear();
}

}  // namespace vendora::test
