#pragma once
// The integer Tag that controls carry as flags, and lookups of controls by name.

#include <QObject>
#include <QString>

namespace kov {

int tagOf(const QObject *object);
void setTag(QObject *object, int value);

// The descendant of `owner` with this objectName, or nullptr (never a cast failure).
template <typename T = QObject>
T *findChildByName(const QObject *owner, const QString &name) {
  return owner ? owner->findChild<T *>(name) : nullptr;
}

// A direct child of `owner` with this objectName, or nullptr.
template <typename T = QObject>
T *findDirectChild(const QObject *owner, const QString &name) {
  return owner ? owner->findChild<T *>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace kov
