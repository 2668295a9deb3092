#pragma once
// The two looks of the program's edit fields and the floating captions above
// them: "Editstyle_Kov" while a field is empty, "Editstyle_Ativo" while it holds
// text; a field's caption shows only while the field holds text.

#include <QString>

class QLineEdit;
class QWidget;

namespace kov {

enum class EditStyle { Kov, Ativo };

QString editStyleName(EditStyle style);  // "Editstyle_Kov", "Editstyle_Ativo"
void applyEditStyle(QLineEdit *edit, EditStyle style);
// The style the edit carries now ("Editstyle_Kov" / "Editstyle_Ativo").
QString editStyleOf(const QLineEdit *edit);

// For every direct child of `objeto` that is a caption (a QLabel): hidden with
// the style "Editstyle_Kov" on `edit` when the edit is empty, shown with
// "Editstyle_Ativo" otherwise. Other children are left alone.
void Deixa_Visivel(QWidget *objeto, QLineEdit *edit);

}  // namespace kov
