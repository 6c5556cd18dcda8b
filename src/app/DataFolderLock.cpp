/*
 * Tries for the folder's lock file once, in the constructor, and records the outcome as a state
 * that stays fixed afterwards. The other methods depend on it: only a holder opens the local
 * socket, and only a program that found the folder held connects to it. Both sides derive the
 * socket name from the lock file's absolute path, so they meet without exchanging anything else.
 */
#include "app/DataFolderLock.h"

#include "app/AppLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr char kShowRequest[] = "show\n";

} // namespace

DataFolderLock::DataFolderLock(const QString &lockFilePath, QObject *parent)
    : QObject(parent)
    , m_path(QFileInfo(lockFilePath).absoluteFilePath())
    , m_lock(m_path)
{
    // QLockFile does not create missing folders. A failure here needs no check of its own, since
    // tryLock then fails too and the state becomes NotLockable.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // Only a holder that no longer runs makes a lock stale (QLockFile checks the
    // process id and name); a long run must keep its folder.
    m_lock.setStaleLockTime(0);
    // A timeout of 0 makes one attempt without waiting, so start-up is not held up by another
    // holder.
    if (m_lock.tryLock(0)) {
        m_state = State::Held;
        qCInfo(lcApp).noquote().nospace() << "[DATA_FOLDER_LOCK] held path=" << lockPath();
        return;
    }
    if (m_lock.error() == QLockFile::LockFailedError) {
        m_state = State::HeldByOther;
        QString host;
        QString application;
        if (!m_lock.getLockInfo(&m_holderPid, &host, &application))
            m_holderPid = 0;
        qCWarning(lcApp).noquote().nospace() << "[DATA_FOLDER_LOCK] held_by_other path=" << lockPath()
                                                  << " pid=" << m_holderPid << " host=" << host;
        return;
    }
    m_state = State::NotLockable;
    qCWarning(lcApp).noquote().nospace() << "[DATA_FOLDER_LOCK] not_lockable path=" << lockPath()
                                              << " error=" << int(m_lock.error());
}

DataFolderLock::~DataFolderLock()
{
    // The socket goes before the lock: once unlocked, another program may take the folder and
    // listen under the same name.
    if (m_server)
        m_server->close();
    if (m_state == State::Held)
        m_lock.unlock();
}

QString DataFolderLock::lockPath() const
{
    return m_path;
}

QString DataFolderLock::serverName() const
{
    // One name per folder and user; a hash keeps it short and free of path separators.
    const QByteArray hash = QCryptographicHash::hash(m_path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // 16 hex digits after "qvn-" give a 20-character name.
    return QStringLiteral("qvn-%1").arg(QString::fromLatin1(hash));
}

void DataFolderLock::listenForShowRequests(std::function<void()> show)
{
    // A second call changes nothing, and the first callback stays in place.
    if (m_state != State::Held || m_server)
        return;
    m_show = std::move(show);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket of that name is a leftover of a program that crashed.
    QLocalServer::removeServer(serverName());
    if (!m_server->listen(serverName())) {
        qCWarning(lcApp).noquote().nospace() << "[DATA_FOLDER_LOCK] no_show_channel reason="
                                                  << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->readAll().startsWith("show"))
                    return;
                // The answer is sent before the callback runs, so the asking program does not wait
                // for the window work.
                socket->write("ok\n");
                socket->flush();
                if (m_show)
                    m_show();
            });
        }
    });
}

bool DataFolderLock::askHolderToShow(int timeoutMs) const
{
    if (m_state != State::HeldByOther)
        return false;
    // The blocking waits below need no running event loop.
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(timeoutMs) || !socket.waitForReadyRead(timeoutMs))
        return false;
    return socket.readAll().startsWith("ok");
}
