#pragma once
// The record sheet of the test ("Ficha do ensaio"): what was tested and how,
// in a window of the program's kit opened from the setup and export screens.
// Its fields are the test document's; every one is optional.

#include "core/app/test_document.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QLineEdit;

namespace kov {

class RoundedRect;
class ToggleSwitch;

class RecordSheetDialog : public QDialog {
  Q_OBJECT
 public:
  explicit RecordSheetDialog(QWidget *parent = nullptr);
  ~RecordSheetDialog() override;

  QLineEdit *Edit_Distribuidor = nullptr;
  QLineEdit *Edit_Produto = nullptr;
  ToggleSwitch *Switch_Nitrogenado = nullptr;
  QLineEdit *Edit_Dose = nullptr;               // kg/ha
  QLineEdit *Edit_LarguraPretendida = nullptr;  // m
  QLineEdit *Edit_Velocidade = nullptr;         // km/h
  QLineEdit *Edit_Regulagem = nullptr;
  QLineEdit *Edit_Vento = nullptr;
  QLineEdit *Edit_Local = nullptr;
  QLineEdit *Edit_DataEnsaio = nullptr;
  QLineEdit *Edit_Responsavel = nullptr;
  QLineEdit *Edit_ComprimentoCol = nullptr;  // cm
  RoundedRect *Rec_Fechar = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // A number or the date left as the user typed it when it is none: the
  // notice says what is expected and the field takes its text back.
  void checkField(QLineEdit *edit);
  QHash<QLineEdit *, QString> m_before;  // each field's text when its editing began
  QHash<QLineEdit *, TestField> m_fields;  // the document's text each field shows
};

// The sheet's window over the application window, made on first use and
// brought forward after that.
RecordSheetDialog *openRecordSheet();

// The round button that opens the sheet, for a screen's title card.
RoundedRect *makeRecordSheetButton(QWidget *parent);

}  // namespace kov
