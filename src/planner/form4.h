#pragma once
// Form4: the field layout planner, a separate window opened from the setup
// screen. "Montar" draws the proposed row of trays in a horizontal strip and
// shows three totals; closing the window returns to the setup screen.

#include "core/planner/layout_plan.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace kov {

class RoundedRect;
class SvgImage;

class TForm4 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm4(QWidget *parent = nullptr);

  void Rectangle2Click();  // "Montar"
  void Rectangle3Click();  // "Limpar"
  void Edit1ChangeTracking();
  void Edit2ChangeTracking();
  void Edit3ChangeTracking();
  void Edit4ChangeTracking();
  void Edit5ChangeTracking();
  void FormActivate();
  void FormClose();

  QLabel *Label8 = nullptr;
  SvgImage *Img_Bandeira = nullptr;
  QWidget *Layout4 = nullptr;
  QWidget *Layout5 = nullptr;
  QWidget *Layout7 = nullptr;
  QWidget *Layout12 = nullptr;
  QWidget *Layout11 = nullptr;
  QLineEdit *Edit1 = nullptr;
  QLineEdit *Edit2 = nullptr;
  QLineEdit *Edit3 = nullptr;
  QLineEdit *Edit4 = nullptr;
  QLineEdit *Edit5 = nullptr;
  QLabel *Label2 = nullptr;
  QLabel *Label3 = nullptr;
  QLabel *Label4 = nullptr;
  QLabel *Label9 = nullptr;
  QLabel *Label5 = nullptr;
  RoundedRect *Rectangle2 = nullptr;
  QLabel *Label10 = nullptr;
  RoundedRect *Rectangle3 = nullptr;
  QLabel *Label11 = nullptr;
  QScrollArea *HorzScrollBox1 = nullptr;
  RoundedRect *InfoCard = nullptr;
  QLabel *Label12 = nullptr;
  QLabel *Label13 = nullptr;
  QLabel *Label14 = nullptr;
  QLabel *Label15 = nullptr;
  QLabel *Image3 = nullptr;
  QLabel *Label6 = nullptr;
  QLabel *Image4 = nullptr;
  QLabel *Label7 = nullptr;
  QLabel *Image5 = nullptr;
  QLabel *Label1 = nullptr;

 Q_SIGNALS:
  // After the activation turned the window white (the tutorial's panel opens here).
  void activated();
  // At the start of closing, before the window hides.
  void closing();

 protected:
  bool event(QEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

 private:
  QWidget *fieldLayout(const QString &layoutName, const QString &editName, const QString &captionName,
                       const QString &prompt, QLineEdit *&edit, QLabel *&caption);
  const QLabel *legendFor(TrayState state) const;
};

// Frees every picture and number the strip holds, when it holds a drawing
// (a picture named "Image1"); does nothing otherwise.
void Limpar_Disposicao(QScrollArea *box);
// A visible picture element inside the strip, without a bitmap.
QLabel *Criar_Imagem(QScrollArea *box, const QString &name, int x, int y, int width, int height);
// A visible text element inside the strip.
QLabel *Criar_Numero(QScrollArea *box, const QString &name, const QString &text, int x, int y);

}  // namespace kov
