/*
 * Builds the side menu, lays it out and switches it between open and collapsed. The constructor
 * records the entries from top to bottom in m_order and their buttons in m_entries; a click leaves
 * as entryClicked, for the owner to act on. Opening and collapsing animate the menu's width, and a
 * width change comes back through resizeEvent to relayout, which places the parts again. The
 * optional extra button shrinks and grows through setExtraHeight, which also ends in relayout.
 * applyState sets a given state without the width animation.
 */
#include "app/side_menu.h"

#include "app/colors.h"
#include "core/app/fonts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace kov {

namespace {

// The white extra button with its dark blue slanted corner.
class ExtraMenuButton : public RoundedRect {
 public:
  ExtraMenuButton(QWidget *parent, const QString &name, const QString &text) : RoundedRect(parent, name) {
    setFill(colors::White);
    setClickable(true);
    // The label's object name depends on the button's: exactly "Rec_Interpola" gives
    // "Label_Interpola", and another name gives "Label_Simular". Code that finds controls by
    // object name relies on such names.
    QLabel *label = makeLabel(this,
                              name == QLatin1String("Rec_Interpola") ? QStringLiteral("Label_Interpola")
                                                                      : QStringLiteral("Label_Simular"),
                              text, fonts::ui(18), colors::argb(colors::DarkBlue));
    // Clicks and hovering over the text have to reach the button underneath, which holds the click
    // handling.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->move(80, 0);
    label->resize(140, 40);
    m_label = label;
  }

 protected:
  void paintEvent(QPaintEvent *e) override {
    RoundedRect::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Set before the painter is moved and turned, because a clip rectangle is taken in the
    // coordinates in force at the call; set later, it would be tilted with the corner.
    p.setClipRect(rect());
    // Rec_Trian: 85 x 57 at (-33, 10), turned 35 degrees.
    p.translate(-33, 10);
    // Turning after the translation makes (-33, 10) the pivot; in the reverse order the offset
    // itself would be turned.
    p.rotate(35);
    p.fillRect(QRectF(0, 0, 85, 57), colors::argb(colors::DarkBlue));
  }
  // The text starts at x = 80, to the right of the corner, and takes the rest of the width: 140 in
  // a button 220 wide, 0 in one narrower than 80.
  void resizeEvent(QResizeEvent *) override { m_label->resize(qMax(0, width() - 80), qMax(height(), 1)); }

 private:
  QLabel *m_label;
};

}  // namespace

// Simula and Simular are different entries: the first is a regular one, the second an extra
// button. A value outside the enumeration gives an empty string.
QString entryName(MenuEntry entry) {
  switch (entry) {
    case MenuEntry::Home: return QStringLiteral("Rec_Home");
    case MenuEntry::ADD: return QStringLiteral("Rec_ADD");
    case MenuEntry::Interpola: return QStringLiteral("Rec_Interpola");
    case MenuEntry::Resultados: return QStringLiteral("Rec_Resultados");
    case MenuEntry::Gr_Perfil: return QStringLiteral("Rec_Gr_Perfil");
    case MenuEntry::Gr_CV: return QStringLiteral("Rec_Gr_CV");
    case MenuEntry::Simula: return QStringLiteral("Rec_Simula");
    case MenuEntry::Simular: return QStringLiteral("Rec_Simular");
    case MenuEntry::EXP: return QStringLiteral("Rec_EXP");
    case MenuEntry::Ajuda: return QStringLiteral("Rec_Ajuda");
  }
  return QString();
}

