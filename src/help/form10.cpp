#include "help/form10.h"

#include "core/app/data_folder.h"
#include "app/services.h"
#include "app/widgets.h"
#include "help/banner_column.h"

#include <QDir>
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
    services().message(tr("Arquivo PDF não encontrado!"));
    return;
  }
  // The viewer runs on its own; the program does not wait for it.
  if (!services().openDocument(path))
    services().message(tr("Não há um programa para abrir PDF neste computador. Instale um leitor de "
                          "PDF ou abra o guia pelo gerenciador de arquivos: %1")
                           .arg(QDir::toNativeSeparators(path)));
}

void TForm10::Image1Click() { Abrir_Guia(DataFolder::guidePath(QStringLiteral("Aspectos teóricos.pdf"))); }
void TForm10::Image2Click() { Abrir_Guia(DataFolder::guidePath(QStringLiteral("Inserção de dados.pdf"))); }
void TForm10::Image3Click() { Abrir_Guia(DataFolder::guidePath(QStringLiteral("Simulação.pdf"))); }
void TForm10::Image4Click() { Abrir_Guia(DataFolder::guidePath(QStringLiteral("Cadastro do Teste de Campo.pdf"))); }
void TForm10::Image5Click() { Abrir_Guia(DataFolder::guidePath(QStringLiteral("Resultado e Gráficos.pdf"))); }
void TForm10::Image6Click() { Abrir_Guia(DataFolder::guidePath(QStringLiteral("Relatório de Exportação.pdf"))); }

}  // namespace kov
