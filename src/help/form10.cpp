/*
 * Builds the help screen: two columns of guide banners, and a row of language pills above the
 * right column. Neither the banners nor the pill row are held by a layout; an event filter places
 * them when a column is resized. A banner click passes its index to openGuide, which picks the
 * file for the program's language, and on to Abrir_Guia, which checks that the file exists and
 * opens it. A pill click stores the language, recolours the pills and raises a notice; the texts
 * already on the screen stay as they are.
 */
#include "help/form10.h"

#include "core/app/data_folder.h"
#include "core/app/fonts.h"
#include "core/help/guides.h"
#include "app/colors.h"
#include "app/notice.h"
#include "app/services.h"
#include "app/translations.h"
#include "app/widgets.h"
#include "help/banner_column.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace kov {

namespace {

// No size is set here: the banner gets its geometry from placeBanners, when its column is resized.
SvgImage *banner(QWidget *column, const QString &name, const QString &resource) {
  auto *image = new SvgImage(resource, column, name);
  image->setClickable(true);
  return image;
}

QWidget *bannerColumn(QWidget *parent, const QString &name) {
  auto *column = new QWidget(parent);
  column->setObjectName(name);
  return column;
}

// The banners of a column, placed for its current size.
void placeBanners(QWidget *column) {
  // Direct children come in the order they were created, so the order of the banner() calls in the
  // constructor is the order from top to bottom. bannerColumnRects has to return one rectangle per
  // banner, since at() does not allow an index past the end.
  const QList<SvgImage *> images = column->findChildren<SvgImage *>(QString(), Qt::FindDirectChildrenOnly);
  const QList<QRect> rects = bannerColumnRects(column->size(), int(images.size()));
  for (int i = 0; i < images.size(); ++i) images.at(i)->setGeometry(rects.at(i));
}

// A small pill of the language choice, named by the language's code and
// showing the language's name; showLanguageChoice colours it.
RoundedRect *languagePill(QWidget *parent, const QString &language) {
  QLabel *caption = nullptr;
  RoundedRect *pill = makeCaptionButton(parent, QStringLiteral("Idioma_") + language,
                                        QStringLiteral("Idioma_") + language + QStringLiteral("_Texto"),
                                        languageName(language), fonts::ui(12, true), 12, QMargins(10, 0, 10, 0),
                                        &caption);
  pill->setStroke(colors::DarkBlue, 1);
  // The 20 added are the caption's side margins, 10 on each side: a caption 60 wide makes a pill
  // of 80 by 24.
  pill->setFixedSize(caption->sizeHint().width() + 20, 24);
  return pill;
}

}  // namespace

