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
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QLockFile>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::app)
};

// What a later start asks of the program that has the folder.
struct Request {
  QString testFile;
  QByteArray activation;
};

class RequestServer;

FolderClaim g_claim;
std::unique_ptr<QLockFile> g_lock;
RequestServer *g_server = nullptr;  // owned by the application object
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
  key += '\0' + QByteArray::number(::getuid());
  return QStringLiteral("Kovantel4_Desktop-") +
         QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(20));
}

// The socket's file: in the temporary folder, under the server's name.
QByteArray socketPath(const QString &name) {
  return QFile::encodeName(QDir::cleanPath(QDir::tempPath()) + u'/' + name);
}

// False when `path` is too long for a socket's address.

bool socketAddress(const QByteArray &path, sockaddr_un *address) {
  *address = {};
  address->sun_family = AF_UNIX;
  if (path.isEmpty() || size_t(path.size()) >= sizeof address->sun_path) return false;
  std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
  return true;
}

// A socket descriptor, closed when it goes.
class Socket {
 public:
  explicit Socket(int fd = -1) : m_fd(fd) {}
  Socket(const Socket &) = delete;
  Socket &operator=(const Socket &) = delete;
  ~Socket() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int fd() const { return m_fd; }

 private:
  int m_fd;
};

// The longest request line taken: a test file's path and a token fit many
// times over; a connection that sends more is dropped.
constexpr qsizetype kLongestLine = 64 * 1024;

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

