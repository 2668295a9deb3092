#pragma once
// Form10: the help screen. Six banners, one per guide; a click opens the
// guide's PDF file from the data folder in the desktop's default viewer.
// Above the banners, the choice of the program's language, kept for the
// next start.

#include "app/screen.h"

class QLabel;

namespace kov {

class RoundedRect;
class SvgImage;

class TForm10 : public Screen {
  Q_OBJECT
 public:
  explicit TForm10(QWidget *parent = nullptr);

  // Opens the guide at `path` in the desktop's viewer, or tells the user the
  // file is missing.
  void Abrir_Guia(const QString &path);
  // The guide of banner `index` (0 to 5, in the banners' reading order) in
  // the program's language.
  void openGuide(int index);

  void Image1Click();
  void Image2Click();
  void Image3Click();
  void Image4Click();
  void Image5Click();
  void Image6Click();

  // Keeps `language` for the next start and tells the user so, in that
  // language and in Portuguese.
  void chooseLanguage(const QString &language);

  RoundedRect *Rectangle1 = nullptr;
  QLabel *Label8 = nullptr;
  SvgImage *Img_Bandeira = nullptr;
  RoundedRect *Rectangle3 = nullptr;
  RoundedRect *Rectangle2 = nullptr;
  QWidget *Layout3 = nullptr;
  QWidget *Layout4 = nullptr;
  SvgImage *Image1 = nullptr;
  SvgImage *Image2 = nullptr;
  SvgImage *Image3 = nullptr;
  SvgImage *Image4 = nullptr;
  SvgImage *Image5 = nullptr;
  SvgImage *Image6 = nullptr;
  // "Idioma" and one button per language, named by the language's code
  // (Idioma_pt, Idioma_en, Idioma_es); the language of the next start is
  // filled dark blue.
  QWidget *Layout_Idioma = nullptr;
  QLabel *Label_Idioma = nullptr;
  RoundedRect *languageButton(const QString &language) const;
  // The language the pills show as the next start's.
  QString nextLanguage() const { return m_nextLanguage; }

 protected:
  // Places the banners whenever their column changes size.
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void placeLanguageChoice();
  void showLanguageChoice(const QString &language);
  QString m_nextLanguage;
};

}  // namespace kov