TForm10::TForm10(QWidget *parent)
    : Screen(QStringLiteral("Form10"), MenuEntry::Ajuda, parent, ExtraButton::None) {
  QWidget *area = content();
  auto *page = new QVBoxLayout(area);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);

  Rectangle1 = makeTitleCard(area, QStringLiteral("Rectangle1"), 53);
  auto *titleRow = new QHBoxLayout(Rectangle1);
  titleRow->setContentsMargins(14, 0, 14, 0);
  Img_Bandeira = makeDecoration(Rectangle1, QStringLiteral("Img_Bandeira"), QStringLiteral(":/help/flag.svg"),
                                QSize(30, 30));
  Label8 = makeTitleText(Rectangle1, QStringLiteral("Label8"), tr("Documentação de Ajuda"), 24);
  titleRow->addWidget(Img_Bandeira);
  titleRow->addWidget(Label8, 1);
  titleRow->addSpacing(30);  // balances the flag so the title stays centred

  auto *titleMargins = new QHBoxLayout;
  titleMargins->setContentsMargins(30, 20, 30, 20);
  titleMargins->addWidget(Rectangle1);
  page->addLayout(titleMargins);

  const FramedCard framed = makeFramedCard(area, QStringLiteral("Rectangle3"), QStringLiteral("Rectangle2"));
  Rectangle3 = framed.frame;
  Rectangle2 = framed.card;

  auto *halves = new QHBoxLayout(Rectangle2);
  halves->setContentsMargins(0, 0, 0, 0);
  halves->setSpacing(0);
  Layout3 = bannerColumn(Rectangle2, QStringLiteral("Layout3"));
  Layout4 = bannerColumn(Rectangle2, QStringLiteral("Layout4"));
  Image1 = banner(Layout3, QStringLiteral("Image1"), QStringLiteral(":/help/banner_teoria.svg"));
  Image2 = banner(Layout3, QStringLiteral("Image2"), QStringLiteral(":/help/banner_insercao.svg"));
  Image3 = banner(Layout3, QStringLiteral("Image3"), QStringLiteral(":/help/banner_simulacao.svg"));
  Image4 = banner(Layout4, QStringLiteral("Image4"), QStringLiteral(":/help/banner_cadastro.svg"));
  Image5 = banner(Layout4, QStringLiteral("Image5"), QStringLiteral(":/help/banner_resultados.svg"));
  Image6 = banner(Layout4, QStringLiteral("Image6"), QStringLiteral(":/help/banner_exportacao.svg"));
  // Tab reads the guides row by row, as their subjects follow one another:
  // theory, setup, data entry, results, simulation, export.
  setTabOrder(Image1, Image4);
  setTabOrder(Image4, Image2);
  setTabOrder(Image2, Image5);
  setTabOrder(Image5, Image3);
  setTabOrder(Image3, Image6);
  // The handling for Layout4 also uses Layout_Idioma, which is built further down. Qt holds resize
  // events back until a widget is about to be shown, so the first one finds the whole screen
  // built.
  Layout3->installEventFilter(this);
  Layout4->installEventFilter(this);
  // Equal stretch factors keep the two columns the same width at any window size.
  halves->addWidget(Layout3, 1);
  halves->addWidget(Layout4, 1);

  auto *cardMargins = new QHBoxLayout;
  cardMargins->setContentsMargins(30, 0, 30, 30);
  cardMargins->addWidget(Rectangle3);
  page->addLayout(cardMargins, 1);

  // The language choice sits in the space above the right column's first
  // banner, outside the layouts, so nothing the screen lays out moves.
  Layout_Idioma = new QWidget(Rectangle2);
  // Made after the two columns, so it is stacked above Layout4 and its pills receive the clicks
  // where the two overlap.
  Layout_Idioma->setObjectName(QStringLiteral("Layout_Idioma"));
  Layout_Idioma->setAccessibleName(tr("Idioma"));
  auto *choice = new QHBoxLayout(Layout_Idioma);
  choice->setContentsMargins(0, 0, 0, 0);
  choice->setSpacing(6);
  Label_Idioma = makeLabel(Layout_Idioma, QStringLiteral("Label_Idioma"), tr("Idioma"), fonts::ui(13, true),
                           colors::argb(colors::DarkBlue));
  choice->addWidget(Label_Idioma);
  choice->addSpacing(4);
  for (const QString &language : programLanguages()) {
    RoundedRect *pill = languagePill(Layout_Idioma, language);
    pill->setToolTip(tr("O programa abre neste idioma da próxima vez"));
    choice->addWidget(pill);
    // The language is copied into the handler, because the loop variable only refers to an element
    // of the list and the click comes long after the loop.
    connect(pill, &RoundedRect::clicked, this, [this, language] { chooseLanguage(language); });
  }
  // A stored choice wins over the running language: with the program in "pt" and "en" stored, the
  // "en" pill is filled. This must come after the loop above, since every pill is looked up and
  // used.
  showLanguageChoice(storedLanguage().isEmpty() ? programLanguage() : storedLanguage());
  Layout_Idioma->adjustSize();
  // Continues the Tab chain from the last banner through the pills, each one following the pill
  // before it.
  QWidget *before = Image6;
  for (const QString &language : programLanguages()) {
    setTabOrder(before, languageButton(language));
    before = languageButton(language);
  }

  connect(Image1, &SvgImage::clicked, this, &TForm10::Image1Click);
  connect(Image2, &SvgImage::clicked, this, &TForm10::Image2Click);
  connect(Image3, &SvgImage::clicked, this, &TForm10::Image3Click);
  connect(Image4, &SvgImage::clicked, this, &TForm10::Image4Click);
  connect(Image5, &SvgImage::clicked, this, &TForm10::Image5Click);
  connect(Image6, &SvgImage::clicked, this, &TForm10::Image6Click);
}

