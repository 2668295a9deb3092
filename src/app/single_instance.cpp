#include "app/single_instance.h"

#include "app/clock.h"
#include "app/screens.h"
#include "app/services.h"
#include "app/test_files.h"
#include "core/app/data_folder.h"
#include "planner/form4.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>
#include <QVariant>

#include <memory>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace kov {

namespace {

// What a later start asks of the program that has the folder.
struct Request {
  QString testFile;
  QByteArray activation;
};

FolderClaim g_claim;
std::unique_ptr<QLockFile> g_lock;
QLocalServer *g_server = nullptr;  // owned by the application object
QList<Request> g_waiting;
bool g_serving = false;
// Looks again for a moment to serve while a dialog of the program is open.
ClockTimer *g_retry = nullptr;

// A second start of the same data folder, by the same user, finds the name
// again: the folder's canonical path (a link or another spelling of it
// leads to the same name) and the user's id.
QString serverName() {
  const QFileInfo folder(DataFolder::root());
  QString path = folder.canonicalFilePath();
  if (path.isEmpty()) path = QDir::cleanPath(folder.absoluteFilePath());
  QByteArray key = path.toUtf8();
#ifdef Q_OS_UNIX
  key += '\0' + QByteArray::number(::getuid());
#endif
  return QStringLiteral("Kovantel4_Desktop-") +
         QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(20));
}

QByteArray encode(const Request &request) {
  QJsonObject object;
  object.insert(QStringLiteral("abrir"), request.testFile);
  object.insert(QStringLiteral("ativacao"), QString::fromLatin1(request.activation));
  return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

Request decode(const QByteArray &line) {
  const QJsonObject object = QJsonDocument::fromJson(line).object();
  return {object.value(QStringLiteral("abrir")).toString(),
          object.value(QStringLiteral("ativacao")).toString().toLatin1()};
}

// Hands `request` to the program listening on `name`, trying to reach it
// for `patienceMs` (a program that is just starting listens a moment after
// it took the lock). The program answers that it read the request, and
// serves it only once told to go on: a request given up on (a program too
// busy or hung to answer in time) is never served behind the user's back.
bool handOver(const QString &name, const Request &request, int patienceMs) {
  QLocalSocket socket;
  QElapsedTimer trying;
  trying.start();
  for (;;) {
    socket.connectToServer(name);
    if (socket.waitForConnected(500)) break;
    socket.abort();
    if (trying.elapsed() >= patienceMs) return false;
    QThread::msleep(50);
  }
  socket.write(encode(request));
  if (!socket.waitForBytesWritten(2000)) return false;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(5000)) return false;
  if (socket.readLine() != "ok\n") return false;
  socket.write("go\n");
  return socket.waitForBytesWritten(2000);
}

QWidget *frontWindow() {
  if (QWidget *modal = QApplication::activeModalWidget()) return modal;
  if (TForm4 *planner = screens().builtPlanner; planner && planner->isVisible()) return planner;
  return screens().window;
}

void bringToFront(QWidget *window, const QByteArray &activation) {
  if (!window) return;
  // Wayland lets a window take the focus with the token of the start that
  // asked for it.
  if (!activation.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", activation);
  if (window->isMinimized()) window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window->raise();
  window->activateWindow();
  // Where the desktop keeps the focus where it was, the window asks for attention.
  QApplication::alert(window);
}

void serve() {
  if (g_serving || g_waiting.isEmpty() || !screens().window) return;
  // A test is not replaced under a dialog the user is answering: the dialog
  // comes to the front, and the request waits until it is closed.
  if (QWidget *modal = QApplication::activeModalWidget()) {
    bringToFront(modal, g_waiting.constFirst().activation);
    if (g_retry) g_retry->start();
    return;
  }
  g_serving = true;
  while (!g_waiting.isEmpty()) {
    const Request request = g_waiting.takeFirst();
    bringToFront(frontWindow(), request.activation);
    if (!request.testFile.isEmpty()) runGuarded([&request] { openTestAt(request.testFile); });
  }
  g_serving = false;
}

// The request a socket brought, held until the other start tells to go on.
const char *const kHeldRequest = "heldRequest";

void readRequest(QLocalSocket *socket) {
  while (socket->canReadLine()) {
    const QByteArray line = socket->readLine();
    if (line == "go\n") {
      const QVariant held = socket->property(kHeldRequest);
      if (!held.isValid()) continue;
      socket->setProperty(kHeldRequest, QVariant());
      g_waiting << decode(held.toByteArray());
      // Served when the event loop turns, not inside the socket's signal.
      QMetaObject::invokeMethod(qApp, [] { serve(); }, Qt::QueuedConnection);
    } else {
      socket->setProperty(kHeldRequest, line);
      socket->write("ok\n");
      socket->flush();
    }
  }
}

void listenOn(const QString &name) {
  g_server = new QLocalServer(qApp);
  g_server->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a program that crashed: no program answers on it.
  if (!g_server->listen(name)) {
    QLocalServer::removeServer(name);
    g_server->listen(name);
  }
  QObject::connect(g_server, &QLocalServer::newConnection, g_server, [] {
    while (QLocalSocket *socket = g_server->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] { readRequest(socket); });
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      if (socket->bytesAvailable() > 0) readRequest(socket);
    }
  });
  g_retry = new ClockTimer(qApp, QStringLiteral("HandedRequestRetry"));
  g_retry->setSingleShot(true);
  g_retry->setInterval(250);
  QObject::connect(g_retry, &ClockTimer::timeout, qApp, [] { serve(); });
}

QString describeHolder(const QLockFile &lock) {
  qint64 pid = 0;
  QString host, application;
  if (!lock.getLockInfo(&pid, &host, &application)) return QString();
  if (!host.isEmpty() && host != QSysInfo::machineHostName()) return QStringLiteral("computador %1").arg(host);
  return QStringLiteral("processo %1").arg(pid);
}

}  // namespace

QByteArray startActivationToken() { return qgetenv("XDG_ACTIVATION_TOKEN"); }

FolderClaim claimDataFolder(const QString &testFile, const QByteArray &activationToken) {
  QDir().mkpath(DataFolder::root());
  const QString name = serverName();
  const Request request{testFile, activationToken};
  auto lock = std::make_unique<QLockFile>(DataFolder::instanceLockPath());
  // Held for the whole run: stale only when its program is gone, never by age.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    g_lock = std::move(lock);
    listenOn(name);
    return g_claim = FolderClaim();
  }
  if (lock->error() == QLockFile::LockFailedError) {
    const QString holder = describeHolder(*lock);
    // A program on another computer has no socket here.
    const bool sameComputer = !holder.startsWith(QLatin1String("computador"));
    if (sameComputer && handOver(name, request, 2000)) return g_claim = {FolderClaim::Outcome::HandedOver, QString()};
    return g_claim = {FolderClaim::Outcome::Shared, holder};
  }
  // No lock can be made (a folder that cannot be written): the socket alone
  // tells whether a program has the folder.
  if (handOver(name, request, 0)) return g_claim = {FolderClaim::Outcome::HandedOver, QString()};
  listenOn(name);
  return g_claim = FolderClaim();
}

FolderClaim dataFolderClaim() { return g_claim; }

void releaseDataFolder() {
  delete g_server;
  g_server = nullptr;
  delete g_retry;
  g_retry = nullptr;
  g_lock.reset();
  g_waiting.clear();
  g_claim = FolderClaim();
}

void serveHandedRequests() { serve(); }

}  // namespace kov
