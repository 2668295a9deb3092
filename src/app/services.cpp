/*
 * Puts the program's message boxes, file dialogs, document opening and quitting behind one
 * replaceable object. services() hands out a fixed forwarder, which passes a call to the
 * replacement given to setServices, or to the real Qt implementation while there is none, and
 * raises a counter once a box or file dialog has closed. The real dialogs take their parent from
 * setDialogParent and their filters through toQtFilter. runGuarded shows a handler's error through
 * the same forwarder, so that box is counted too.
 */
#include "app/services.h"

#include "core/app/errors.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QUrl>

namespace kov {

namespace {

// The context of the texts outside this file's classes.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kov::app)
};

GuiServices g_realServices;
// Null stands for the real dialogs. The pointer is borrowed: nothing here deletes it, so a
// replacement has to outlive its use or be reset with setServices(nullptr) first.
GuiServices *g_services = nullptr;
// A QPointer turns null when the window is deleted, so later dialogs open without a parent instead
// of with a dangling one.
QPointer<QWidget> g_parent;
quint64 g_dialogsClosed = 0;

GuiServices &inUse() { return g_services ? *g_services : g_realServices; }

// What services() hands out: forwards to the service in use (the real
// dialogs, or a test's) and counts every dialog and message box once closed.
class CountingServices final : public GuiServices {
 public:
  void message(const QString &text) override {
    // Counted after the call returns: a window that stored the count when the box took its
    // activation, say 4, later compares it with 5 and knows that a dialog closed in between.
    inUse().message(text);
    noteDialogClosed();
  }
  int ask(const QString &text, const QStringList &buttons, int defaultButton, int escapeButton) override {
    const int answer = inUse().ask(text, buttons, defaultButton, escapeButton);
    noteDialogClosed();
    return answer;
  }
  QString openFile(const QString &filter, const QString &title) override {
    const QString path = inUse().openFile(filter, title);
    noteDialogClosed();
    return path;
  }
  QString saveFile(const SaveDialogOptions &options) override {
    const QString path = inUse().saveFile(options);
    noteDialogClosed();
    return path;
  }
  bool openDocument(const QString &path) override { return inUse().openDocument(path); }
  void quitApplication() override { inUse().quitApplication(); }
};

CountingServices g_countingServices;

}  // namespace

void GuiServices::message(const QString &text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kovantel 4.0"), text, QMessageBox::Ok,
                  dialogParent());
  box.exec();
}

int GuiServices::ask(const QString &text, const QStringList &buttons, int defaultButton, int escapeButton) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Kovantel 4.0"), text, QMessageBox::NoButton,
                  dialogParent());
  QList<QPushButton *> added;
  for (const QString &caption : buttons) added << box.addButton(caption, QMessageBox::ActionRole);
  if (defaultButton >= 0 && defaultButton < added.size()) box.setDefaultButton(added.at(defaultButton));
  if (escapeButton >= 0 && escapeButton < added.size()) box.setEscapeButton(added.at(escapeButton));
  box.exec();
  // With two buttons, the second gives 1. A box closed without one of the added buttons gives -1,
  // which the next line replaces by escapeButton as passed in, even when that is no valid index.
  const int chosen = added.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
  return chosen >= 0 ? chosen : escapeButton;
}

namespace {
// The chosen file, or an empty string when the dialog is cancelled.
QString chosenFile(QFileDialog &dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}
}  // namespace

QString GuiServices::openFile(const QString &filter, const QString &title) {
  QFileDialog dialog(dialogParent(), title.isEmpty() ? Texts::tr("Abrir") : title, QString(),
                     toQtFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return chosenFile(dialog);
}

QString GuiServices::saveFile(const SaveDialogOptions &options) {
  QFileDialog dialog(dialogParent(), options.title.isEmpty() ? Texts::tr("Salvar") : options.title,
                     QString(), toQtFilter(options.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!options.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(options.defaultSuffix);
  if (!options.fileName.isEmpty()) dialog.selectFile(options.fileName);
  return chosenFile(dialog);
}

bool GuiServices::openDocument(const QString &path) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  // The desktop launcher starts and returns at once even when no program
  // takes the file's type; the desktop's own database says whether one does.
  QMimeDatabase types;
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                           types.mimeTypeForFile(path).name()});
  // A lookup that does not start, takes longer than 3 seconds or ends with an error proves
  // nothing, so opening is still tried. A good run with empty output means that no program is
  // registered.
  if (query.waitForFinished(3000) && query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
      query.readAllStandardOutput().trimmed().isEmpty())
    return false;
#endif
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void GuiServices::quitApplication() { QApplication::quit(); }

GuiServices &services() { return g_countingServices; }

void noteDialogClosed() { ++g_dialogsClosed; }
quint64 dialogsClosed() { return g_dialogsClosed; }

// Passing the object that services() returns would make it forward to itself without end.
void setServices(GuiServices *replacement) { g_services = replacement; }

QString toQtFilter(const QString &filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Parts alternate between name and patterns; a last name without patterns is kept as it stands.
  // "PNG Image|*.png" becomes "PNG Image (*.png)", while "CSV files (*.csv)|*.csv" already ends
  // with its patterns and keeps its name.
  for (int i = 0; i < parts.size(); i += 2) {
    const QString name = parts.at(i).trimmed();
    QStringList patterns;
    if (i + 1 < parts.size())
      for (const QString &pattern : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns << pattern.trimmed();
    // Qt takes a filter's patterns from the parentheses at the end of its
    // name and reads a name without them as patterns, so "PNG Image" alone
    // would show only files called "PNG" or "Image".
    const QString shown = QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
    if (patterns.isEmpty() || name.endsWith(shown))
      filters << name;
    else if (name.isEmpty())
      filters << patterns.join(QLatin1Char(' '));
    else
      filters << name + QLatin1Char(' ') + shown;
  }
  // A trailing "|" in the filter leaves an empty name, which would otherwise add a stray ";;" to
  // the result.
  filters.removeAll(QString());
  return filters.join(QStringLiteral(";;"));
}

void setDialogParent(QWidget *parent) { g_parent = parent; }
QWidget *dialogParent() { return g_parent.data(); }

void runGuarded(const std::function<void()> &handler) {
  // What the handler did before throwing stands, so a caller presets its result: closeEvent starts
  // with mayClose false, and an error then keeps the window open. Exceptions of other types pass
  // through.
  try {
    handler();
  } catch (const UserError &e) {
    services().message(e.message());
  } catch (const std::exception &e) {
    services().message(QString::fromLocal8Bit(e.what()));
  }
}

}  // namespace kov
