#include "app/services.h"

#include "app/errors.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QUrl>

namespace kov {

namespace {
GuiServices g_realServices;
GuiServices *g_services = nullptr;
QPointer<QWidget> g_parent;
}  // namespace

void GuiServices::message(const QString &text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kovantel 4.0"), text, QMessageBox::Ok,
                  dialogParent());
  box.exec();
}

QString GuiServices::openFile(const QString &filter, const QString &title) {
  return QFileDialog::getOpenFileName(dialogParent(), title.isEmpty() ? QStringLiteral("Abrir") : title,
                                      QString(), toQtFilter(filter));
}

QString GuiServices::saveFile(const SaveDialogOptions &options) {
  QFileDialog dialog(dialogParent(), options.title.isEmpty() ? QStringLiteral("Salvar") : options.title,
                     QString(), toQtFilter(options.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!options.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(options.defaultSuffix);
  if (!options.fileName.isEmpty()) dialog.selectFile(options.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

bool GuiServices::openDocument(const QString &path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void GuiServices::quitApplication() { QApplication::quit(); }

GuiServices &services() { return g_services ? *g_services : g_realServices; }

void setServices(GuiServices *replacement) { g_services = replacement; }

QString toQtFilter(const QString &filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList names;
  for (int i = 0; i < parts.size(); i += 2) names << parts.at(i);
  return names.join(QStringLiteral(";;"));
}

void setDialogParent(QWidget *parent) { g_parent = parent; }
QWidget *dialogParent() { return g_parent.data(); }

void runGuarded(const std::function<void()> &handler) {
  try {
    handler();
  } catch (const UserError &e) {
    services().message(e.message());
  } catch (const std::exception &e) {
    services().message(QString::fromLocal8Bit(e.what()));
  }
}

}  // namespace kov