SideMenu::SideMenu(QWidget *parent, MenuEntry current, ExtraButton extra, bool builtCollapsed)
    : QWidget(parent), m_current(current), m_extra(extra) {
  setObjectName(QStringLiteral("Layout_Menu"));
  setAttribute(Qt::WA_Hover);

  Rec_Geral = new RoundedRect(this, QStringLiteral("Rec_Geral"));
  Rec_Geral->setFill(colors::DarkBlue);
  // Without tracking, Qt reports mouse moves only while a button is held, and the handler below
  // could not restore the current entry's highlight on plain movement.
  Rec_Geral->setMouseTracking(true);
  connect(Rec_Geral, &RoundedRect::mouseMoved, this, [this] {
    if (auto *cur = entry(m_current)) cur->setFill(colors::VeryDarkBlue);
  });

  Rec_Fechar = new RoundedRect(this, QStringLiteral("Rec_Fechar"));
  Rec_Fechar->setFill(colors::DarkBlue);
  Img_Fechar = new SvgImage(QStringLiteral(":/app/menu_close.svg"), Rec_Fechar, QStringLiteral("Img_Fechar"));
  Img_Abrir = new SvgImage(QStringLiteral(":/app/menu_open.svg"), Rec_Fechar, QStringLiteral("Img_Abrir"));
  Img_Fechar->setClickable(true);
  Img_Abrir->setClickable(true);
  Img_Fechar->setAccessibleName(tr("Recolher menu"));
  Img_Abrir->setAccessibleName(tr("Abrir menu"));
  connect(Img_Fechar, &SvgImage::clicked, this, &SideMenu::Img_FecharClick);
  connect(Img_Abrir, &SvgImage::clicked, this, &SideMenu::Img_AbrirClick);

  Img_Kov = new SvgImage(QStringLiteral(":/app/logo.svg"), Rec_Geral, QStringLiteral("Img_Kov"));
  Img_Kov->setHitTestEnabled(false);

  // The order of these calls fixes both the order on screen and the path of the Up and Down keys,
  // since both follow m_order. An extra button therefore has to be inserted at its place in the
  // sequence.
  addEntry(MenuEntry::Home, tr("Home"), QStringLiteral(":/app/icon_home.svg"));
  addEntry(MenuEntry::ADD, tr("Adicionar Dados"), QStringLiteral(":/app/icon_add.svg"));
  if (extra == ExtraButton::Interpola) {
    ExtraButtonRect = new ExtraMenuButton(Rec_Geral, QStringLiteral("Rec_Interpola"), tr("Interpolar"));
    m_order << MenuEntry::Interpola;
    m_entries.insert(int(MenuEntry::Interpola), ExtraButtonRect);
    ExtraButtonRect->installEventFilter(this);
  }
  addEntry(MenuEntry::Resultados, tr("Resultados"), QStringLiteral(":/app/icon_results.svg"));
  addEntry(MenuEntry::Gr_Perfil, tr("Gráfico Perfil"), QStringLiteral(":/app/icon_profile.svg"));
  addEntry(MenuEntry::Gr_CV, tr("Gráfico CV"), QStringLiteral(":/app/icon_cv.svg"));
  addEntry(MenuEntry::Simula, tr("Simulação"), QStringLiteral(":/app/icon_simulation.svg"));
  if (extra == ExtraButton::Simular) {
    ExtraButtonRect = new ExtraMenuButton(Rec_Geral, QStringLiteral("Rec_Simular"), tr("Simular"));
    m_order << MenuEntry::Simular;
    m_entries.insert(int(MenuEntry::Simular), ExtraButtonRect);
    ExtraButtonRect->installEventFilter(this);
  }
  addEntry(MenuEntry::EXP, tr("Gerar Relatório"), QStringLiteral(":/app/icon_report.svg"));
  addEntry(MenuEntry::Ajuda, tr("Ajuda"), QStringLiteral(":/app/icon_help.svg"));

  if (ExtraButtonRect) {
    const MenuEntry extraEntry = extra == ExtraButton::Interpola ? MenuEntry::Interpola : MenuEntry::Simular;
    connect(ExtraButtonRect, &RoundedRect::clicked, this, [this, extraEntry] { Q_EMIT entryClicked(extraEntry); });
    connect(ExtraButtonRect, &RoundedRect::entered, this, [this] { ExtraButtonRect->setFill(colors::LightGrey); });
    connect(ExtraButtonRect, &RoundedRect::left, this, [this] { ExtraButtonRect->setFill(colors::White); });
    // Serves whichever extra button was built, Simular as well as Interpola. It stays null in a
    // menu without one, hence the checks before it is played.
    Anima_Interpola = new FloatAnimation(this, QStringLiteral("Anima_Interpola"), [this](double h) { setExtraHeight(h); });
    Anima_Interpola->StartValue = 40;
    Anima_Interpola->StopValue = 0;
    Anima_Interpola->DurationMs = 300;
    Anima_Interpola->Curve = QEasingCurve(QEasingCurve::InOutSine);
  }

  // Created after the header and the body, so it stacks above them when shown.
  Rec_Sombra = new RoundedRect(this, QStringLiteral("Rec_Sombra"));
  Rec_Sombra->setFill(colors::Shade);
  Rec_Sombra->hide();

  Anima_Menu = new FloatAnimation(this, QStringLiteral("Anima_Menu"), [this](double w) { setFixedWidth(qRound(w)); });
  Anima_Menu->StartValue = OpenWidth;
  Anima_Menu->StopValue = CollapsedWidth;
  Anima_Menu->DurationMs = 500;
  Anima_Menu->Curve = QEasingCurve(QEasingCurve::InOutCirc);
  Anima_Menu->Tag = 1;
  connect(Anima_Menu, &FloatAnimation::Finish, this, &SideMenu::Anima_MenuFinish);

  // The home screen is built collapsed; the others open with the close icon,
  // and receive the current state on every switch.
  setFixedWidth(builtCollapsed ? CollapsedWidth : OpenWidth);
  Img_Abrir->setVisible(builtCollapsed);
  Img_Fechar->setVisible(!builtCollapsed);
  // Called directly because a widget that is not yet shown gets its resize event only when it is
  // shown.
  relayout();
}