void setTimeout(int fd, int option, int ms) {
  const timeval limit{ms / 1000, (ms % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit);
}

// Sends all of `bytes`, each wait for room limited to `ms`.
bool sendAll(int fd, const QByteArray &bytes, int ms) {
  setTimeout(fd, SO_SNDTIMEO, ms);
  for (qsizetype sent = 0; sent < bytes.size();) {
    const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
    if (n > 0)
      sent += n;
    else if (n < 0 && errno == EINTR)
      continue;
    else
      return false;
  }
  return true;
}

// The next line from `fd`, with its newline; empty when none came, each wait
// limited to `ms`.
QByteArray receiveLine(int fd, int ms) {
  setTimeout(fd, SO_RCVTIMEO, ms);
  QByteArray line;
  while (!line.endsWith('\n') && line.size() < kLongestLine) {
    char byte;
    const ssize_t n = ::recv(fd, &byte, 1, 0);
    if (n == 1)
      line += byte;
    else if (n < 0 && errno == EINTR)
      continue;
    else
      return QByteArray();
  }
  return line;
}

// Connects to the program listening on `path`; the descriptor, or -1 when
// none listens there (no socket, or one left by a program that crashed) or
// none takes the connection within `ms`.
int connectTo(const QByteArray &path, int ms) {
  sockaddr_un address;
  if (!socketAddress(path, &address)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // A program whose queue of connections is full is waited for this long.
  setTimeout(fd, SO_SNDTIMEO, ms);
  while (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
    if (errno == EINTR) continue;
    ::close(fd);
    return -1;
  }
  return fd;
}

// Hands `request` to the program listening on `name`, trying to reach it
// for `patienceMs` (a program that is just starting listens a moment after
// it took the lock). The program answers that it read the request, and
// serves it only once told to go on: a request given up on (a program too
// busy or hung to answer in time) is never served behind the user's back.
bool handOver(const QString &name, const Request &request, int patienceMs) {
  const QByteArray path = socketPath(name);
  QElapsedTimer trying;
  trying.start();
  int fd;
  while ((fd = connectTo(path, 500)) < 0) {
    if (trying.elapsed() >= patienceMs) return false;
    QThread::msleep(50);
  }
  const Socket socket(fd);
  if (!sendAll(fd, encode(request), 2000)) return false;
  if (receiveLine(fd, 5000) != "ok\n") return false;
  return sendAll(fd, "go\n", 2000);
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

// One later start's connection: the request it sent, held until it tells
// to go on.
class Connection : public QObject {
 public:
  Connection(int fd, QObject *parent) : QObject(parent), m_socket(fd), m_notifier(fd, QSocketNotifier::Read) {
    QObject::connect(&m_notifier, &QSocketNotifier::activated, this, [this] { readRequest(); });
  }

 private:
  void readRequest() {
    bool gone = false;
    for (;;) {
      char chunk[4096];
      const ssize_t n = ::recv(m_socket.fd(), chunk, sizeof chunk, MSG_DONTWAIT);
      if (n > 0) {
        m_received.append(chunk, n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        gone = !(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
        break;
      }
    }
    for (qsizetype end; (end = m_received.indexOf('\n')) >= 0;) {
      const QByteArray line = m_received.left(end + 1);
      m_received.remove(0, end + 1);
      if (line == "go\n") {
        if (!m_held) continue;
        g_waiting << decode(*std::exchange(m_held, std::nullopt));
        // Served when the event loop turns, not inside the socket's signal.
        QMetaObject::invokeMethod(qApp, [] { serve(); }, Qt::QueuedConnection);
      } else {
        m_held = line;
        ::send(m_socket.fd(), "ok\n", 3, MSG_NOSIGNAL | MSG_DONTWAIT);
      }
    }
    // The other start is gone: a request it did not tell to go on is dropped.
    if (gone || m_received.size() > kLongestLine) close();
  }
  void close() {
    m_notifier.setEnabled(false);
    deleteLater();
  }

  Socket m_socket;
  QSocketNotifier m_notifier;  // goes before the socket is closed
  QByteArray m_received;  // the start of a line not yet whole
  std::optional<QByteArray> m_held;
};

// Listens on the socket of the server's name, for this user alone, and takes
// each connection. The socket goes with it.
class RequestServer : public QObject {
 public:
  explicit RequestServer(QObject *parent) : QObject(parent) {}
  ~RequestServer() override {
    if (m_socket) ::unlink(m_path.constData());
  }

  bool listen(const QString &name) {
    m_path = socketPath(name);
    if (sockaddr_un fits; !socketAddress(m_path, &fits)) return false;
    // Made in a folder of its own, its permissions set, then moved into
    // place: no other user can connect in between, and a socket left by a
    // program that crashed (no program answers on it) is replaced.
    QByteArray folder = QFile::encodeName(QDir::cleanPath(QDir::tempPath())) + "/Kovantel4_Desktop-XXXXXX";
    if (!::mkdtemp(folder.data())) return false;
    const QByteArray made = folder + "/s";
    sockaddr_un madeAddress;
    auto socket = std::make_unique<Socket>(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const bool listening =
        socket->fd() >= 0 && socketAddress(made, &madeAddress) &&
        ::bind(socket->fd(), reinterpret_cast<const sockaddr *>(&madeAddress), sizeof madeAddress) == 0 &&
        ::listen(socket->fd(), SOMAXCONN) == 0 && ::chmod(made.constData(), S_IRWXU) == 0 &&
        ::rename(made.constData(), m_path.constData()) == 0;
    ::unlink(made.constData());
    ::rmdir(folder.constData());
    if (!listening) return false;
    m_socket = std::move(socket);
    m_notifier = std::make_unique<QSocketNotifier>(m_socket->fd(), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { takeConnections(); });
    return true;
  }

 private:
  void takeConnections() {
    for (;;) {
      const int fd = ::accept4(m_socket->fd(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (fd >= 0)
        new Connection(fd, this);
      else if (errno != EINTR)
        return;
    }
  }

  QByteArray m_path;
  std::unique_ptr<Socket> m_socket;
  std::unique_ptr<QSocketNotifier> m_notifier;  // goes before the socket is closed
};

void listenOn(const QString &name) {
  g_server = new RequestServer(qApp);
  g_server->listen(name);
  g_retry = new ClockTimer(qApp, QStringLiteral("HandedRequestRetry"));
  g_retry->setSingleShot(true);
  g_retry->setInterval(250);
  QObject::connect(g_retry, &ClockTimer::timeout, qApp, [] { serve(); });
}

// The program that holds the lock, in words; `otherComputer` tells whether it
// runs on another computer.
QString describeHolder(const QLockFile &lock, bool *otherComputer) {
  *otherComputer = false;
  qint64 pid = 0;
  QString host, application;
  if (!lock.getLockInfo(&pid, &host, &application)) return QString();
  if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
    *otherComputer = true;
    return Texts::tr("computador %1").arg(host);
  }
  return Texts::tr("processo %1").arg(pid);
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
    bool otherComputer = false;
    const QString holder = describeHolder(*lock, &otherComputer);
    // A program on another computer has no socket here.
    if (!otherComputer && handOver(name, request, 2000)) return g_claim = {FolderClaim::Outcome::HandedOver, QString()};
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
