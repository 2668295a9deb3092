#include "help/form10.h"

#include "app/colors.h"
#include "app/data_folder.h"
#include "app/fonts.h"
#include "app/services.h"
#include "app/widgets.h"
#include "help/banner_column.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kov {

namespace {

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
  const QList<SvgImage *> images = column->findChildren<SvgImage *>(QString(), Qt::FindDirectChildrenOnly);
  const QList<QRect> rects = bannerColumnRects(column->size(), int(images.size()));
  for (int i = 0; i < images.size(); ++i) images.at(i)->setGeometry(rects.at(i));
}

}  // namespace

TForm10::TForm10(QWidget *parent)
    : Screen(QStringLiteral("Form10"), MenuEntry::Ajuda, parent, ExtraButton::None) {
  QWidget *area = content();
  auto *page = new QVBoxLayout(area);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);

  Rectangle1 = new RoundedRect(area, QStringLiteral("Rectangle1"));
  Rectangle1->setFill(Qt::transparent);
  Rectangle1->setStroke(colors::DarkBlue, 3);
  Rectangle1->setRadius(10);
  Rectangle1->setFixedHeight(53);
  auto *titleRow = new QHBoxLayout(Rectangle1);
  titleRow->setContentsMargins(14, 0, 14, 0);
  Img_Bandeira = new SvgImage(QStringLiteral(":/help/flag.svg"), Rectangle1, QStringLiteral("Img_Bandeira"));
  Img_Bandeira->setFixedSize(30, 30);
  Img_Bandeira->setHitTestEnabled(false);
  Label8 = new QLabel(QStringLiteral("Documentação de Ajuda"), Rectangle1);
  Label8->setObjectName(QStringLiteral("Label8"));
  Label8->setFont(fonts::ui(24));
  Label8->setAlignment(Qt::AlignCenter);
  Label8->setStyleSheet(QStringLiteral("color: #00008B; background: transparent;"));
  titleRow->addWidget(Img_Bandeira);
  titleRow->addWidget(Label8, 1);
  titleRow->addSpacing(30);  // balances the flag so the title stays centred

  auto *titleMargins = new QHBoxLayout;
  titleMargins->setContentsMargins(30, 20, 30, 20);
  titleMargins->addWidget(Rectangle1);
  page->addLayout(titleMargins);

  Rectangle3 = new RoundedRect(area, QStringLiteral("Rectangle3"));
  Rectangle3->setFill(colors::DarkBlue);
  Rectangle3->setRadius(15);
  auto *frame = new QVBoxLayout(Rectangle3);
  frame->setContentsMargins(3, 3, 3, 3);
  Rectangle2 = new RoundedRect(Rectangle3, QStringLiteral("Rectangle2"));
  Rectangle2->setFill(colors::White);
  Rectangle2->setRadius(13);
  frame->addWidget(Rectangle2);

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
  Layout3->installEventFilter(this);
  Layout4->installEventFilter(this);
  halves->addWidget(Layout3, 1);
  halves->addWidget(Layout4, 1);

  auto *cardMargins = new QHBoxLayout;
  cardMargins->setContentsMargins(30, 0, 30, 30);
  cardMargins->addWidget(Rectangle3);
  page->addLayout(cardMargins, 1);

  connect(Image1, &SvgImage::clicked, this, &TForm10::Image1Click);
  connect(Image2, &SvgImage::clicked, this, &TForm10::Image2Click);
  connect(Image3, &SvgImage::clicked, this, &TForm10::Image3Click);
  connect(Image4, &SvgImage::clicked, this, &TForm10::Image4Click);
  connect(Image5, &SvgImage::clicked, this, &TForm10::Image5Click);
  connect(Image6, &SvgImage::clicked, this, &TForm10::Image6Click);
}

bool TForm10::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize && (watched == Layout3 || watched == Layout4))
    placeBanners(static_cast<QWidget *>(watched));
  return Screen::eventFilter(watched, event);
}

void TForm10::Abrir_Guia(const QString &path) {
  if (!QFileInfo(path).isFile()) {
    services().message(QStringLiteral("Arquivo PDF não encontrado!"));
    return;
  }
  // The viewer runs on its own; the program does not wait for it.
  services().openDocument(path);
}

void TForm10::Image1Click() { Abrir_Guia(DataFolder::guidePath(QStringLiteral("Aspectos teóricos.pdf"))); }
void TForm10::Image2Click() { Abrir_Guia(DataFolder::guidePath(QStringLiteral("Inserção de dados.pdf"))); }
void TForm10::Image3Click() { Abrir_Guia(DataFolder::guidePath(QStringLiteral("Simulação.pdf"))); }
void TForm10::Image4Click() { Abrir_Guia(DataFolder::guidePath(QStringLiteral("Cadastro do Teste de Campo.pdf"))); }
void TForm10::Image5Click() { Abrir_Guia(DataFolder::guidePath(QStringLiteral("Resultado e Gráficos.pdf"))); }
void TForm10::Image6Click() { Abrir_Guia(DataFolder::guidePath(QStringLiteral("Relatório de Exportação.pdf"))); }

}  // namespace kov
