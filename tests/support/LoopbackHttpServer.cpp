/*
 * Answers HTTP requests on the loopback address from a table of routes keyed by path. Incoming
 * bytes gather per socket until the header is complete; the head is then recorded and the matching
 * route, or a 404, replies. Everything runs on Qt signals, so requests are served only while the
 * owning thread processes events.
 */
#include "support/LoopbackHttpServer.h"

#include <QTcpSocket>

// Each header in `extraHeaders` must end with CRLF, since the blank line follows directly.
QByteArray httpResponse(int status, const QByteArray &body, const QByteArray &extraHeaders)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/html\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

LoopbackHttpServer::LoopbackHttpServer()
{
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
    });
}

QString LoopbackHttpServer::url(const QString &host, const QString &path) const
{
    return QStringLiteral("http://%1:%2%3").arg(host).arg(port()).arg(path);
}

void LoopbackHttpServer::route(const QByteArray &path, Route route)
{
    m_routes.insert(path, std::move(route));
}

void LoopbackHttpServer::answer(const QByteArray &path, const QByteArray &response)
{
    route(path, [response](QTcpSocket *socket) {
        socket->write(response);
        // Closes only after the pending response bytes are written.
        socket->disconnectFromHost();
    });
}

QByteArray LoopbackHttpServer::headerOf(int request, const QByteArray &name) const
{
    // An index past the end yields an empty head and so an empty result.
    for (const QByteArray &line : m_requests.value(request).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

void LoopbackHttpServer::onData(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    // Data arriving after the first answer is buffered but starts no second one.
    if (end < 0 || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QByteArray head = buffer.left(end);
    m_requests.append(head);
    // The second word of "GET /a?b=1 HTTP/1.1" is "/a?b=1", so a query is part of the route key.
    const QByteArray path = head.split(' ').value(1);
    const auto found = m_routes.constFind(path);
    if (found != m_routes.constEnd())
        (*found)(socket);
    else
        socket->write(httpResponse(404, "missing"));
}