void SideMenu::addEntry(MenuEntry e, const QString &label, const QString &icon) {
  auto *rect = new RoundedRect(Rec_Geral, entryName(e));
  const bool current = e == m_current;
  rect->setFill(current ? colors::VeryDarkBlue : colors::DarkBlue);
  rect->setClickable(true);
  // The icon and the text take their names from the button's: "Rec_Home" gives "Img_Home" and
  // "Lab_Home".
  auto *img = new SvgImage(icon, rect, entryName(e).replace(QLatin1String("Rec_"), QLatin1String("Img_")));
  img->setHitTestEnabled(false);
  img->setGeometry(12, 10, 35, 25);
  QLabel *text = makeLabel(rect, entryName(e).replace(QLatin1String("Rec_"), QLatin1String("Lab_")), label,
                           fonts::ui(18), Qt::white);
  text->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The text keeps the width it has in the open menu, so a narrowing menu cuts it off instead of
  // squeezing it.
  text->setGeometry(62, 0, OpenWidth - 62, 45);
  connect(rect, &RoundedRect::clicked, this, [this, e] { Q_EMIT entryClicked(e); });
  connect(rect, &RoundedRect::entered, rect, [rect] { rect->setFill(colors::VeryDarkBlue); });
  // The current entry goes back to its highlight, not to the plain colour, when the mouse leaves
  // it.
  connect(rect, &RoundedRect::left, this, [this, rect, e] {
    rect->setFill(e == m_current ? colors::VeryDarkBlue : colors::DarkBlue);
  });
  rect->installEventFilter(this);
  m_order << e;
  m_entries.insert(int(e), rect);
}

RoundedRect *SideMenu::entry(MenuEntry e) const { return m_entries.value(int(e), nullptr); }

void SideMenu::setExtraHeight(double h) {
  m_extraHeight = h;
  relayout();
}

void SideMenu::resizeEvent(QResizeEvent *) { relayout(); }

