#pragma once
// Watches for the report's preview window, the modal window "Gerar Relatório"
// opens: each time one is shown, the watcher notes the report the export
// screen showed in it, runs an optional look at the window, and closes the
// window once its event loop runs, as a user closing the preview would.

#include "app/screens.h"
#include "export/form9.h"
#include "core/export/report.h"
#include "export/report_preview.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace kov::test {

class PreviewWatch : public QObject {
 public:
  explicit PreviewWatch(std::function<void(ReportPreview *)> look = {}) : m_look(std::move(look)) {
    qApp->installEventFilter(this);
  }
  ~PreviewWatch() override { qApp->removeEventFilter(this); }

  QList<Report> shown;       // the report of each preview, in order
  QStringList windowTitles;  // the title of each preview window

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show) {
      if (auto *preview = qobject_cast<ReportPreview *>(watched)) {
        shown << screens().Form9->frxReport1;
        windowTitles << preview->windowTitle();
        QPointer<ReportPreview> window(preview);
        QTimer::singleShot(0, preview, [this, window] {
          if (!window) return;
          if (m_look) m_look(window);
          window->reject();
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(ReportPreview *)> m_look;
};

}  // namespace kov::test
