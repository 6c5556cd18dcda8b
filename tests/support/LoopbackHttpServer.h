#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the price check tests: nothing
// they do reaches the real network.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

/** "HTTP/1.1 <status> X" with a length, "Connection: close" and `extraHeaders` (each ending in "\r\n"). */
QByteArray httpResponse(int status, const QByteArray &body, const QByteArray &extraHeaders = {});

/**
 * Records each request's head; the route of its path writes the answer
 * (404 for an unknown path), or nothing at all for a silent route.
 */
class LoopbackHttpServer : public QObject
{
public:
    using Route = std::function<void(QTcpSocket *socket)>;

    LoopbackHttpServer();

    quint16 port() const { return m_server.serverPort(); }
    /** "http://<host>:<port><path>". */
    QString url(const QString &host, const QString &path) const;
    void route(const QByteArray &path, Route route);
    /** Answers `path` with `response` and closes the connection. */
    void answer(const QByteArray &path, const QByteArray &response);
    const QList<QByteArray> &requests() const { return m_requests; }
    /** The value of header `name` in request number `request`, or empty. */
    QByteArray headerOf(int request, const QByteArray &name) const;

private:
    void onData(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QByteArray> m_requests;
};
