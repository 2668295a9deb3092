#pragma once
// The side menu that every full-window screen carries on its left edge:
// 220 wide when open, 60 when collapsed (icons only).

#include "app/animation.h"
#include "app/widgets.h"

#include <QHash>
#include <QWidget>

class QLabel;

namespace kov {

enum class MenuEntry { Home, ADD, Interpola, Resultados, Gr_Perfil, Gr_CV, Simula, Simular, EXP, Ajuda };

// The control name of an entry ("Rec_Home", "Rec_ADD", ...).
QString entryName(MenuEntry entry);

// The extra white button some screens carry under an entry.
enum class ExtraButton { None, Interpola /* Form2 */, Simular /* Form8 */ };

class SideMenu : public QWidget {
  Q_OBJECT
 public:
  static constexpr int OpenWidth = 220;
  static constexpr int CollapsedWidth = 60;

  SideMenu(QWidget *parent, MenuEntry current, ExtraButton extra, bool builtCollapsed);

  RoundedRect *entry(MenuEntry entry) const;  // nullptr when the screen has none
  MenuEntry currentEntry() const { return m_current; }
  int state() const { return Anima_Menu->Tag; }  // 1 collapsed, 0 open

  // Copies a menu state onto this menu without animation (a screen switch).
  void applyState(int collapsedTag);

  void Img_FecharClick();
  void Img_AbrirClick();
  void Anima_MenuFinish();

  RoundedRect *Rec_Fechar = nullptr;
  SvgImage *Img_Fechar = nullptr;
  SvgImage *Img_Abrir = nullptr;
  RoundedRect *Rec_Geral = nullptr;
  SvgImage *Img_Kov = nullptr;
  RoundedRect *Rec_Sombra = nullptr;
  RoundedRect *ExtraButtonRect = nullptr;  // Rec_Interpola or Rec_Simular
  FloatAnimation *Anima_Menu = nullptr;
  FloatAnimation *Anima_Interpola = nullptr;

 Q_SIGNALS:
  void entryClicked(MenuEntry entry);
  void opened();     // after Img_AbrirClick
  void collapsed();  // after Img_FecharClick

 protected:
  void resizeEvent(QResizeEvent *) override;
  // Up and Down move the keyboard focus between the entries.
  bool eventFilter(QObject *watched, QEvent *e) override;

 private:
  void addEntry(MenuEntry entry, const QString &label, const QString &icon);
  void setExtraHeight(double h);
  void relayout();

  MenuEntry m_current;
  ExtraButton m_extra;
  QList<MenuEntry> m_order;
  QHash<int, RoundedRect *> m_entries;
  double m_extraHeight = 40;
};

}  // namespace kov