// Moves the focus between entries with Up and Down. It is installed on the entry buttons, so it
// sees their key presses before they do; other keys, and arrows with a modifier, go on to the
// normal handling.
bool SideMenu::eventFilter(QObject *watched, QEvent *e) {
  if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
  const auto *key = static_cast<QKeyEvent *>(e);
  if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) || key->modifiers() != Qt::NoModifier)
    return QWidget::eventFilter(watched, e);
  int at = -1;
  for (int i = 0; i < m_order.size() && at < 0; ++i)
    if (m_entries.value(int(m_order[i])) == watched) at = i;
  if (at < 0) return QWidget::eventFilter(watched, e);
  // The next entry shown in that direction; none past the ends.
  const int step = key->key() == Qt::Key_Down ? 1 : -1;
  for (int i = at + step; i >= 0 && i < m_order.size(); i += step) {
    RoundedRect *target = m_entries.value(int(m_order[i]));
    // Passes over an extra button hidden by collapsing: Down on ADD then lands on Resultados
    // instead of Interpola. Visibility is asked relative to the menu, so a hidden screen does not
    // matter.
    if (target->isVisibleTo(this)) {
      target->setFocus(Qt::TabFocusReason);
      break;
    }
  }
  // The key counts as handled even at the first or last entry, so it does not travel on to another
  // control.
  return true;
}

void SideMenu::relayout() {
  const int w = width();
  Rec_Fechar->setGeometry(0, 0, w, 57);
  Img_Fechar->setGeometry(w - 10 - 30, 25, 30, 32 - 10);
  Img_Abrir->setGeometry(15, 25, 30, 32 - 10);
  // Starts one pixel above the lower edge of the 57 high header, so no gap can show between them.
  Rec_Geral->setGeometry(0, 56, w, height() - 56);
  // The entries keep their size; when the body is too short for them under
  // the full logo (a low window with an extra button shown), the logo gives
  // up the height they lack.
  int entriesHeight = 0;
  for (MenuEntry e : qAsConst(m_order))
    entriesHeight += 5 + (m_entries.value(int(e)) == ExtraButtonRect ? qRound(m_extraHeight) : 45);
  // In a menu 560 high the body has 504. Eight regular entries take 400 and an extra button at
  // height 40 takes 45 more, which leaves 59 for the logo; without the extra button 104 is left,
  // and the logo keeps its full 89.
  const int logoHeight = qBound(0, Rec_Geral->height() - entriesHeight, 89);
  Img_Kov->setGeometry(10, 0, qMax(0, w - 20), logoHeight);
  int y = logoHeight;
  for (MenuEntry e : qAsConst(m_order)) {
    RoundedRect *r = m_entries.value(int(e));
    y += 5;
    if (r == ExtraButtonRect) {
      const int h = qRound(m_extraHeight);
      r->setGeometry(0, y, w, h);
      // At height 0 the button is hidden, which also takes it out of the arrow-key path. Its 5
      // pixel gap stays, so the entries below move up by 40, not 45.
      r->setVisible(h > 0);
      y += h;
    } else {
      r->setGeometry(0, y, w, 45);
      y += 45;
    }
  }
  Rec_Sombra->setGeometry(rect());
}

void SideMenu::Img_FecharClick() {
  // The tag tells Anima_MenuFinish which way the run went, 1 for collapsing and 0 for opening, so
  // it is set before the animation starts. The icons change places only at the end, while the
  // signal goes out without waiting for it.
  Anima_Menu->Tag = 1;
  Anima_Menu->play(false);
  if (Anima_Interpola) Anima_Interpola->play(false);
  Q_EMIT collapsed();
}

void SideMenu::Img_AbrirClick() {
  Anima_Menu->Tag = 0;
  Anima_Menu->play(true);
  if (Anima_Interpola) Anima_Interpola->play(true);
  Q_EMIT opened();
}

void SideMenu::Anima_MenuFinish() {
  const bool isCollapsed = Anima_Menu->Tag == 1;
  Img_Fechar->setVisible(!isCollapsed);
  Img_Abrir->setVisible(isCollapsed);
}

// Takes 1 as collapsed and another value as open. Icons, width and tag are set together so that
// they agree, as after a finished animation; neither collapsed nor opened is emitted.
void SideMenu::applyState(int collapsedTag) {
  const bool isCollapsed = collapsedTag == 1;
  Img_Fechar->setVisible(!isCollapsed);
  Img_Abrir->setVisible(isCollapsed);
  setFixedWidth(isCollapsed ? CollapsedWidth : OpenWidth);
  Anima_Menu->Tag = isCollapsed ? 1 : 0;
  if (Anima_Interpola) Anima_Interpola->play(!isCollapsed);
}

}  // namespace kov