bool TForm10::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize && (watched == Layout3 || watched == Layout4)) {
    placeBanners(static_cast<QWidget *>(watched));
    // Comes after placeBanners, because the row is positioned from the geometry Image4 has just
    // been given.
    if (watched == Layout4) placeLanguageChoice();
  }
  return Screen::eventFilter(watched, event);
}

// Right-aligned with the right column's banners, centred in the space above
// the first one.
void TForm10::placeLanguageChoice() {
  const QSize size = Layout_Idioma->sizeHint();
  // Image4's geometry is relative to Layout4, while the pill row is a child of Rectangle2; adding
  // Layout4's position brings both into the same coordinates.
  const QRect banner = Image4->geometry().translated(Layout4->pos());
  // A banner at 400 and 320 wide has right() = 719, so a row 200 wide starts at 720 - 200 = 520
  // and ends flush with it. With the banner's top at 50, a row 24 high goes at (50 - 24) / 2 = 13.
  // Both positions stop at 0, so the row never starts outside the card.
  const int left = std::max(0, banner.right() + 1 - size.width());
  Layout_Idioma->setGeometry(left, std::max(0, (banner.top() - size.height()) / 2), size.width(), size.height());
}

RoundedRect *TForm10::languageButton(const QString &language) const {
  // Finds the pill by the object name languagePill gave it, so the two must build the name alike.
  // A code without a pill gives null; the callers here pass only codes from programLanguages().
  return Layout_Idioma->findChild<RoundedRect *>(QStringLiteral("Idioma_") + language);
}

void TForm10::showLanguageChoice(const QString &language) {
  // Kept even when no pill matches the code; in that case all the pills are drawn white.
  m_nextLanguage = language;
  for (const QString &each : programLanguages()) {
    RoundedRect *pill = languageButton(each);
    const bool chosen = each == language;
    pill->setFill(chosen ? colors::DarkBlue : colors::White);
    setLabelColour(pill->findChild<QLabel *>(), colors::argb(chosen ? colors::White : colors::DarkBlue));
    // Says in words what the fill colour shows, for screen readers. The empty text clears the
    // description from the pill chosen before.
    pill->setAccessibleDescription(chosen ? tr("Escolhido: o programa abre neste idioma da próxima vez")
                                          : QString());
  }
}

void TForm10::chooseLanguage(const QString &language) {
  storeLanguage(language);
  showLanguageChoice(language);
  raiseNotice(nextStartNotice(language));
}

void TForm10::Abrir_Guia(const QString &path) {
  // A folder at this path is refused as well as a missing file, before any viewer is started.
  if (!QFileInfo(path).isFile()) {
    services().message(tr("Arquivo PDF não encontrado!"));
    return;
  }
  // The viewer runs on its own; the program does not wait for it.
  if (!services().openDocument(path))
    services().message(tr("Não há um programa para abrir PDF neste computador. Instale um leitor de "
                          "PDF ou abra o guia pelo gerenciador de arquivos: %1")
                           .arg(QDir::toNativeSeparators(path)));
}

void TForm10::openGuide(int index) {
  // The guide follows programLanguage(), not the pill shown as chosen. value() gives an empty name
  // for an index outside the list instead of reading past its end.
  Abrir_Guia(DataFolder::guidePath(guideFileNames(programLanguage()).value(index)));
}

// The indexes follow the image numbers, down the left column (0 to 2) and then the right (3 to 5),
// not the Tab order. guideFileNames must list the files in this same order, or a banner opens
// another's guide.
void TForm10::Image1Click() { openGuide(0); }
void TForm10::Image2Click() { openGuide(1); }
void TForm10::Image3Click() { openGuide(2); }
void TForm10::Image4Click() { openGuide(3); }
void TForm10::Image5Click() { openGuide(4); }
void TForm10::Image6Click() { openGuide(5); }

}  // namespace kov
